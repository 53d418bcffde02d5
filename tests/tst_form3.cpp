// Self Test, driven through the real window from the frame's menu: the series in both
// orders, its end, the answers, Start, reopening. Files that cannot be used are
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
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using testsupport::isPermutation;
using testsupport::kNames;

using testsupport::text::kCorrect;
using testsupport::text::kTryAgain;
const QString &kEnd = testsupport::text::kEndAlphabetic;

// Flag pictures tell their entry by their width, so a test can see which one is shown.
constexpr int kBaseWidth = 100;

// The frame with the Self Test window, over a fixture folder of its own.
class SelfTest : public testsupport::ExerciseWindow {
public:
    SelfTest()
        : ExerciseWindow(QStringLiteral("xself"), ui::window::Form3, testsupport::FlagSet::Large,
                         kBaseWidth, 60) {}

    QRadioButton *answer(int k) {
        return control<QRadioButton>(ui::arrayName(QStringLiteral("Option5"), k));
    }
    ui::ImageBox *image() { return control<ui::ImageBox>(QStringLiteral("Image2")); }

    QStringList start() { return clickButton(QStringLiteral("Command1")); }
    QStringList next() { return clickButton(QStringLiteral("Command2")); }
    QStringList choose(int k) { return click(answer(k)); }
    void chooseRandom() { click(control<QRadioButton>(QStringLiteral("Option4"))); }
    void chooseAlphabetic() { click(control<QRadioButton>(QStringLiteral("Option3"))); }

    QStringList captions() {
        QStringList texts;
        for (int k = 0; k < 4; ++k)
            texts.append(answer(k)->text());
        return texts;
    }
    bool answersVisible() {
        for (int k = 0; k < 4; ++k)
            if (answer(k)->isVisible() != true)
                return false;
        return true;
    }
    bool answersHidden() {
        for (int k = 0; k < 4; ++k)
            if (answer(k)->isVisible())
                return false;
        return true;
    }
    // The selected answer; -1 for none, -2 when more than one is selected.
    int checkedAnswer() {
        int found = -1;
        for (int k = 0; k < 4; ++k)
            if (answer(k)->isChecked())
                found = found == -1 ? k : -2;
        return found;
    }
    QString tag() { return ui::tag(image()); }
    // Entry whose flag is shown, -1 for none.
    int shownEntry() { return image()->hasPicture() ? image()->pixmap().width() - kBaseWidth : -1; }
};

// What a question has to be: the flag of `entry` with its name as the tag, the correct
// name on the option FourOrder(0) points at, the three wrong entries on the others in
// FourOrder's order, all shown and none selected.
void verifyQuestion(SelfTest &t, int position, int entry, const QList<int> &wrong) {
    QCOMPARE(t.module().AlphaIndex, position);
    QCOMPARE(t.shownEntry(), entry);
    QCOMPARE(t.tag(), kNames[entry]);
    QVERIFY(t.answersVisible());
    QCOMPARE(t.checkedAnswer(), -1);
    const auto &four = t.module().FourOrder;
    QVERIFY(isPermutation(four, 4));
    QStringList expected(4);
    expected[four[0]] = kNames[entry];
    for (int k = 1; k <= 3; ++k)
        expected[four[k]] = kNames[wrong[k - 1]];
    QCOMPARE(t.captions(), expected);
}

} // namespace

class tst_form3 : public QObject {
    Q_OBJECT
private slots:
    void opens();
    void fullSeries_data();
    void fullSeries();
    void nextBeforeAnyStart();
    void randomBeforeAnyStart();
    void countersLeftAtTheEnd_data();
    void countersLeftAtTheEnd();
    void orderSwitchedMidSeries();
    void wrongThenRight();
    void startPrompt();
    void startHidesTheQuestion();
    void closeAndReopenMidSeries();
    void generatorUse_data();
    void generatorUse();
    void cleanup();
};

void tst_form3::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_form3::opens() {
    SelfTest t;
    t.leaveEarlierSeries();
    QCOMPARE(t.open(), QStringList());
    QCOMPARE(t.shownAs(),
             t.shownMaximized(testsupport::text::kSelfTestCaption, QStringLiteral("xform3")));

    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QVERIFY(!t.control<QRadioButton>(QStringLiteral("Option4"))->isChecked());
    QVERIFY(t.answersHidden());
    QCOMPARE(t.shownEntry(), -1);
    QCOMPARE(t.image()->accessibleName(), QStringLiteral("Flag"));

    for (int i = 0; i < 10; ++i)
        QCOMPARE(t.module().CountryNames[i], kNames[i]);
    QVERIFY(isPermutation(t.module().FourOrder, 4));
    QVERIFY(QRegularExpression(QStringLiteral("^R+d+$")).match(t.generatorLog).hasMatch());
    QCOMPARE(t.series(), t.kEarlierSeries);
}

void tst_form3::fullSeries_data() {
    QTest::addColumn<bool>("random");
    // Wrong answers of positions 0 to 9: list entries in list order, TenOrder positions
    // in random order.
    QTest::addColumn<QList<QList<int>>>("wrong");
    QTest::newRow("alphabetic") << false
                                << QList<QList<int>>{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6},
                                                     {5, 6, 7}, {6, 7, 8}, {7, 8, 9}, {4, 5, 6},
                                                     {4, 5, 6}, {4, 5, 6}};
    QTest::newRow("random") << true << QList<QList<int>>{{1, 2, 3}, {2, 3, 4}, {3, 4, 5}, {4, 5, 6},
                                                         {5, 6, 7}, {6, 7, 8}, {2, 3, 4}, {2, 3, 4},
                                                         {2, 3, 4}, {2, 3, 4}};
}

void tst_form3::fullSeries() {
    QFETCH(bool, random);
    QFETCH(QList<QList<int>>, wrong);
    SelfTest t;
    t.open();
    QCOMPARE(t.start().size(), 1);
    if (random)
        t.chooseRandom();
    const auto &ten = t.module().TenOrder;
    QVERIFY(isPermutation(ten, 10));

    QSet<int> shown;
    for (int p = 0; p < 10; ++p) {
        QCOMPARE(t.next(), QStringList());
        const int entry = random ? ten[p] : p;
        QList<int> wrongEntries = wrong[p];
        if (random)
            for (int &w : wrongEntries)
                w = ten[w];
        verifyQuestion(t, p, entry, wrongEntries);
        if (QTest::currentTestFailed())
            return;
        const QStringList captions = t.captions();
        QCOMPARE(QSet<QString>(captions.begin(), captions.end()).size(), 4);
        shown.insert(entry);

        // Exactly the option carrying the flag's name is right.
        for (int k = 0; k < 4; ++k)
            QCOMPARE(t.choose(k), QStringList{k == t.module().FourOrder[0] ? kCorrect : kTryAgain});
    }
    QCOMPARE(shown.size(), 10);
    QCOMPARE(t.module().RandomIndex, -1);

    // The eleventh Next ends the series; the last question stays and is still answered.
    const QStringList lastCaptions = t.captions();
    const auto lastFour = t.module().FourOrder;
    QCOMPARE(t.next(), QStringList{kEnd});
    QCOMPARE(t.module().AlphaIndex, 9);
    QCOMPARE(t.module().FourOrder, lastFour);
    QCOMPARE(t.captions(), lastCaptions);
    QCOMPARE(t.shownEntry(), random ? ten[9] : 9);
    QCOMPARE(t.checkedAnswer(), 3); // the last one chosen above stays selected
    QVERIFY(t.answersVisible());
    QCOMPARE(t.choose(lastFour[0]), QStringList{kCorrect});
    QCOMPARE(t.choose(lastFour[1]), QStringList{kTryAgain});
}

void tst_form3::nextBeforeAnyStart() {
    // AlphaIndex is still 0 from program start, so the first question is position 1.
    SelfTest t;
    t.open();
    for (int p = 1; p <= 9; ++p) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.module().AlphaIndex, p);
        QCOMPARE(t.shownEntry(), p);
        QCOMPARE(t.tag(), kNames[p]);
    }
    QCOMPARE(t.next(), QStringList{kEnd});
}

void tst_form3::randomBeforeAnyStart() {
    // TenOrder still holds 0 everywhere: every question and every answer is entry 0.
    SelfTest t;
    t.open();
    t.chooseRandom();
    for (int p = 1; p <= 9; ++p) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.module().AlphaIndex, p);
        QCOMPARE(t.shownEntry(), 0);
        QCOMPARE(t.captions(), QStringList(4, kNames[0]));
        for (int k = 0; k < 4; ++k)
            QCOMPARE(t.choose(k), QStringList{kCorrect});
    }
    QCOMPARE(t.next(), QStringList{kEnd});
}

void tst_form3::countersLeftAtTheEnd_data() {
    QTest::addColumn<int>("alphaIndex");
    QTest::newRow("9, end of a series") << 9;
    QTest::newRow("10, after Learn 2's last page") << 10;
}

void tst_form3::countersLeftAtTheEnd() {
    QFETCH(int, alphaIndex);
    SelfTest t;
    t.module().AlphaIndex = std::int16_t(alphaIndex);
    t.open();
    const auto four = t.module().FourOrder;
    QCOMPARE(t.next(), QStringList{kEnd});
    QCOMPARE(t.module().AlphaIndex, alphaIndex);
    QCOMPARE(t.module().FourOrder, four);
    QVERIFY(t.answersHidden());
    QCOMPARE(t.shownEntry(), -1);
}

void tst_form3::orderSwitchedMidSeries() {
    SelfTest t;
    t.open();
    t.start();
    const auto &ten = t.module().TenOrder;
    for (int p = 0; p < 3; ++p) {
        t.next();
        QCOMPARE(t.shownEntry(), p);
    }
    t.chooseRandom();
    for (int p = 3; p < 10; ++p) {
        QCOMPARE(t.next(), QStringList());
        QCOMPARE(t.module().AlphaIndex, p);
        QCOMPARE(t.shownEntry(), ten[p]);
        QCOMPARE(t.tag(), kNames[ten[p]]);
    }
    QCOMPARE(t.next(), QStringList{kEnd}); // ten questions in all
}

void tst_form3::wrongThenRight() {
    SelfTest t;
    t.open();
    t.start();
    t.next();
    t.next();
    const auto four = t.module().FourOrder;
    const QStringList captions = t.captions();

    QCOMPARE(t.choose(four[2]), QStringList{kTryAgain});
    QCOMPARE(t.checkedAnswer(), int(four[2]));
    QCOMPARE(t.choose(four[0]), QStringList{kCorrect});
    QCOMPARE(t.checkedAnswer(), int(four[0]));
    // The answers and the order are two groups: neither clears the other.
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    t.chooseRandom();
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option4"))->isChecked());
    QVERIFY(!t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QCOMPARE(t.checkedAnswer(), int(four[0]));
    // Answering changes nothing else.
    QCOMPARE(t.module().AlphaIndex, 1);
    QCOMPARE(t.module().FourOrder, four);
    QCOMPARE(t.captions(), captions);
    QCOMPARE(t.shownEntry(), 1);
}

void tst_form3::startPrompt() {
    SelfTest t;
    t.open();
    t.start();
    t.next();
    // The question stays on screen while the prompt is up.
    bool questionUp = false;
    int positionMeanwhile = 99;
    QPushButton *startButton = t.control<QPushButton>(QStringLiteral("Command1"));
    const QStringList texts = t.driver.click(startButton, [&](QMessageBox *) {
        questionUp = t.answersVisible() && t.shownEntry() == 0;
        positionMeanwhile = t.module().AlphaIndex;
    });
    QCOMPARE(texts, QStringList{testsupport::text::kSelfTestPrompt});
    QVERIFY(questionUp);
    QCOMPARE(positionMeanwhile, 0);

    const QList<testsupport::SeenBox> boxes =
        testsupport::inspectMessageBoxes([&] { QTest::mouseClick(startButton, Qt::LeftButton); });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, testsupport::text::kAppTitle);
    QCOMPARE(boxes.first().icon, int(QMessageBox::NoIcon));
    QCOMPARE(boxes.first().buttons, QStringList{testsupport::text::kOk});
}

void tst_form3::startHidesTheQuestion() {
    SelfTest t;
    t.open();
    t.start();
    for (int p = 0; p < 4; ++p)
        t.next();
    t.choose(0);
    const QStringList captions = t.captions();
    const QString tag = t.tag();

    t.start();
    QVERIFY(t.answersHidden());
    QCOMPARE(t.shownEntry(), -1);
    QCOMPARE(t.captions(), captions); // hidden, not emptied
    QCOMPARE(t.tag(), tag);
    QCOMPARE(t.module().AlphaIndex, -1);
    QCOMPARE(t.module().RandomIndex, -1);
    QVERIFY(isPermutation(t.module().TenOrder, 10));
    QVERIFY(isPermutation(t.module().FourOrder, 4));

    // The next Next begins the series afresh, with nothing selected.
    QCOMPARE(t.next(), QStringList());
    verifyQuestion(t, 0, 0, {1, 2, 3});
}

void tst_form3::closeAndReopenMidSeries() {
    SelfTest t;
    t.open();
    t.start();
    t.chooseRandom();
    for (int p = 0; p < 4; ++p)
        t.next();
    const auto ten = t.module().TenOrder;

    t.frame.menuBar()->actions().first()->trigger(); // the window's own "Exit"
    QTRY_VERIFY(!t.window());
    QCOMPARE(t.frame.menuBar()->actions().size(), 6); // the frame's menu is back
    QCOMPARE(t.module().AlphaIndex, 3);
    QCOMPARE(t.module().TenOrder, ten);

    QCOMPARE(t.open(), QStringList());
    QVERIFY(t.control<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QVERIFY(t.answersHidden());
    QCOMPARE(t.shownEntry(), -1);
    QCOMPARE(t.module().AlphaIndex, 3);
    QCOMPARE(t.module().TenOrder, ten);

    // The series goes on from the same place, now in list order.
    QCOMPARE(t.next(), QStringList());
    verifyQuestion(t, 4, 4, {5, 6, 7});
}

void tst_form3::generatorUse_data() {
    QTest::addColumn<bool>("start"); // Start, or else Next
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("alphaIndex");
    QTest::addColumn<QString>("pattern");
    // Start: a ShuffleTen, the reseed of ShuffleFour with its draws, then ShuffleTen again.
    QTest::newRow("start") << true << false << 3 << QStringLiteral("^d{10,}Rd{14,}$");
    QTest::newRow("next, alphabetic") << false << false << -1 << QStringLiteral("^Rd{4,}$");
    QTest::newRow("next, random") << false << true << -1 << QStringLiteral("^Rd{4,}Rd{4,}$");
    QTest::newRow("next at the end") << false << true << 9 << QStringLiteral("^$");
}

void tst_form3::generatorUse() {
    QFETCH(bool, start);
    QFETCH(bool, random);
    QFETCH(int, alphaIndex);
    QFETCH(QString, pattern);
    SelfTest t;
    t.open();
    if (random)
        t.chooseRandom();
    t.module().AlphaIndex = std::int16_t(alphaIndex);
    t.generatorLog.clear();
    if (start)
        t.start();
    else
        t.next();
    QVERIFY2(QRegularExpression(pattern).match(t.generatorLog).hasMatch(),
             qPrintable(t.generatorLog));
}

QTEST_MAIN(tst_form3)
#include "tst_form3.moc"
