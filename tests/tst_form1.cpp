// Learn 2, driven through the real window from the frame's menu: the pages in both
// orders, the short last page and the end, pairing flags with names, Start, counters
// left behind by the other exercises, reopening. Files that cannot be used are
// tst_damaged's.
#include "app/MDIForm1.h"
#include "exercisewindow.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

namespace {

using testsupport::isPermutation;
using testsupport::kNames;

using testsupport::text::kCorect;
const QString &kStartPrompt = testsupport::text::kClickNext;
const QString &kEnd = testsupport::text::kEndAlphabetic;

// A permutation a test can put in TenOrder when it needs to know the random order.
constexpr std::array<std::int16_t, 14> kKnownOrder{3, 7, 0, 9, 5, 1, 8, 2, 6, 4, 0, 0, 0, 0};

// Flag pictures tell their entry by their width, so a test can see which one a slot shows.
constexpr int kBaseWidth = 60;

// The frame with the Learn 2 window, over a fixture folder of its own.
class Learn2 : public testsupport::ExerciseWindow {
public:
    Learn2()
        : ExerciseWindow(QStringLiteral("mnufield2"), ui::window::Form1,
                         testsupport::FlagSet::Small, kBaseWidth, 40) {}

    ui::ImageBox *image(int i) {
        return control<ui::ImageBox>(ui::arrayName(QStringLiteral("Image1"), i));
    }
    QRadioButton *flagOption(int i) {
        return control<QRadioButton>(ui::arrayName(QStringLiteral("Option1"), i));
    }
    QRadioButton *nameOption(int k) {
        return control<QRadioButton>(ui::arrayName(QStringLiteral("Option2"), k));
    }
    QLabel *label(int i) { return control<QLabel>(ui::arrayName(QStringLiteral("Label1"), i)); }
    QGroupBox *frame1() { return control<QGroupBox>(QStringLiteral("Frame1")); }

    QStringList start() { return clickButton(QStringLiteral("Command4")); }
    QStringList next() { return clickButton(QStringLiteral("Command2")); }
    QStringList pickFlag(int i) { return click(flagOption(i)); }
    QStringList pickName(int k) { return click(nameOption(k)); }
    void chooseRandom() { click(control<QRadioButton>(QStringLiteral("Option4"))); }
    void chooseAlphabetic() { click(control<QRadioButton>(QStringLiteral("Option3"))); }

    // The name option that carries slot i's name on the current page.
    int nameOf(int slot) { return module().FourOrder[slot]; }

    // Entry whose flag slot i shows, -1 for none.
    int shownEntry(int i) {
        return image(i)->hasPicture() ? image(i)->pixmap().width() - kBaseWidth : -1;
    }

    // Everything a click could change, for checking that one changed nothing.
    QStringList state() {
        QStringList s;
        for (int i = 0; i < 4; ++i) {
            s << QStringLiteral("slot %1: flag %2 tag '%3' visible %4; option visible %5 "
                                "checked %6 '%7'; label visible %8 '%9'")
                     .arg(i)
                     .arg(shownEntry(i))
                     .arg(ui::tag(image(i)))
                     .arg(image(i)->isVisible())
                     .arg(flagOption(i)->isVisible())
                     .arg(flagOption(i)->isChecked())
                     .arg(flagOption(i)->text())
                     .arg(label(i)->isVisible())
                     .arg(label(i)->text());
            s << QStringLiteral("name %1: visible %2 checked %3 '%4'")
                     .arg(i)
                     .arg(nameOption(i)->isVisible())
                     .arg(nameOption(i)->isChecked())
                     .arg(nameOption(i)->text());
        }
        const Module1 &m = module();
        s << QStringLiteral("Frame1 %1; counters %2 %3; picks %4 %5; four %6 %7 %8 %9")
                 .arg(frame1()->isVisible())
                 .arg(m.AlphaIndex)
                 .arg(m.RandomIndex)
                 .arg(m.FlagPick)
                 .arg(m.NamePick)
                 .arg(m.FourOrder[0])
                 .arg(m.FourOrder[1])
                 .arg(m.FourOrder[2])
                 .arg(m.FourOrder[3]);
        return s;
    }
};

// A freshly opened page: slot i shows the flag of entries[i] with its name as the tag;
// that name stands on the name option FourOrder(i); every option shown, empty where it
// should be and none selected; no name label says anything; nothing picked.
void verifyPage(Learn2 &t, const QList<int> &entries) {
    QVERIFY(t.frame1()->isVisible());
    QVERIFY(isPermutation(t.module().FourOrder, 4));
    QCOMPARE(t.module().FlagPick, 5);
    QCOMPARE(t.module().NamePick, 5);
    for (int i = 0; i < 4; ++i) {
        const QString name = kNames[entries[i]];
        QVERIFY(t.image(i)->isVisible());
        QCOMPARE(t.shownEntry(i), entries[i]);
        QCOMPARE(ui::tag(t.image(i)), name);
        QCOMPARE(t.nameOption(t.nameOf(i))->text(), name);
        QVERIFY(t.flagOption(i)->isVisible());
        QCOMPARE(t.flagOption(i)->text(), QString());
        QVERIFY(!t.flagOption(i)->isChecked());
        QVERIFY(t.nameOption(i)->isVisible());
        QVERIFY(!t.nameOption(i)->isChecked());
        QCOMPARE(t.label(i)->text(), QString());
    }
}

} // namespace

class tst_form1 : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void fullRun_data();
    void fullRun();
    void countersLeftBehind_data();
    void countersLeftBehind();
    void ordersKeepTheirOwnCounters();
    void matchingPair_data();
    void matchingPair();
    void wrongPair();
    void singleClickAfterMatch_data();
    void singleClickAfterMatch();
    void randomBeforeAnyStart();
    void startMidPage();
    void nextAfterTheEnd();
    void closeAndReopen();
    void generatorUse_data();
    void generatorUse();
    void cleanup();
};

void tst_form1::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_form1::opens() {
    Learn2 t;
    // Counters, orders and picks belong to the run, not to the window.
    t.module().AlphaIndex = 4;
    t.module().RandomIndex = 7;
    t.module().TenOrder = kKnownOrder;
    t.module().FourOrder = {2, 0, 3, 1, 0};
    t.module().FlagPick = 1;
    t.module().NamePick = 3;
    t.generatorLog.clear();
    QCOMPARE(t.open(), QStringList());
    QCOMPARE(t.shownAs(),
             t.shownMaximized(testsupport::text::kLearn2Caption, QStringLiteral("xform1")));

    // Only the heading, the mode, the two buttons and the empty flags show.
    QCOMPARE(t.control<QLabel>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Match Flag and Name"));
    QVERIFY(t.control<QLabel>(QStringLiteral("Label2"))->isVisible());
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QVERIFY(!t.control<QRadioButton>(QStringLiteral("Option4"))->isChecked());
    QVERIFY(t.control<QPushButton>(QStringLiteral("Command4"))->isVisible());
    QVERIFY(t.control<QPushButton>(QStringLiteral("Command2"))->isVisible());
    QVERIFY(!t.frame1()->isVisible());
    for (int i = 0; i <= 4; ++i) {
        QVERIFY(t.flagOption(i)->isHidden());
        QVERIFY(t.nameOption(i)->isHidden());
        QVERIFY(t.label(i)->isHidden());
        QVERIFY(!t.image(i)->hasPicture());
    }
    for (int i = 0; i < 4; ++i) {
        QVERIFY(t.image(i)->isVisible());
        QCOMPARE(t.image(i)->accessibleName(), QStringLiteral("Flag"));
    }

    // The placeholders a pick of 5 points at; Label1 has none.
    QVERIFY(!t.image(5)->hasPicture());
    QCOMPARE(ui::tag(t.image(5)), QString());
    QCOMPARE(t.image(5)->x(), -88);
    QVERIFY(t.flagOption(5)->isHidden());
    QVERIFY(t.nameOption(5)->isHidden());
    QCOMPARE(t.nameOption(5)->text(), QStringLiteral("Option2"));
    QCOMPARE(t.nameOption(5)->parentWidget(), t.frame1());
    QVERIFY(!t.window()->findChild<QLabel *>(QStringLiteral("Label1(5)")));

    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.module().CountryNames[i], kNames[i]);
    QCOMPARE(t.module().AlphaIndex, 4);
    QCOMPARE(t.module().RandomIndex, 7);
    QCOMPARE(t.module().TenOrder, kKnownOrder);
    QCOMPARE(t.module().FourOrder, (std::array<std::int16_t, 5>{2, 0, 3, 1, 0}));
    QCOMPARE(t.module().FlagPick, 1);
    QCOMPARE(t.module().NamePick, 3);
    QCOMPARE(t.generatorLog, QString());
}

void tst_form1::fullRun_data() {
    QTest::addColumn<bool>("random");
    // Per page, the positions in the order in use that slots 0 to 3 show.
    QTest::addColumn<QList<QList<int>>>("pages");
    QTest::newRow("alphabetic") << false
                                << QList<QList<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 4, 5}};
    QTest::newRow("random") << true << QList<QList<int>>{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 1, 2}};
}

void tst_form1::fullRun() {
    QFETCH(bool, random);
    QFETCH(QList<QList<int>>, pages);
    Learn2 t;
    t.open();
    // Counters left mid-way by another exercise; Start begins from the top all the same.
    t.module().AlphaIndex = 5;
    t.module().RandomIndex = -1;
    QCOMPARE(t.start(), QStringList{kStartPrompt});
    QCOMPARE(t.module().AlphaIndex, 0);
    QCOMPARE(t.module().RandomIndex, 0);
    if (random)
        t.chooseRandom();
    const auto ten = t.module().TenOrder;
    QVERIFY(isPermutation(ten, 10));

    const QList<int> countersAfter{4, 8, 10};
    for (int page = 0; page < 3; ++page) {
        QCOMPARE(t.next(), QStringList());
        QList<int> entries = pages[page];
        if (random)
            for (int &e : entries)
                e = ten[e];
        verifyPage(t, entries);
        if (QTest::currentTestFailed())
            return;
        const std::int16_t &counter = random ? t.module().RandomIndex : t.module().AlphaIndex;
        const std::int16_t &other = random ? t.module().AlphaIndex : t.module().RandomIndex;
        QCOMPARE(counter, countersAfter[page]);
        QCOMPARE(other, 0);
    }

    // From here on Next only asks for a new Start, and the third page stays.
    const QStringList lastPage = t.state();
    for (int click = 0; click < 2; ++click) {
        QCOMPARE(t.next(), QStringList{kEnd});
        QCOMPARE(t.module().AlphaIndex, random ? 0 : 10);
        QCOMPARE(t.module().RandomIndex, random ? 10 : 0);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t.shownEntry(i), random ? ten[pages[2][i]] : pages[2][i]);
            QVERIFY(t.flagOption(i)->isVisible());
        }
    }
    // Only FourOrder, drawn again, differs; the names stay where the third page put them.
    QCOMPARE(t.state().mid(0, 8), lastPage.mid(0, 8));
}

void tst_form1::countersLeftBehind_data() {
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QList<int>>("positions"); // empty: the end message
    QTest::addColumn<int>("counterAfter");
    QTest::newRow("alphabetic at -1") << false << -1 << QList<int>{0, 1, 2, 3} << 4;
    QTest::newRow("random at -1") << true << -1 << QList<int>{0, 1, 2, 3} << 4;
    QTest::newRow("alphabetic at 6") << false << 6 << QList<int>{6, 7, 8, 9} << 10;
    QTest::newRow("alphabetic at 7") << false << 7 << QList<int>{7, 8, 3, 4} << 9;
    QTest::newRow("random at 7") << true << 7 << QList<int>{7, 8, 1, 2} << 9;
    QTest::newRow("alphabetic at 8") << false << 8 << QList<int>{8, 9, 4, 5} << 10;
    QTest::newRow("alphabetic at 9") << false << 9 << QList<int>{} << 9;
    QTest::newRow("random at 9") << true << 9 << QList<int>{} << 9;
    QTest::newRow("alphabetic at 10") << false << 10 << QList<int>{} << 10;
}

void tst_form1::countersLeftBehind() {
    QFETCH(bool, random);
    QFETCH(int, counter);
    QFETCH(QList<int>, positions);
    QFETCH(int, counterAfter);
    Learn2 t;
    t.module().TenOrder = kKnownOrder;
    (random ? t.module().RandomIndex : t.module().AlphaIndex) = std::int16_t(counter);
    (random ? t.module().AlphaIndex : t.module().RandomIndex) = 3;
    t.open();
    if (random)
        t.chooseRandom();
    const auto &m = t.module();
    const auto entryAt = [&](int q) { return random ? int(kKnownOrder[q]) : q; };

    if (positions.isEmpty()) {
        QCOMPARE(t.next(), QStringList{kEnd});
        // Frame1 shows, with nothing in it.
        QVERIFY(t.frame1()->isVisible());
        for (int i = 0; i < 4; ++i) {
            QVERIFY(t.nameOption(i)->isHidden());
            QVERIFY(t.flagOption(i)->isHidden());
            QCOMPARE(t.shownEntry(i), -1);
        }
    } else {
        QCOMPARE(t.next(), QStringList());
        QList<int> entries;
        for (int q : positions)
            entries.append(entryAt(q));
        verifyPage(t, entries);
    }
    QCOMPARE(random ? m.RandomIndex : m.AlphaIndex, counterAfter);
    QCOMPARE(random ? m.AlphaIndex : m.RandomIndex, 3);
    QCOMPARE(m.TenOrder, kKnownOrder);

    // The counter left is where the following page begins.
    if (counterAfter < 9) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.shownEntry(0), entryAt(counterAfter));
    } else {
        QCOMPARE(t.next(), QStringList{kEnd});
    }
}

void tst_form1::ordersKeepTheirOwnCounters() {
    Learn2 t;
    t.open();
    t.start();
    const auto ten = t.module().TenOrder;
    t.next(); // alphabetic page 1
    t.chooseRandom();
    t.next(); // random page 1
    verifyPage(t, {ten[0], ten[1], ten[2], ten[3]});
    t.chooseAlphabetic();
    t.next(); // alphabetic page 2
    verifyPage(t, {4, 5, 6, 7});
    t.next();
    t.next();
    QCOMPARE(t.module().AlphaIndex, 10);
    // The alphabetic pages are done; the random ones go on where they were.
    t.chooseRandom();
    QCOMPARE(t.next(), QStringList());
    verifyPage(t, {ten[4], ten[5], ten[6], ten[7]});
    QCOMPARE(t.module().RandomIndex, 8);
}

void tst_form1::matchingPair_data() {
    QTest::addColumn<bool>("nameFirst");
    QTest::addColumn<int>("slot");
    QTest::newRow("name first, top slot") << true << 0;
    QTest::newRow("name first, bottom slot") << true << 3;
    QTest::newRow("flag first, third slot") << false << 2;
}

void tst_form1::matchingPair() {
    QFETCH(bool, nameFirst);
    QFETCH(int, slot);
    Learn2 t;
    t.open();
    t.start();
    t.next();
    t.next(); // entries 4 to 7
    const int name = t.nameOf(slot);
    const QString country = kNames[4 + slot];

    // The first pick alone is compared with a placeholder and never matches.
    QCOMPARE(nameFirst ? t.pickName(name) : t.pickFlag(slot), QStringList());
    QCOMPARE(t.label(slot)->isVisible(), false);

    bool pairUpWhileMessage = false;
    bool labelUpWhileMessage = true;
    QAbstractButton *second =
        nameFirst ? static_cast<QAbstractButton *>(t.flagOption(slot)) : t.nameOption(name);
    const QStringList texts = t.driver.click(second, [&](QMessageBox *) {
        pairUpWhileMessage = t.flagOption(slot)->isVisible() && t.flagOption(slot)->isChecked() &&
                             t.nameOption(name)->isVisible() && t.nameOption(name)->isChecked();
        labelUpWhileMessage = t.label(slot)->isVisible();
    });
    QCOMPARE(texts, QStringList{kCorect});
    QVERIFY(pairUpWhileMessage);
    QVERIFY(!labelUpWhileMessage);

    QVERIFY(t.label(slot)->isVisible());
    QCOMPARE(t.label(slot)->text(), country);
    QVERIFY(t.flagOption(slot)->isHidden());
    QVERIFY(t.nameOption(name)->isHidden());
    // A match leaves the picks as they are.
    QCOMPARE(t.module().FlagPick, slot);
    QCOMPARE(t.module().NamePick, name);
    // The rest of the page is untouched.
    for (int i = 0; i < 4; ++i) {
        if (i == slot)
            continue;
        QVERIFY(!t.label(i)->isVisible());
        QVERIFY(t.flagOption(i)->isVisible());
        QCOMPARE(t.shownEntry(i), 4 + i);
    }
    for (int k = 0; k < 4; ++k)
        if (k != name)
            QVERIFY(t.nameOption(k)->isVisible());
    QCOMPARE(t.module().AlphaIndex, 8);

    // The next page empties the label; it stays shown, empty, until matched again.
    t.next();
    QCOMPARE(t.label(slot)->text(), QString());
    QVERIFY(t.label(slot)->isVisible());
    QVERIFY(t.flagOption(slot)->isVisible());
}

void tst_form1::wrongPair() {
    Learn2 t;
    t.open();
    t.start();
    t.next(); // entries 0 to 3
    const int wrongName = t.nameOf(2);
    QCOMPARE(t.pickFlag(1), QStringList());
    QCOMPARE(t.pickName(wrongName), QStringList());
    // Nothing happens, and both selections stay: flags and names are separate groups,
    // and neither touches the mode.
    QVERIFY(t.flagOption(1)->isChecked());
    QVERIFY(t.nameOption(wrongName)->isChecked());
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!t.label(i)->isVisible());
        QVERIFY(t.flagOption(i)->isVisible());
        QVERIFY(t.nameOption(i)->isVisible());
    }
    QCOMPARE(t.module().FlagPick, 1);
    QCOMPARE(t.module().NamePick, wrongName);

    // The name pick stands: the flag it belongs to matches at once.
    QCOMPARE(t.pickFlag(2), QStringList{kCorect});
    QCOMPARE(t.label(2)->text(), kNames[2]);
    QVERIFY(!t.flagOption(1)->isChecked());
}

void tst_form1::singleClickAfterMatch_data() {
    QTest::addColumn<bool>("flag"); // a flag option, or else a name option
    QTest::addColumn<int>("slot");  // the slot it belongs to
    for (int slot = 1; slot < 4; ++slot) {
        QTest::addRow("flag of slot %d", slot) << true << slot;
        QTest::addRow("name of slot %d", slot) << false << slot;
    }
}

void tst_form1::singleClickAfterMatch() {
    QFETCH(bool, flag);
    QFETCH(int, slot);
    Learn2 t;
    t.open();
    t.start();
    t.next();
    t.pickName(t.nameOf(0));
    QCOMPARE(t.pickFlag(0), QStringList{kCorect});

    // The other pick still names a member of the matched pair.
    QCOMPARE(flag ? t.pickFlag(slot) : t.pickName(t.nameOf(slot)), QStringList());
    for (int i = 1; i < 4; ++i)
        QVERIFY(!t.label(i)->isVisible());
    QVERIFY(t.label(0)->isVisible());
}

void tst_form1::randomBeforeAnyStart() {
    // TenOrder still holds 0 everywhere: every slot shows entry 0, and any flag with any
    // name is a pair.
    Learn2 t;
    t.open();
    t.chooseRandom();
    QCOMPARE(t.next(), QStringList());
    verifyPage(t, {0, 0, 0, 0});
    QCOMPARE(t.pickName(3), QStringList());
    QCOMPARE(t.pickFlag(1), QStringList{kCorect});
    QCOMPARE(t.label(1)->text(), kNames[0]);
    QCOMPARE(t.pickName(0), QStringList{kCorect}); // with flag 1 still picked
    QCOMPARE(t.module().RandomIndex, 4);
}

void tst_form1::startMidPage() {
    Learn2 t;
    t.open();
    t.start();
    t.next();
    t.next();
    t.pickName(t.nameOf(1));
    t.pickFlag(1); // matched: label 1 shows
    t.pickFlag(3);
    t.pickName(t.nameOf(0));
    const QStringList names{t.nameOption(0)->text(), t.nameOption(1)->text(),
                            t.nameOption(2)->text(), t.nameOption(3)->text()};

    // The page is already cleared while the prompt is up.
    bool pageGoneMeanwhile = false;
    QPushButton *startButton = t.control<QPushButton>(QStringLiteral("Command4"));
    const QStringList texts = t.driver.click(startButton, [&](QMessageBox *) {
        pageGoneMeanwhile =
            !t.frame1()->isVisible() && !t.image(0)->isVisible() && !t.flagOption(0)->isVisible();
    });
    QCOMPARE(texts, QStringList{kStartPrompt});
    QVERIFY(pageGoneMeanwhile);

    QVERIFY(!t.frame1()->isVisible());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!t.image(i)->isVisible());
        QVERIFY(!t.flagOption(i)->isVisible());
        QVERIFY(!t.nameOption(i)->isChecked());
        QCOMPARE(t.label(i)->text(), QString());
        QCOMPARE(t.nameOption(i)->text(), names[i]); // hidden, not emptied
    }
    QVERIFY(t.label(1)->isVisible()); // shown once, it stays shown, empty
    QCOMPARE(t.module().AlphaIndex, 0);
    QCOMPARE(t.module().RandomIndex, 0);
    QCOMPARE(t.module().FlagPick, 5);
    QCOMPARE(t.module().NamePick, 5);
    QVERIFY(isPermutation(t.module().TenOrder, 10));
    QVERIFY(isPermutation(t.module().FourOrder, 4));
    QVERIFY(t.control<QLabel>(QStringLiteral("Label2"))->isVisible());
    QVERIFY(t.control<QGroupBox>(QStringLiteral("Frame3"))->isVisible());

    // The next Next begins the run afresh.
    QCOMPARE(t.next(), QStringList());
    verifyPage(t, {0, 1, 2, 3});
}

void tst_form1::nextAfterTheEnd() {
    Learn2 t;
    t.open();
    t.start();
    for (int page = 0; page < 3; ++page)
        t.next(); // the last page: entries 8, 9, 4, 5
    t.pickName(t.nameOf(0));
    QCOMPARE(t.pickFlag(0), QStringList{kCorect});
    t.pickFlag(2);
    t.pickName(t.nameOf(3)); // a wrong pair, both selected
    const QStringList captions{t.nameOption(0)->text(), t.nameOption(1)->text(),
                               t.nameOption(2)->text(), t.nameOption(3)->text()};

    QCOMPARE(t.next(), QStringList{kEnd});
    QCOMPARE(t.module().AlphaIndex, 10);
    QCOMPARE(t.module().FlagPick, 5);
    QCOMPARE(t.module().NamePick, 5);
    QCOMPARE(t.label(0)->text(), QString());
    QVERIFY(t.label(0)->isVisible());
    QVERIFY(t.flagOption(2)->isChecked()); // flag options are not deselected here
    QVERIFY(t.frame1()->isVisible());
    for (int i = 0; i < 4; ++i) {
        QVERIFY(!t.nameOption(i)->isChecked());
        QCOMPARE(t.nameOption(i)->text(), captions[i]);
        QCOMPARE(t.shownEntry(i), QList<int>({8, 9, 4, 5})[i]);
    }
    QVERIFY(t.flagOption(0)->isHidden());
    QVERIFY(t.flagOption(1)->isVisible());

    // The unmatched pairs can still be matched. The names stay where they were, though
    // FourOrder has been drawn again, so find slot 1's name by its caption.
    const int name1 = int(captions.indexOf(kNames[9]));
    QCOMPARE(t.pickName(name1), QStringList());
    QCOMPARE(t.pickFlag(1), QStringList{kCorect});
    QCOMPARE(t.label(1)->text(), kNames[9]);
}

void tst_form1::closeAndReopen() {
    Learn2 t;
    t.open();
    t.start();
    t.chooseRandom();
    t.next();
    t.chooseAlphabetic();
    t.next();
    const auto ten = t.module().TenOrder;

    t.frame.menuBar()->actions().first()->trigger(); // the window's own "Exit"
    QTRY_VERIFY(!t.window());
    QCOMPARE(t.frame.menuBar()->actions().size(), 6);
    QCOMPARE(t.module().AlphaIndex, 4);
    QCOMPARE(t.module().RandomIndex, 4);

    QCOMPARE(t.open(), QStringList());
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QVERIFY(!t.frame1()->isVisible());
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(t.shownEntry(i), -1);
        QVERIFY(!t.flagOption(i)->isVisible());
    }
    QCOMPARE(t.module().TenOrder, ten);

    // Each order goes on from its own counter.
    QCOMPARE(t.next(), QStringList());
    verifyPage(t, {4, 5, 6, 7});
    t.chooseRandom();
    QCOMPARE(t.next(), QStringList());
    verifyPage(t, {ten[4], ten[5], ten[6], ten[7]});
}

void tst_form1::generatorUse_data() {
    QTest::addColumn<bool>("start"); // Start, or else Next
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("pattern");
    // Start: two reseeds, ShuffleTen's draws, then ShuffleFour's reseed and draws.
    QTest::newRow("start") << true << 3 << QStringLiteral("^RRd{10,}Rd{4,}$");
    QTest::newRow("next") << false << 0 << QStringLiteral("^Rd{4,}$");
    QTest::newRow("last page") << false << 8 << QStringLiteral("^Rd{4,}$");
    // FourOrder is drawn before the end is noticed.
    QTest::newRow("next at the end") << false << 9 << QStringLiteral("^Rd{4,}$");
}

void tst_form1::generatorUse() {
    QFETCH(bool, start);
    QFETCH(int, counter);
    QFETCH(QString, pattern);
    Learn2 t;
    t.open();
    t.module().AlphaIndex = std::int16_t(counter);
    t.generatorLog.clear();
    if (start)
        t.start();
    else
        t.next();
    QVERIFY2(QRegularExpression(pattern).match(t.generatorLog).hasMatch(),
             qPrintable(t.generatorLog));
    QVERIFY(isPermutation(t.module().FourOrder, 4));
}

QTEST_MAIN(tst_form1)
#include "tst_form1.moc"
