// The program from the keyboard alone: the tab order of every window, the keys of the
// About window, the frame's menu, and each exercise done from Start to a right answer
// with Tab, Space, Enter and the arrow keys. Every key goes to the widget that has the
// focus, as it would on a desktop.
#include "app/MDIForm1.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/ImageBox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using namespace testsupport::text;

} // namespace

class tst_keyboard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void tabOrder_data();
    void tabOrder();
    void aboutAccessKey_data();
    void aboutAccessKey();
    void menuFromTheKeyboard();
    void learn1WithoutMouse();
    void learn2WithoutMouse();
    void selfTestWithoutMouse();

private:
    // The widget with the keyboard focus. A message box that closes leaves the frame
    // without activation on the offscreen platform (a desktop's window manager gives it
    // back); the frame is activated again, and its focus returns where it was.
    QWidget *focused();
    // Presses a key on the focused widget; gives the messages it showed.
    QStringList press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Presses Tab until the control named `name` has the focus; fails after a round.
    void tabTo(const QString &name);
    QStringList open(const QString &menuItem) { return driver_->open(menuItem); }
    ui::ChildWindow *window(const QString &name) { return driver_->window(name); }
    template <typename T = QWidget> T *control(const QString &window, const QString &name) {
        return driver_->control<T>(window, name);
    }

    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<MDIForm1> frame_;
    // Answers every message box with Enter, as a keyboard user would.
    std::unique_ptr<testsupport::FrameDriver> driver_;
};

void tst_keyboard::init() {
    testsupport::hideSystemInformationTools();
    data_ = testsupport::copyOfData();
    frame_ = std::make_unique<MDIForm1>(std::make_unique<Module1>(data_->path()));
    driver_ = std::make_unique<testsupport::FrameDriver>(*frame_, testsupport::Answer::PressEnter);
    frame_->resize(1280, 960);
    frame_->show();
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
}

void tst_keyboard::cleanup() {
    driver_.reset();
    frame_.reset();
    data_.reset();
}

QWidget *tst_keyboard::focused() {
    if (QApplication::activeWindow() != frame_.get()) {
        frame_->activateWindow();
        if (!QTest::qWaitForWindowActive(frame_.get()))
            return nullptr;
    }
    return QApplication::focusWidget();
}

QStringList tst_keyboard::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget *target = focused();
    if (!target)
        target = frame_.get();
    return driver_->run([&] { QTest::keyClick(target, key, modifiers); });
}

void tst_keyboard::tabTo(const QString &name) {
    for (int i = 0; i < 20; ++i) {
        if (QWidget *now = focused(); now && now->objectName() == name)
            return;
        press(Qt::Key_Tab);
    }
    QFAIL(qPrintable(u"Tab never reaches "_s + name));
}

void tst_keyboard::tabOrder_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QStringList>("clicks"); // buttons clicked first, to show the controls
    QTest::addColumn<QStringList>("order");  // the controls Tab visits, from the window's start

    // An option group is one stop, on its selected option (the first one while none
    // is selected); the arrow keys move inside it.
    QTest::newRow("learn 1") << "mnuField1" << QStringList{}
                             << QStringList{u"Option1"_s, u"Option3"_s, u"Command1"_s,
                                            u"Command2"_s, u"Command3"_s};
    QTest::newRow("learn 2 opened")
        << "mnufield2" << QStringList{} << QStringList{u"Option3"_s, u"Command4"_s, u"Command2"_s};
    QTest::newRow("learn 2 page shown") << "mnufield2" << QStringList{u"Command4"_s, u"Command2"_s}
                                        << QStringList{u"Option1(0)"_s, u"Option2(0)"_s,
                                                       u"Option3"_s, u"Command4"_s, u"Command2"_s};
    QTest::newRow("self test opened")
        << "xself" << QStringList{} << QStringList{u"Option3"_s, u"Command1"_s, u"Command2"_s};
    QTest::newRow("self test question shown")
        << "xself" << QStringList{u"Command1"_s, u"Command2"_s}
        << QStringList{u"Option3"_s, u"Image2"_s, u"Option5(0)"_s, u"Command1"_s, u"Command2"_s};
    // A card's flag is a stop while it shows, for a screen reader to read it again.
    QTest::newRow("learn 1 card shown") << "mnuField1" << QStringList{u"Command1"_s, u"Command2"_s}
                                        << QStringList{u"Option1"_s,  u"Option3"_s,  u"Image2"_s,
                                                       u"Command1"_s, u"Command2"_s, u"Command3"_s};
    // OK has the focus from the start.
    QTest::newRow("about") << "mnuAbout" << QStringList{}
                           << QStringList{u"cmdSysInfo"_s, u"lblLink"_s, u"cmdOK"_s};
    QTest::newRow("help") << "mnuHelp1" << QStringList{} << QStringList{u"lblLink"_s};
}

void tst_keyboard::tabOrder() {
    QFETCH(QString, menuItem);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, order);

    open(menuItem);
    ui::ChildWindow *child = frame_->windows().activeChild();
    if (!child) // About has no menu of its own
        child = window(u"frmAbout"_s);
    QVERIFY(child);
    for (const QString &name : clicks)
        driver_->click(child->objectName(), name);
    if (!clicks.isEmpty())
        child->setFocus(); // as when the window has just opened

    // Twice round: Tab stays inside the window and comes back to its first control.
    QStringList forward;
    for (int i = 0; i < 2 * order.size(); ++i) {
        press(Qt::Key_Tab);
        QWidget *now = focused();
        QVERIFY(now);
        QVERIFY2(child->isAncestorOf(now), qPrintable(now->objectName() + u" is outside"_s));
        forward.append(now->objectName());
    }
    QCOMPARE(forward, order + order);

    // Shift+Tab goes the same way back.
    QStringList backward;
    for (int i = 0; i < order.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward.append(focused()->objectName());
    }
    QStringList reversed(order.crbegin(), order.crend());
    reversed.append(reversed.takeFirst()); // from the last control, the one before it first
    QCOMPARE(backward, reversed);
}

void tst_keyboard::aboutAccessKey_data() {
    QTest::addColumn<QString>("focusOn"); // the About control with the focus
    QTest::addColumn<bool>("learn1InFront");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("focus on OK") << "cmdOK" << false << QStringList{kUnavailable};
    QTest::newRow("focus on the link") << "lblLink" << false << QStringList{kUnavailable};
    // Behind another window the About window's button is out of reach.
    QTest::newRow("behind Learn 1") << "cmdOK" << true << QStringList{};
}

void tst_keyboard::aboutAccessKey() {
#ifdef _WIN32
    QSKIP("Windows may have the system-information tool");
#endif
    QFETCH(QString, focusOn);
    QFETCH(bool, learn1InFront);
    QFETCH(QStringList, messages);

    open(u"mnuAbout"_s);
    QCOMPARE(focused(), control(u"frmAbout"_s, u"cmdOK"_s));
    while (focused()->objectName() != focusOn)
        press(Qt::Key_Tab);
    if (learn1InFront)
        open(u"mnuField1"_s);

    auto *sysInfo = control<QAbstractButton>(u"frmAbout"_s, u"cmdSysInfo"_s);
    QWidget *target = focused();
    QVERIFY(target);
    const QStringList seen = driver_->run([&] {
        QTest::keyClick(target, Qt::Key_S, Qt::AltModifier);
        // An access key shows the button pressed for a moment before it clicks.
        QTRY_VERIFY(!sysInfo->isDown());
    });
    QCOMPARE(seen, messages);
    QVERIFY(window(u"frmAbout"_s)); // the message leaves the window open
}

void tst_keyboard::menuFromTheKeyboard() {
    // Alt puts the keyboard into the menu bar; Right goes from "Help" to "Learn 1".
    press(Qt::Key_Alt);
    QVERIFY(qobject_cast<QMenuBar *>(focused()));
    press(Qt::Key_Right);
    QCOMPARE(frame_->menuBar()->activeAction()->text(), u"Learn 1"_s);
    press(Qt::Key_Return);
    QVERIFY(window(u"Form2"_s));

    // The window's own menu stands alone in the bar: Alt, Enter chooses its "Exit".
    press(Qt::Key_Alt);
    QCOMPARE(frame_->menuBar()->activeAction()->objectName(), u"xForm2"_s);
    press(Qt::Key_Return);
    QTRY_VERIFY(!window(u"Form2"_s));
    QCOMPARE(frame_->menuBar()->actions().size(), 6);
}

void tst_keyboard::learn1WithoutMouse() {
    open(u"mnuField1"_s);
    auto *name = control<QLabel>(u"Form2"_s, u"Label1"_s);
    auto *flag = control<ui::ImageBox>(u"Form2"_s, u"Image2"_s);

    tabTo(u"Command1"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{kClickNext}); // Start, its message answered
    tabTo(u"Command2"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{}); // Next
    QCOMPARE(name->text(), u"Belize"_s);
    QVERIFY(name->isVisible());
    QVERIFY(flag->hasPicture());
    press(Qt::Key_Space);
    QCOMPARE(name->text(), u"Canada"_s);

    // "Hide Name" with an arrow key in the name-mode group, then Next again.
    tabTo(u"Option1"_s);
    press(Qt::Key_Down);
    QVERIFY(control<QRadioButton>(u"Form2"_s, u"Option2"_s)->isChecked());
    tabTo(u"Command2"_s);
    press(Qt::Key_Space);
    QCOMPARE(name->text(), u"Costa Rica"_s);
    QVERIFY(!name->isVisible());
    // and "Show Name" shows it.
    tabTo(u"Command3"_s);
    press(Qt::Key_Space);
    QVERIFY(name->isVisible());

    // Random order, chosen the same way.
    tabTo(u"Option3"_s);
    press(Qt::Key_Down);
    QVERIFY(control<QRadioButton>(u"Form2"_s, u"Option4"_s)->isChecked());
    const std::int16_t before = frame_->module().RandomIndex;
    tabTo(u"Command2"_s);
    press(Qt::Key_Space);
    QCOMPARE(frame_->module().RandomIndex, before + 1);
}

void tst_keyboard::learn2WithoutMouse() {
    open(u"mnufield2"_s);
    tabTo(u"Command4"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{kClickNext}); // Start
    press(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), u"Command2"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{}); // Next: the first page
    auto *image = control<QLabel>(u"Form1"_s, u"Image1(2)"_s);
    const QString country = image->property("tag").toString();
    QVERIFY(!country.isEmpty());

    // The third flag: Tab into the flag options, Down twice, Space to pick it.
    tabTo(u"Option1(0)"_s);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(focused()->objectName(), u"Option1(2)"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{});
    QCOMPARE(frame_->module().FlagPick, 2);

    // Its name: Tab into the names, Down until it has the focus, Space.
    press(Qt::Key_Tab);
    QCOMPARE(focused()->objectName(), u"Option2(0)"_s);
    for (int k = 0; k < 4 && qobject_cast<QAbstractButton *>(focused())->text() != country; ++k)
        press(Qt::Key_Down);
    auto *name = qobject_cast<QAbstractButton *>(focused());
    QCOMPARE(name->text(), country);
    QCOMPARE(press(Qt::Key_Space), QStringList{kCorect});

    auto *label = control<QLabel>(u"Form1"_s, u"Label1(2)"_s);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), country);
    QVERIFY(!name->isVisible());
    QVERIFY(!control(u"Form1"_s, u"Option1(2)"_s)->isVisible());
    // With the matched pair gone, Tab still reaches both groups: the first flag, then a
    // name, and the next pair is matched the same way.
    const QString first = control<QLabel>(u"Form1"_s, u"Image1(0)"_s)->property("tag").toString();
    tabTo(u"Option1(0)"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{});
    press(Qt::Key_Tab);
    QVERIFY(focused()->objectName().startsWith(u"Option2("_s));
    for (int k = 0; k < 4 && qobject_cast<QAbstractButton *>(focused())->text() != first; ++k)
        press(Qt::Key_Down);
    QCOMPARE(press(Qt::Key_Space), QStringList{kCorect});
    QCOMPARE(control<QLabel>(u"Form1"_s, u"Label1(0)"_s)->text(), first);
}

void tst_keyboard::selfTestWithoutMouse() {
    open(u"xself"_s);
    tabTo(u"Command1"_s);
    QCOMPARE(press(Qt::Key_Space), QStringList{kSelfTestPrompt}); // Start
    press(Qt::Key_Tab);
    QCOMPARE(press(Qt::Key_Space), QStringList{}); // Next: the first question
    const QString country = control<QLabel>(u"Form3"_s, u"Image2"_s)->property("tag").toString();
    QCOMPARE(country, u"Belize"_s);

    // Into the answers. Space answers the first; with an answer selected, Down selects
    // the next one and answers it at once, down to the right one.
    tabTo(u"Option5(0)"_s);
    auto current = [this] { return qobject_cast<QAbstractButton *>(focused()); };
    QStringList answers = press(Qt::Key_Space);
    int tried = 1;
    while (current()->text() != country && tried < 4) {
        answers += press(Qt::Key_Down);
        ++tried;
    }
    QCOMPARE(current()->text(), country);
    QVERIFY(current()->isChecked());
    QStringList expected(tried - 1, kTryAgain);
    expected.append(kCorrect);
    QCOMPARE(answers, expected);
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
