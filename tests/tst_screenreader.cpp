// What a screen reader is told while the exercises are done from the keyboard: every
// accessibility event is recorded, as a screen reader's bridge would receive it. A screen
// reader speaks the last object it was told has the focus, so that must be the control
// that really has it; after Next the focus goes where the new flag is described; a flag
// option of Learn 2 and Learn 1's hidden card carry the flag's description, and no name
// is told before the learner has answered.
#include "app/MDIForm1.h"
#include "data/FlagDescriptions.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace {

struct Told {
    QPointer<QObject> object;
    QString name; // the object's name when it was told, to say which one failed
    QAccessible::Event type = QAccessible::InvalidEvent;
    QString text; // an announcement's message
};

QList<Told> &told() {
    static QList<Told> events;
    return events;
}

void record(QAccessibleEvent *event) {
    Told t{event->object(),
           event->object() ? event->object()->objectName() : QString(),
           event->type(),
           {}};
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        t.text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    told().append(t);
}

// The objects told to have the focus, in order.
QStringList focusTold() {
    QStringList names;
    for (const Told &t : told())
        if (t.type == QAccessible::Focus)
            names.append(t.name.isEmpty() && t.object
                             ? QString::fromLatin1(t.object->metaObject()->className())
                             : t.name);
    return names;
}

QObject *lastFocusTold() {
    for (auto it = told().crbegin(); it != told().crend(); ++it)
        if (it->type == QAccessible::Focus)
            return it->object;
    return nullptr;
}

// The widgets that receive the keyboard focus, in order, whether or not the
// accessibility layer is told.
class FocusInRecorder : public QObject {
public:
    QList<QPointer<QWidget>> received;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::FocusIn)
            if (auto *w = qobject_cast<QWidget *>(watched))
                received.append(w);
        return QObject::eventFilter(watched, event);
    }
};

// The controls that were hidden while they held their window's focus.
class HiddenWithFocus : public QObject {
public:
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Hide)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->window()->focusWidget() == w)
                names.append(w->objectName());
        return QObject::eventFilter(watched, event);
    }
};

// Everything a screen reader can read of one object.
QString spoken(QObject *object) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) + u" | "_s + iface->text(QAccessible::Description)
                 : QString();
}

} // namespace

class tst_screenreader : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void tabAroundTellsTheControl_data();
    void tabAroundTellsTheControl();
    void nextBringsTheFocusToTheFlag_data();
    void nextBringsTheFocusToTheFlag();
    void learn2FlagOptionsAreDescribed();
    void learn1HiddenNameIsToldOnlyWhenShown();
    void learn2MatchGoesStraightToTheNextFlag();

private:
    QWidget *focused();
    QStringList press(Qt::Key key);
    void focusOn(const QString &window, const QString &name);
    ui::ChildWindow *window(const QString &name) { return driver_->window(name); }
    template <typename T = QWidget> T *control(const QString &window, const QString &name) {
        return driver_->control<T>(window, name);
    }

    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<MDIForm1> frame_;
    std::unique_ptr<testsupport::FrameDriver> driver_;
    FlagDescriptions descriptions_;
    QStringList countries_;
};

void tst_screenreader::initTestCase() {
    // As when a screen reader is running: the program is told it is being read.
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    QAccessible::installUpdateHandler(record);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_screenreader::cleanupTestCase() {
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

void tst_screenreader::init() {
    testsupport::hideSystemInformationTools();
    data_ = testsupport::copyOfData();
    descriptions_ = ReadFlagDescriptionsFile(data_->path());
    QCOMPARE(descriptions_.size(), 10);
    Module1 list(data_->path());
    QVERIFY(!list.ReadCountryList());
    countries_ = QStringList(list.CountryNames.begin(), list.CountryNames.begin() + 10);
    frame_ = std::make_unique<MDIForm1>(std::make_unique<Module1>(data_->path()));
    driver_ = std::make_unique<testsupport::FrameDriver>(*frame_, testsupport::Answer::PressEnter);
    frame_->resize(1280, 960);
    frame_->show();
    frame_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame_.get()));
    told().clear();
}

void tst_screenreader::cleanup() {
    driver_.reset();
    frame_.reset();
    data_.reset();
    told().clear();
}

QWidget *tst_screenreader::focused() {
    // A message box that closes leaves the offscreen frame inactive; a desktop's window
    // manager gives the activation back, and the focus returns where it was.
    if (QApplication::activeWindow() != frame_.get()) {
        frame_->activateWindow();
        if (!QTest::qWaitForWindowActive(frame_.get()))
            return nullptr;
    }
    return QApplication::focusWidget();
}

QStringList tst_screenreader::press(Qt::Key key) {
    QWidget *target = focused();
    if (!target)
        target = frame_.get();
    return driver_->run([&] { QTest::keyClick(target, key); });
}

void tst_screenreader::focusOn(const QString &window, const QString &name) {
    QWidget *w = control(window, name);
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(focused() == w);
}

void tst_screenreader::tabAroundTellsTheControl_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("from"); // the last Tab stop of the window
    QTest::addColumn<QString>("to");   // where Tab goes round to

    QTest::newRow("learn 1") << "mnuField1"
                             << "Form2" << QStringList{} << "Command3"
                             << "Option1";
    QTest::newRow("learn 2") << "mnufield2"
                             << "Form1" << QStringList{u"Command4"_s, u"Command2"_s} << "Command2"
                             << "Option1(0)";
    QTest::newRow("self test") << "xself"
                               << "Form3" << QStringList{u"Command1"_s, u"Command2"_s} << "Command2"
                               << "Option3";
    QTest::newRow("about") << "mnuAbout"
                           << "frmAbout" << QStringList{} << "lblLink"
                           << "cmdOK";
}

// Tab from a window's last stop goes round to its first, and a screen reader is told
// so last: nothing after it tells of the window itself (Qt passes the focus through the
// sub-window, which then reports itself after the control it handed the focus on to).
void tst_screenreader::tabAroundTellsTheControl() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QStringList, clicks);
    QFETCH(QString, from);
    QFETCH(QString, to);

    driver_->open(menuItem);
    for (const QString &name : clicks)
        driver_->click(window, name);
    focusOn(window, from);
    if (QTest::currentTestFailed())
        return;
    told().clear();
    FocusInRecorder focusIn;
    qApp->installEventFilter(&focusIn);
    press(Qt::Key_Tab);
    qApp->removeEventFilter(&focusIn);
    QWidget *now = focused();
    QVERIFY(now);
    QCOMPARE(now->objectName(), to);
    // The control is the only one to receive the focus: no sub-window on the way, which
    // would hand it on and be reported after it.
    QCOMPARE(focusIn.received.size(), 1);
    QCOMPARE(focusIn.received[0].data(), now);
    QVERIFY2(lastFocusTold() == now, qPrintable(focusTold().join(u", "_s)));
    // The shift back goes the other way, as plainly.
    told().clear();
    press(Qt::Key_Backtab);
    QCOMPARE(focused()->objectName(), from);
    QVERIFY2(lastFocusTold() == focused(), qPrintable(focusTold().join(u", "_s)));
}

void tst_screenreader::nextBringsTheFocusToTheFlag_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("focus"); // where the focus goes after Next
    QTest::addColumn<QString>("flag");  // the picture that control describes

    QTest::newRow("learn 1") << "mnuField1"
                             << "Form2"
                             << "Command1"
                             << "Image2"
                             << "Image2";
    QTest::newRow("learn 2") << "mnufield2"
                             << "Form1"
                             << "Command4"
                             << "Option1(0)"
                             << "Image1(0)";
    QTest::newRow("self test") << "xself"
                               << "Form3"
                               << "Command1"
                               << "Image2"
                               << "Image2";
}

// Next by the keyboard: the focus leaves Next for the control that describes the new
// flag, the screen reader is told of that control last, and what it reads there is the
// flag's description, never a country's name.
void tst_screenreader::nextBringsTheFocusToTheFlag() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(QString, focus);
    QFETCH(QString, flag);

    driver_->open(menuItem);
    driver_->click(window, start);
    QStringList seen;
    for (int page = 0; page < 3; ++page) {
        focusOn(window, u"Command2"_s);
        if (QTest::currentTestFailed())
            return;
        told().clear();
        QCOMPARE(press(Qt::Key_Space), QStringList());
        QWidget *now = focused();
        QVERIFY(now);
        QCOMPARE(now->objectName(), focus);
        QVERIFY2(lastFocusTold() == now, qPrintable(focusTold().join(u", "_s)));

        auto *picture = control<ui::ImageBox>(window, flag);
        const QString country = ui::tag(picture).isEmpty()
                                    ? control<QLabel>(window, u"Label1"_s)->text()
                                    : ui::tag(picture);
        const QString description = descriptions_.value(country);
        QVERIFY(!description.isEmpty());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(now);
        QCOMPARE(iface->text(QAccessible::Description), description);
        for (const QString &name : countries_)
            QVERIFY2(!spoken(now).contains(name), qPrintable(spoken(now)));
        seen.append(description);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Qt can, the change is announced too, in words that give nothing away.
        QStringList announced;
        for (const Told &t : told())
            if (t.type == QAccessible::Announcement)
                announced.append(t.text);
        QCOMPARE(announced.size(), 1);
        // Learn 1 with "Show Name" shows the name, and announces it with the card.
        auto *label = window == u"Form2"_s ? control<QLabel>(window, u"Label1"_s) : nullptr;
        const QString shown = label && label->isVisible() ? label->text() : QString();
        for (const QString &name : countries_)
            QVERIFY2(name == shown || !announced[0].contains(name), qPrintable(announced[0]));
#endif
    }
    QCOMPARE(seen.size(), 3);
    QVERIFY(seen[0] != seen[1]);
}

// Each flag option of Learn 2 reads as "Pick flag n" with the description of the flag
// beside it; the name comes only with the matched pair's label.
void tst_screenreader::learn2FlagOptionsAreDescribed() {
    driver_->open(u"mnufield2"_s);
    driver_->click(u"Form1"_s, u"Command4"_s);
    for (int page = 0; page < 3; ++page) {
        driver_->click(u"Form1"_s, u"Command2"_s);
        for (int i = 0; i < 4; ++i) {
            auto *option = control<QRadioButton>(u"Form1"_s, ui::arrayName(u"Option1"_s, i));
            const QString country = ui::tag(control(u"Form1"_s, ui::arrayName(u"Image1"_s, i)));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(option);
            QCOMPARE(iface->text(QAccessible::Name), u"Pick flag %1"_s.arg(i + 1));
            QCOMPARE(iface->text(QAccessible::Description), descriptions_.value(country));
            // The picture's tooltip is the flag's; the option shows none of its own.
            QVERIFY(option->toolTip().isEmpty());
        }
    }
}

// Learn 1 in "Hide Name": the card is heard by its flag's description, and its name is
// told only once "Show Name" is pressed: the focus goes to the name.
void tst_screenreader::learn1HiddenNameIsToldOnlyWhenShown() {
    driver_->open(u"mnuField1"_s);
    driver_->click(u"Form2"_s, u"Command1"_s);
    driver_->click(u"Form2"_s, u"Option2"_s); // Hide Name
    auto *name = control<QLabel>(u"Form2"_s, u"Label1"_s);
    for (int card = 0; card < 2; ++card) {
        focusOn(u"Form2"_s, u"Command2"_s);
        if (QTest::currentTestFailed())
            return;
        told().clear();
        press(Qt::Key_Space);
        QVERIFY(!name->isVisible());
        QCOMPARE(focused()->objectName(), u"Image2"_s);
        // Nothing told so far names the country.
        for (const Told &t : told())
            if (auto *w = qobject_cast<QWidget *>(t.object.data()); w && w->isVisible())
                QVERIFY2(!spoken(w).contains(name->text()), qPrintable(t.name));

        focusOn(u"Form2"_s, u"Command3"_s);
        if (QTest::currentTestFailed())
            return;
        told().clear();
        press(Qt::Key_Space);
        QVERIFY(name->isVisible());
        QCOMPARE(focused(), name);
        QVERIFY2(lastFocusTold() == name, qPrintable(focusTold().join(u", "_s)));
        QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name),
                 name->text());
    }
}

// After "Corect" the focus goes on to the next flag to match (Next after the last pair)
// before the matched pair hides: a control that hides with the focus on it hands the
// focus down the Tab order, and the screen reader would speak that control first. (On
// the offscreen platform the frame is not active again yet when the box's answer runs,
// so Qt moves nothing; what is checked is where the focus is as each control hides.)
void tst_screenreader::learn2MatchGoesStraightToTheNextFlag() {
    driver_->open(u"mnufield2"_s);
    driver_->click(u"Form1"_s, u"Command4"_s);
    driver_->click(u"Form1"_s, u"Command2"_s);
    HiddenWithFocus hidden;
    for (int k = 0; k < 4; ++k) {
        control(u"Form1"_s, ui::arrayName(u"Option1"_s, k))->installEventFilter(&hidden);
        control(u"Form1"_s, ui::arrayName(u"Option2"_s, k))->installEventFilter(&hidden);
    }
    for (int pair = 0; pair < 4; ++pair) {
        const QString flag = ui::arrayName(u"Option1"_s, pair);
        const QString country = ui::tag(control(u"Form1"_s, ui::arrayName(u"Image1"_s, pair)));
        QString name;
        for (int k = 0; k < 4; ++k)
            if (control<QRadioButton>(u"Form1"_s, ui::arrayName(u"Option2"_s, k))->text() ==
                country)
                name = ui::arrayName(u"Option2"_s, k);
        QVERIFY2(!name.isEmpty(), qPrintable(country));
        focusOn(u"Form1"_s, flag);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(press(Qt::Key_Space), QStringList());
        focusOn(u"Form1"_s, name);
        if (QTest::currentTestFailed())
            return;
        told().clear();
        QCOMPARE(press(Qt::Key_Space), QStringList{testsupport::text::kCorect});
        const QString next = pair < 3 ? ui::arrayName(u"Option1"_s, pair + 1) : u"Command2"_s;
        QCOMPARE(focused()->objectName(), next);
        QVERIFY2(lastFocusTold() == focused(), qPrintable(focusTold().join(u", "_s)));
        QVERIFY2(hidden.names.isEmpty(), qPrintable(hidden.names.join(u", "_s)));
    }
}

QTEST_MAIN(tst_screenreader)
#include "tst_screenreader.moc"
