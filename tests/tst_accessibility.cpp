// Every window, opened through the frame and driven until its controls show, read the
// way a screen reader reads it: through QAccessible. Every visible control has a name,
// a caption is its control's name, a flag picture's name never tells the answer, and a
// message box is a dialog whose title and whole message can be read.
#include "app/MDIForm1.h"
#include "data/FlagDescriptions.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/WindowNames.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// What a screen reader would say for one visible control.
struct Spoken {
    QString object; // the widget's object name, to say which control failed
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
};

QString describe(const Spoken &s) {
    return QStringLiteral("%1 (role %2) named \"%3\"").arg(s.object).arg(int(s.role)).arg(s.name);
}

// The caption as the accessibility layer gives it: without the '&' of an access key.
QString withoutAccessKey(QString caption) {
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

// Walks the accessibility tree below `iface`, visible nodes only, and checks each
// control against what it shows. Problems are added to `problems`.
void walk(QAccessibleInterface *iface, QList<Spoken> &seen, QStringList &problems) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (!child || !child->isValid() || child->state().invisible)
            continue;
        auto *widget = qobject_cast<QWidget *>(child->object());
        const Spoken s{widget ? widget->objectName() : QString(), child->role(),
                       child->text(QAccessible::Name), child->text(QAccessible::Description)};
        seen.append(s);

        if (qobject_cast<QRadioButton *>(widget) && s.role != QAccessible::RadioButton)
            problems.append(describe(s) + QStringLiteral(": an option not announced as one"));
        if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // A caption is the name; an option without one needs a name of its own.
            if (s.name.trimmed().isEmpty())
                problems.append(describe(s) + QStringLiteral(": a button without a name"));
            else if (!button->text().isEmpty() && s.name != withoutAccessKey(button->text()))
                problems.append(describe(s) +
                                QStringLiteral(": its caption is \"%1\"").arg(button->text()));
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
            if (s.name != frame->title())
                problems.append(describe(s) +
                                QStringLiteral(": its caption is \"%1\"").arg(frame->title()));
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            const bool picture = !label->pixmap().isNull() || qobject_cast<ui::ImageBox *>(label);
            if (picture) {
                if (s.name.trimmed().isEmpty())
                    problems.append(describe(s) + QStringLiteral(": a picture without a name"));
            } else if (label->text().simplified() != s.name.simplified()) {
                // An empty label shows nothing and has nothing to say; one with text
                // is read by it, even when the text changes at run time.
                problems.append(describe(s) +
                                QStringLiteral(": its caption is \"%1\"").arg(label->text()));
            }
        } else if (child->role() == QAccessible::MenuItem || (widget && widget->isVisible())) {
            if (s.name.trimmed().isEmpty() && child->childCount() == 0)
                problems.append(describe(s) + QStringLiteral(": a control without a name"));
        }
        walk(child, seen, problems);
    }
}

// One message box as the accessibility layer showed it while it was up.
struct AnnouncedBox {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    QStringList texts; // every text of the box and of its children
};

void collectTexts(QAccessibleInterface *iface, QStringList &texts) {
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        if (const QString text = iface->text(t); !text.isEmpty())
            texts.append(text);
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface *child = iface->child(i))
            collectTexts(child, texts);
}

// A message box through QAccessible, read while it is up.
AnnouncedBox announced(QMessageBox *box) {
    AnnouncedBox seen;
    if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box)) {
        seen.role = iface->role();
        seen.name = iface->text(QAccessible::Name);
        seen.description = iface->text(QAccessible::Description);
        collectTexts(iface, seen.texts);
    }
    return seen;
}

} // namespace

class tst_accessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void everyControlIsNamed_data();
    void everyControlIsNamed();
    void learn2FlagOptions();
    void flagsAreDescribed_data();
    void flagsAreDescribed();
    void messageBoxesAreAnnounced_data();
    void messageBoxesAreAnnounced();

private:
    // Opens a window from the frame's menu, or does one step inside the open window:
    //   a control's object name clicks it, "match" pairs the first flag with its name.
    void run(const QString &menuItem, const QStringList &steps);
    ui::ChildWindow *activeWindow() const;

    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<MDIForm1> frame_;
    std::unique_ptr<testsupport::FrameDriver> driver_;
    QStringList countries_;
};

void tst_accessibility::init() {
    testsupport::hideSystemInformationTools();
    data_ = testsupport::copyOfData();
    frame_ = std::make_unique<MDIForm1>(std::make_unique<Module1>(data_->path()));
    driver_ = std::make_unique<testsupport::FrameDriver>(*frame_);
    frame_->resize(1280, 960);
    frame_->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
    // The country names, to make sure no flag picture is named after one.
    Module1 list(data_->path());
    QVERIFY(!list.ReadCountryList());
    countries_ = QStringList(list.CountryNames.begin(), list.CountryNames.begin() + 10);
}

void tst_accessibility::cleanup() {
    driver_.reset();
    frame_.reset();
    data_.reset();
}

ui::ChildWindow *tst_accessibility::activeWindow() const {
    if (ui::ChildWindow *child = frame_->windows().activeChild())
        return child;
    // Windows without a menu of their own (welcome, About) are not the menu's child.
    const QStringList open = frame_->windows().loadedNames();
    for (const QString &name : {ui::window::frmAbout, ui::window::frmWelcome})
        if (open.contains(name))
            return frame_->windows().find(name);
    return nullptr;
}

void tst_accessibility::run(const QString &menuItem, const QStringList &steps) {
    if (!menuItem.isEmpty())
        driver_->open(menuItem);
    for (const QString &step : steps) {
        ui::ChildWindow *window = activeWindow();
        QVERIFY(window);
        if (step == QStringLiteral("match")) {
            const QString country =
                ui::tag(driver_->control<QLabel>(window->objectName(), u"Image1(0)"_s));
            QString name;
            for (int k = 0; k < 4; ++k) {
                const QString option = ui::arrayName(u"Option2"_s, k);
                if (driver_->control<QRadioButton>(window->objectName(), option)->text() == country)
                    name = option;
            }
            QVERIFY2(!name.isEmpty(), qPrintable(country));
            QCOMPARE(driver_->click(window->objectName(), u"Option1(0)"_s), QStringList());
            QCOMPARE(driver_->click(window->objectName(), name),
                     QStringList{testsupport::text::kCorect});
            continue;
        }
        driver_->click(window->objectName(), step);
    }
}

void tst_accessibility::everyControlIsNamed_data() {
    QTest::addColumn<QString>("menuItem"); // empty: the frame as it starts
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");      // the window whose controls are read
    QTest::addColumn<QStringList>("mustSee"); // controls that must be among those read

    QTest::newRow("welcome") << QString() << QStringList{} << "frmWelcome"
                             << QStringList{u"Label3"_s, u"Picture1"_s, u"Label4"_s, u"Label1"_s};
    QTest::newRow("help") << "mnuHelp1" << QStringList{} << "frmHelp1"
                          << QStringList{u"Label3"_s, u"lblLink"_s, u"Label9"_s};
    QTest::newRow("about") << "mnuAbout" << QStringList{} << "frmAbout"
                           << QStringList{u"picIcon"_s,        u"lblTitle"_s,  u"lblVersion"_s,
                                          u"lblDescription"_s, u"lblLink"_s,   u"lblDisclaimer"_s,
                                          u"cmdOK"_s,          u"cmdSysInfo"_s};
    QTest::newRow("learn 1 opened")
        << "mnuField1" << QStringList{} << "Form2"
        << QStringList{u"Frame1"_s,   u"Option1"_s,  u"Option4"_s, u"Image2"_s,
                       u"Command1"_s, u"Command2"_s, u"Command3"_s};
    QTest::newRow("learn 1 card shown")
        << "mnuField1" << QStringList{u"Command1"_s, u"Command2"_s} << "Form2"
        << QStringList{u"Label1"_s, u"Image2"_s, u"Label2"_s};
    QTest::newRow("learn 1 card, name hidden")
        << "mnuField1" << QStringList{u"Command1"_s, u"Option2"_s, u"Command2"_s, u"Command2"_s}
        << "Form2" << QStringList{u"Image2"_s, u"Option2"_s};
    QTest::newRow("learn 2 opened")
        << "mnufield2" << QStringList{} << "Form1"
        << QStringList{u"Label2"_s, u"Frame3"_s, u"Option3"_s, u"Command4"_s};
    QTest::newRow("learn 2 page shown")
        << "mnufield2" << QStringList{u"Command4"_s, u"Command2"_s} << "Form1"
        << QStringList{u"Image1(0)"_s, u"Image1(3)"_s,  u"Option1(0)"_s, u"Option1(3)"_s,
                       u"Frame1"_s,    u"Option2(0)"_s, u"Option2(3)"_s};
    QTest::newRow("learn 2 pair matched")
        << "mnufield2" << QStringList{u"Command4"_s, u"Command2"_s, u"match"_s} << "Form1"
        << QStringList{u"Label1(0)"_s, u"Option1(1)"_s};
    QTest::newRow("learn 2 last page, random")
        << "mnufield2"
        << QStringList{u"Command4"_s, u"Option4"_s, u"Command2"_s, u"Command2"_s, u"Command2"_s}
        << "Form1" << QStringList{u"Image1(0)"_s, u"Option2(0)"_s};
    QTest::newRow("self test opened")
        << "xself" << QStringList{} << "Form3"
        << QStringList{u"Label1"_s, u"Frame2"_s, u"Command1"_s, u"Command2"_s};
    QTest::newRow("self test question shown")
        << "xself" << QStringList{u"Command1"_s, u"Command2"_s} << "Form3"
        << QStringList{u"Image2"_s, u"Option5(0)"_s, u"Option5(3)"_s};
}

void tst_accessibility::everyControlIsNamed() {
    QFETCH(QString, menuItem);
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    QFETCH(QStringList, mustSee);

    run(menuItem, steps);
    if (QTest::currentTestFailed())
        return;
    ui::ChildWindow *child = frame_->windows().find(window);
    QVERIFY(child);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
    QVERIFY(iface);

    QList<Spoken> seen;
    QStringList problems;
    walk(iface, seen, problems);
    // The frame's menu bar, which shows this window's own menu while it is in front.
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(frame_->menuBar());
    QVERIFY(menu);
    walk(menu, seen, problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // The walk reached the controls that this state of the window shows.
    QStringList objects;
    for (const Spoken &s : seen)
        objects.append(s.object);
    for (const QString &name : mustSee)
        QVERIFY2(objects.contains(name), qPrintable(name + QStringLiteral(" was not read")));

    // A flag picture is "Flag" and nothing in what it says gives the country away.
    for (const Spoken &s : seen) {
        if (s.role != QAccessible::Graphic && !s.object.startsWith(QStringLiteral("Image")))
            continue;
        if (s.object.startsWith(QStringLiteral("Image")))
            QCOMPARE(s.name, QStringLiteral("Flag"));
        for (const QString &country : countries_)
            QVERIFY2(!s.name.contains(country, Qt::CaseInsensitive) &&
                         !s.description.contains(country, Qt::CaseInsensitive),
                     qPrintable(describe(s) + QStringLiteral(" tells ") + country));
    }
}

void tst_accessibility::learn2FlagOptions() {
    // The flag options have empty captions; each is named for its place, top down.
    run(QStringLiteral("mnufield2"), {QStringLiteral("Command4"), QStringLiteral("Command2")});
    ui::ChildWindow *window = frame_->windows().find(ui::window::Form1);
    QVERIFY(window);
    for (int i = 0; i < 4; ++i) {
        auto *option = window->findChild<QRadioButton *>(QStringLiteral("Option1(%1)").arg(i));
        QVERIFY(option->isVisible());
        QVERIFY(option->text().isEmpty());
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(option);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Pick flag %1").arg(i + 1));
    }
}

void tst_accessibility::flagsAreDescribed_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("learn 1") << "mnuField1"
                             << "Command1" << QStringList{u"Image2"_s};
    QTest::newRow("learn 2") << "mnufield2"
                             << "Command4"
                             << QStringList{u"Image1(0)"_s, u"Image1(1)"_s, u"Image1(2)"_s,
                                            u"Image1(3)"_s};
    QTest::newRow("self test") << "xself"
                               << "Command1" << QStringList{u"Image2"_s};
}

// Each flag shown is described in words, to a screen reader after the name "Flag" and
// to the eye as a tooltip; the description follows the flag, and without the
// descriptions file a flag simply has none. (That a screen reader hears of each change
// is checked over the real accessibility bus, by the screen-reader walk.)
void tst_accessibility::flagsAreDescribed() {
    QFETCH(QString, menuItem);
    QFETCH(QString, start);
    QFETCH(QStringList, boxes);
    const FlagDescriptions descriptions = ReadFlagDescriptionsFile(data_->path());
    QCOMPARE(descriptions.size(), 10);

    // The country whose flag a box shows: its tag, or in Learn 1 the name label.
    const auto countryOf = [this](ui::ImageBox *box) {
        const QString tag = ui::tag(box);
        return !tag.isEmpty() ? tag : activeWindow()->findChild<QLabel *>(u"Label1"_s)->text();
    };
    QStringList seen; // the descriptions read, box by box
    const auto check = [&](bool described) {
        seen.clear();
        for (const QString &name : boxes) {
            auto *box = activeWindow()->findChild<ui::ImageBox *>(name);
            QVERIFY2(box && box->hasPicture(), qPrintable(name));
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(iface->text(QAccessible::Name), u"Flag"_s);
            const QString expected = described ? descriptions.value(countryOf(box)) : QString();
            QVERIFY(!described || !expected.isEmpty());
            QCOMPARE(iface->text(QAccessible::Description), expected);
            QCOMPARE(box->toolTip().isEmpty(), !described);
            QVERIFY(box->toolTip().contains(expected.toHtmlEscaped()));
            seen.append(expected);
        }
    };

    run(menuItem, {start, u"Command2"_s});
    check(true);
    if (QTest::currentTestFailed())
        return;
    const QStringList first = seen;
    run(QString(), {u"Command2"_s});
    check(true);
    QVERIFY(seen != first);

    // Start takes the flag away, and its description with it.
    run(QString(), {start});
    for (const QString &name : boxes) {
        auto *box = activeWindow()->findChild<ui::ImageBox *>(name);
        if (box->isVisible()) {
            QVERIFY(!box->hasPicture());
            QVERIFY(box->accessibleDescription().isEmpty());
            QVERIFY(box->toolTip().isEmpty());
        }
    }

    // No descriptions file when the window opens (it reads the file with the list): the
    // flags come as before, without descriptions.
    QVERIFY(QFile::remove(QDir(data_->path()).filePath(QLatin1StringView(kFlagDescriptionsFile))));
    frame_->windows().unload(activeWindow()->objectName());
    run(menuItem, {start, u"Command2"_s});
    check(false);
}

void tst_accessibility::messageBoxesAreAnnounced_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    using namespace testsupport::text;
    QTest::newRow("learn 1 start") << "mnuField1"
                                   << "Command1" << kClickNext;
    QTest::newRow("learn 2 start") << "mnufield2"
                                   << "Command4" << kClickNext;
    QTest::newRow("self test start") << "xself"
                                     << "Command1" << kSelfTestPrompt;
    QTest::newRow("about, no system information") << "mnuAbout"
                                                  << "cmdSysInfo" << kUnavailable;
}

void tst_accessibility::messageBoxesAreAnnounced() {
    QFETCH(QString, menuItem);
    QFETCH(QString, button);
    QFETCH(QString, message);

#ifdef _WIN32
    if (button == QStringLiteral("cmdSysInfo"))
        QSKIP("Windows may have the system-information tool");
#endif
    run(menuItem, {});
    ui::ChildWindow *window = activeWindow();
    QVERIFY(window);
    QList<AnnouncedBox> boxes;
    driver_->click(window->objectName(), button,
                   [&boxes](QMessageBox *box) { boxes.append(announced(box)); });
    QCOMPARE(boxes.size(), 1);
    const AnnouncedBox &box = boxes[0];
    QVERIFY2(box.role == QAccessible::Dialog || box.role == QAccessible::AlertMessage,
             qPrintable(QString::number(int(box.role))));
    QCOMPARE(box.name, QStringLiteral("Vexora"));
    // The message itself, whole, and the OK button are there to be read.
    QVERIFY2(box.texts.contains(message), qPrintable(box.texts.join(QStringLiteral(" | "))));
    QVERIFY(box.texts.contains(QStringLiteral("OK")));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // And as the box's own description, which Orca 48 reads where it leaves out a
    // short text among the box's labels.
    QCOMPARE(box.description, message);
#else
    // Orca 43 reads the labels, and would read a description of the same text again.
    QVERIFY(box.description.isEmpty());
#endif
}

QTEST_MAIN(tst_accessibility)
#include "tst_accessibility.moc"
