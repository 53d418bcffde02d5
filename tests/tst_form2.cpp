// Learn 1, driven through the real window from the frame's menu: the series in both
// orders and their ends, the name shown and hidden, Start, counters moved by another
// exercise, reopening. Files that cannot be used are tst_damaged's.
#include "app/MDIForm1.h"
#include "exercisewindow.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/ImageBox.h"
#include "ui/Twips.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

namespace {

using testsupport::isPermutation;
using testsupport::kNames;

const QString &kPrompt = testsupport::text::kClickNext;
using testsupport::text::kEndAlphabetic;
using testsupport::text::kEndRandom;

// Flag pictures tell their entry by their width, so a test can see which one is shown.
constexpr int kBaseWidth = 100;

// The frame with the Learn 1 window, over a fixture folder of its own.
class Learn1 : public testsupport::ExerciseWindow {
public:
    Learn1()
        : ExerciseWindow(QStringLiteral("mnuField1"), ui::window::Form2,
                         testsupport::FlagSet::Large, kBaseWidth, 60) {}

    // The window's own "Exit", as the menu bar offers it.
    void exit() { chooseFromMenuBar(QStringLiteral("xForm2")); }

    QRadioButton *option(int k) { return control<QRadioButton>(QStringLiteral("Option%1").arg(k)); }
    ui::ImageBox *image() { return control<ui::ImageBox>(QStringLiteral("Image2")); }
    QLabel *name() { return control<QLabel>(QStringLiteral("Label1")); }

    QStringList start() { return clickButton(QStringLiteral("Command1")); }
    QStringList next() { return clickButton(QStringLiteral("Command2")); }
    QStringList showName() { return clickButton(QStringLiteral("Command3")); }
    void chooseShowName() { click(option(1)); }
    void chooseHideName() { click(option(2)); }
    void chooseAlphabetic() { click(option(3)); }
    void chooseRandom() { click(option(4)); }

    // Entry whose flag is shown, -1 for none.
    int shownEntry() { return image()->hasPicture() ? image()->pixmap().width() - kBaseWidth : -1; }
    // What the card and the name label show, in one comparable line.
    QString card() {
        return QStringLiteral("flag %1, name \"%2\", %3")
            .arg(shownEntry())
            .arg(name()->text(),
                 name()->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"));
    }
    QString counters() {
        return QStringLiteral("AlphaIndex %1, RandomIndex %2")
            .arg(module().AlphaIndex)
            .arg(module().RandomIndex);
    }
};

QString cardOf(int entry, bool shown = true) {
    return QStringLiteral("flag %1, name \"%2\", %3")
        .arg(entry)
        .arg(kNames[entry], shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
}
QString counters(int alpha, int random) {
    return QStringLiteral("AlphaIndex %1, RandomIndex %2").arg(alpha).arg(random);
}
const QString kNoCardShown = QStringLiteral("flag -1, name \"\", shown");

} // namespace

class tst_form2 : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void layout_data();
    void layout();
    void fullSeries_data();
    void fullSeries();
    void nextBeforeAnyStart_data();
    void nextBeforeAnyStart();
    void orderSwitchedMidSeries();
    void hideNameThenShowName();
    void startLeavesNameVisibility_data();
    void startLeavesNameVisibility();
    void countersMovedByAnotherExercise_data();
    void countersMovedByAnotherExercise();
    void closeAndReopenMidSeries();
    void cleanup();
};

void tst_form2::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_form2::opens() {
    Learn1 t;
    t.leaveEarlierSeries();
    QCOMPARE(t.open(), QStringList());
    QCOMPARE(t.shownAs(),
             t.shownMaximized(testsupport::text::kLearn1Caption, QStringLiteral("xForm2")));
    ui::ChildWindow *w = t.window();
    QCOMPARE(w->palette().color(QPalette::Window), ui::vbColor(0x00C0E0FF));

    QVERIFY(t.option(1)->isChecked());
    QVERIFY(!t.option(2)->isChecked());
    QVERIFY(t.option(3)->isChecked());
    QVERIFY(!t.option(4)->isChecked());
    QCOMPARE(t.card(), kNoCardShown);
    QCOMPARE(t.image()->accessibleName(), QStringLiteral("Flag"));

    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.module().CountryNames[i], kNames[i]);
    QCOMPARE(t.generatorLog, QStringLiteral("R")); // a reseed, and nothing drawn
    QCOMPARE(t.series(), t.kEarlierSeries);

    // Choosing "Learn 1" again leaves the open window alone: no second Load.
    t.next();
    QCOMPARE(t.open(), QStringList());
    QCOMPARE(t.generatorLog, QStringLiteral("R"));
    QCOMPARE(t.window(), w);
    QCOMPARE(t.card(), cardOf(5));
}

void tst_form2::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<double>("points");

    const auto row = [](const char *name, const char *container, const char *caption, int left,
                        int top, int width, int height, double points) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                            << QString::fromLatin1(caption) << QRect(left, top, width, height)
                            << points;
    };
    row("Label2", "Form2", "Vexora", 4920, 120, 7335, 615, 18);
    row("Label1", "Form2", "", 4800, 960, 7455, 615, 13.5);
    row("Frame1", "Form2", "Select Mode", 840, 1800, 3015, 2175, 12);
    row("Option1", "Frame1", "Show Name", 120, 600, 2535, 255, 12);
    row("Option2", "Frame1", "Hide Name", 120, 1320, 2535, 375, 12);
    row("Frame2", "Form2", "Select Method", 840, 4320, 3015, 2175, 12);
    row("Option3", "Frame2", "Alphabetic", 240, 720, 2295, 255, 12);
    row("Option4", "Frame2", "Random", 240, 1440, 1695, 255, 12);
    row("Command1", "Form2", "Start", 4920, 9240, 1575, 615, 12);
    row("Command2", "Form2", "Next", 7680, 9240, 1455, 615, 12);
    row("Command3", "Form2", "Show Name", 10080, 9240, 1815, 615, 12);
    row("Image2", "Form2", "", 4560, 2040, 3375, 1695, 0);
}

void tst_form2::layout() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, twips);
    QFETCH(double, points);
    Learn1 t;
    t.open();
    QWidget *control = t.control<QWidget>(name);
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(),
             ui::twipsRect(twips.left(), twips.top(), twips.width(), twips.height()));
    QVERIFY(control->isVisibleTo(t.window()));
    QString text;
    if (auto *label = qobject_cast<QLabel *>(control);
        label && !qobject_cast<ui::ImageBox *>(label))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        text = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(control))
        text = frame->title();
    QCOMPARE(text, caption);
    if (points > 0) {
        QCOMPARE(control->font().pointSizeF(), points);
        QVERIFY(control->font().bold());
    }
    // Every control can be told apart by a screen reader; the flag's name gives nothing away.
    if (name != QStringLiteral("Label1"))
        QVERIFY(!control->accessibleName().isEmpty());
}

void tst_form2::fullSeries_data() {
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("endMessage");
    QTest::newRow("alphabetic") << false << kEndAlphabetic;
    QTest::newRow("random") << true << kEndRandom;
}

void tst_form2::fullSeries() {
    QFETCH(bool, random);
    QFETCH(QString, endMessage);
    Learn1 t;
    t.open();
    t.module().AlphaIndex = 5; // left by another exercise; Start puts it back
    t.generatorLog.clear();
    QCOMPARE(t.start(), QStringList{kPrompt});
    QVERIFY(t.generatorLog.size() >= 10);
    QVERIFY(!t.generatorLog.contains(QLatin1Char('R'))); // Start draws without a reseed
    QCOMPARE(t.counters(), counters(-1, -1));
    const auto ten = t.module().TenOrder;
    QVERIFY(isPermutation(ten, 10));
    if (random)
        t.chooseRandom();

    QSet<int> shown;
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(t.next(), QStringList());
        const int entry = random ? ten[k] : k;
        QCOMPARE(t.card(), cardOf(entry));
        QCOMPARE(t.counters(), random ? counters(-1, k) : counters(k, -1));
        shown.insert(entry);
    }
    QCOMPARE(shown.size(), 10);
    QCOMPARE(t.module().TenOrder, ten); // Next only reads the order

    // The eleventh Next ends the series; the last card stays.
    const QString last = t.card();
    QCOMPARE(t.next(), QStringList{endMessage});
    QCOMPARE(t.card(), last);
    QCOMPARE(t.counters(), random ? counters(-1, 9) : counters(9, -1));
    QCOMPARE(t.next(), QStringList{endMessage});

    // A new Start begins again from the first card.
    QCOMPARE(t.start(), QStringList{kPrompt});
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(random ? t.module().TenOrder[0] : 0));
}

void tst_form2::nextBeforeAnyStart_data() {
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QString>("endMessage");
    // Both counters are 0 from program start: the first card is position 1.
    QTest::newRow("alphabetic") << false << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9} << kEndAlphabetic;
    // TenOrder still holds 0 in every slot: every card is entry 0.
    QTest::newRow("random") << true << QList<int>(9, 0) << kEndRandom;
}

void tst_form2::nextBeforeAnyStart() {
    QFETCH(bool, random);
    QFETCH(QList<int>, entries);
    QFETCH(QString, endMessage);
    Learn1 t;
    t.open();
    if (random)
        t.chooseRandom();
    for (qsizetype k = 0; k < entries.size(); ++k) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.card(), cardOf(entries[k]));
        const int at = int(k) + 1;
        QCOMPARE(t.counters(), random ? counters(0, at) : counters(at, 0));
    }
    QCOMPARE(t.next(), QStringList{endMessage});
    QCOMPARE(t.card(), cardOf(entries.last()));
}

void tst_form2::orderSwitchedMidSeries() {
    Learn1 t;
    t.open();
    t.start();
    const auto ten = t.module().TenOrder;
    QStringList seen;
    const auto nextCard = [&] {
        QCOMPARE(t.next(), QStringList());
        seen.append(t.card());
    };
    nextCard();
    nextCard();
    nextCard();
    t.chooseRandom();
    nextCard();
    nextCard();
    t.chooseAlphabetic();
    nextCard();
    QCOMPARE(seen, (QStringList{cardOf(0), cardOf(1), cardOf(2), cardOf(ten[0]), cardOf(ten[1]),
                                cardOf(3)}));
    QCOMPARE(t.counters(), counters(3, 1));

    // The alphabetic series finishes; switching to "Random" does not go on with it.
    for (int k = 4; k <= 9; ++k)
        nextCard();
    QCOMPARE(seen.last(), cardOf(9));
    t.chooseRandom();
    QCOMPARE(t.next(), QStringList{kEndAlphabetic});
    QCOMPARE(t.card(), cardOf(9));
    QCOMPARE(t.counters(), counters(9, 1));
}

void tst_form2::hideNameThenShowName() {
    Learn1 t;
    t.open();
    t.start();
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(0, true));

    // Choosing a mode changes nothing until the next Next.
    t.chooseHideName();
    QCOMPARE(t.card(), cardOf(0, true));
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(1, false)); // hidden, but the caption is set

    QCOMPARE(t.showName(), QStringList());
    QCOMPARE(t.card(), cardOf(1, true));
    QVERIFY(t.option(2)->isChecked()); // the button leaves the mode alone
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(2, false));

    t.chooseShowName();
    QCOMPARE(t.card(), cardOf(2, false));
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(3, true));
}

void tst_form2::startLeavesNameVisibility_data() {
    QTest::addColumn<bool>("hideName");
    QTest::addColumn<bool>("pressShowName");
    QTest::addColumn<bool>("shownAfterStart");
    QTest::newRow("shown by Next") << false << false << true;
    QTest::newRow("hidden by Next") << true << false << false;
    QTest::newRow("revealed by the Show Name button") << true << true << true;
}

void tst_form2::startLeavesNameVisibility() {
    QFETCH(bool, hideName);
    QFETCH(bool, pressShowName);
    QFETCH(bool, shownAfterStart);
    Learn1 t;
    t.open();
    t.start();
    if (hideName)
        t.chooseHideName();
    t.next();
    t.next();
    if (pressShowName)
        t.showName();

    // The window is already cleared while the prompt is up.
    QString whilePrompt;
    QString countersWhilePrompt;
    const QStringList messages =
        t.driver.click(t.control<QPushButton>(QStringLiteral("Command1")), [&](QMessageBox *) {
            whilePrompt = t.card();
            countersWhilePrompt = t.counters();
        });
    QCOMPARE(messages, QStringList{kPrompt});
    const QString cleared =
        QStringLiteral("flag -1, name \"\", %1")
            .arg(shownAfterStart ? QStringLiteral("shown") : QStringLiteral("hidden"));
    QCOMPARE(whilePrompt, cleared);
    QCOMPARE(countersWhilePrompt, counters(-1, -1));
    QCOMPARE(t.card(), cleared);
}

void tst_form2::countersMovedByAnotherExercise_data() {
    QTest::addColumn<int>("alphaIndex");
    QTest::addColumn<int>("randomIndex");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("message"); // empty: a card shows
    QTest::addColumn<int>("entry");       // the card then shown

    // TenOrder is the reversed list in these cases.
    QTest::newRow("alphabetic at 9") << 9 << -1 << false << kEndAlphabetic << 1;
    QTest::newRow("alphabetic at 10, random chosen") << 10 << 0 << true << kEndAlphabetic << 1;
    QTest::newRow("random at 9, alphabetic chosen") << 0 << 9 << false << kEndRandom << 1;
    QTest::newRow("random at 10") << -1 << 10 << true << kEndRandom << 1;
    QTest::newRow("both at 9: random tested first") << 9 << 9 << false << kEndRandom << 1;
    QTest::newRow("alphabetic goes on") << 4 << -1 << false << QString() << 5;
    QTest::newRow("random goes on") << 4 << 6 << true << QString() << 2;
}

void tst_form2::countersMovedByAnotherExercise() {
    QFETCH(int, alphaIndex);
    QFETCH(int, randomIndex);
    QFETCH(bool, random);
    QFETCH(QString, message);
    QFETCH(int, entry);
    Learn1 t;
    t.open();
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(1));

    // Another exercise moves the shared state while this card is up.
    for (int i = 0; i < 10; ++i)
        t.module().TenOrder[i] = std::int16_t(9 - i);
    t.module().AlphaIndex = std::int16_t(alphaIndex);
    t.module().RandomIndex = std::int16_t(randomIndex);
    if (random)
        t.chooseRandom();

    if (message.isEmpty()) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.card(), cardOf(entry));
        QCOMPARE(t.counters(), random ? counters(alphaIndex, randomIndex + 1)
                                      : counters(alphaIndex + 1, randomIndex));
    } else {
        t.chooseHideName(); // would hide the name if Next went on
        QCOMPARE(t.next(), QStringList{message});
        QCOMPARE(t.card(), cardOf(entry));
        QCOMPARE(t.counters(), counters(alphaIndex, randomIndex));
    }
}

void tst_form2::closeAndReopenMidSeries() {
    Learn1 t;
    t.open();
    t.start();
    const auto ten = t.module().TenOrder;
    t.next();
    t.next();
    t.chooseRandom();
    t.chooseHideName();
    t.next();
    QCOMPARE(t.card(), cardOf(ten[0], false));

    t.exit();
    QVERIFY(!t.window());
    QCOMPARE(t.frame.menuBar()->actions().size(), 6);
    QCOMPARE(t.counters(), counters(1, 0));

    t.generatorLog.clear();
    QCOMPARE(t.open(), QStringList());
    QCOMPARE(t.generatorLog, QStringLiteral("R"));
    // The window starts again from its layout, the series from where it stood.
    QVERIFY(t.option(1)->isChecked());
    QVERIFY(t.option(3)->isChecked());
    QCOMPARE(t.card(), kNoCardShown);
    QCOMPARE(t.counters(), counters(1, 0));
    QCOMPARE(t.module().TenOrder, ten);

    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(2));
    t.chooseRandom();
    QCOMPARE(t.next(), QStringList());
    QCOMPARE(t.card(), cardOf(ten[1]));
}

QTEST_MAIN(tst_form2)
#include "tst_form2.moc"
