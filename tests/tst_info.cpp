// The About and Help windows: their texts, the link labels, OK by key, and the
// system-information launcher: over a fake registry and a fake launcher, and over the
// real PATH and launcher with fake programs and a real one.
#include "app/MDIForm1.h"
#include "framedriver.h"
#include "info/Maker.h"
#include "info/frmAbout.h"
#include "info/frmHelp1.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/LinkLabel.h"
#include "ui/Twips.h"
#include "ui/WindowNames.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <signal.h>
#endif

namespace {

using testsupport::menuCaptions;
using testsupport::ScopedEnvironment;
using testsupport::text::kUnavailable;
const QString kPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kFakeBin = QStringLiteral("/usr/bin/");

struct StoredValue {
    std::uint32_t type = info::kRegSz;
    QByteArray bytes;
};

// Behaves as the registry does with a caller's buffer: a value that needs more room
// than the buffer fails; one that fits is copied into it.
class FakeRegistry : public info::Registry {
public:
    struct Call {
        std::uint32_t root;
        QString key;
        QString value;
        std::uint32_t mask;
        int bufferSize;
    };

    QHash<QString, StoredValue> values; // by "key|value name"
    QList<Call> calls;

    info::RegistryValue read(std::uint32_t root, const QString &keyName, const QString &valueName,
                             std::uint32_t accessMask, int bufferSize) override {
        calls.append({root, keyName, valueName, accessMask, bufferSize});
        const auto found = values.constFind(keyName + QLatin1Char('|') + valueName);
        if (found == values.cend())
            return {info::kErrorFileNotFound, 0, {}};
        if (found->bytes.size() > bufferSize)
            return {info::kErrorMoreData, found->type, {}};
        return {info::kErrorSuccess, found->type, found->bytes};
    }
};

// Starts only programs whose files are in the fake file system.
class FakeLauncher : public info::Launcher {
public:
    explicit FakeLauncher(const QSet<QString> &files)
        : files_(files) {}
    QStringList started;
    QList<QStringList> arguments;
    std::optional<qint64> start(const QString &program, const QStringList &args) override {
        started.append(program);
        arguments.append(args);
        return files_.contains(program) ? std::optional<qint64>(4242) : std::nullopt;
    }

private:
    const QSet<QString> &files_;
};

// The system's launcher, with what it started written down.
class RecordingLauncher : public info::Launcher {
public:
    QStringList started;
    QList<qint64> pids;
    std::optional<qint64> start(const QString &program, const QStringList &args) override {
        started.append(program);
        const std::optional<qint64> pid = info::systemLauncher().start(program, args);
        if (pid)
            pids.append(*pid);
        return pid;
    }
};

#ifdef Q_OS_UNIX
// A program named `name` in `folder` that writes how it was started, its name and then
// its arguments one a line, into folder/started.txt. A broken one names an interpreter
// that does not exist, so that it cannot be started.
void writeProgram(const QString &folder, const QString &name, bool broken) {
    const QByteArray record = QDir(folder).filePath(QStringLiteral("started.txt")).toLocal8Bit();
    QByteArray script = broken ? "#!/nonexistent/interpreter\n" : "#!/bin/sh\n";
    // Written aside and moved into place, so the test never reads half a record.
    script += "printf '%s\\n' \"${0##*/}\" \"$@\" > '" + record + ".part' && /bin/mv '" + record +
              ".part' '" + record + "'\n";
    const QString path = QDir(folder).filePath(name);
    testsupport::writeFile(path, script);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
#endif

#ifdef Q_OS_LINUX
// Whether `pid` is a running HardInfo; a process that has ended, or one that took the
// number over since, is not.
bool hardInfoRunning(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray fields = stat.readAll();
    return fields.contains("(hardinfo) ") && !fields.contains(") Z ");
}
#endif

class FakeOpener : public ui::DesktopOpener {
public:
    QStringList opened;
    void open(const QString &address) override { opened.append(address); }
};

QByteArray text(const QByteArray &chars) {
    return chars + '\0';
}

QByteArray dword(quint32 number) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

int openCount(MDIForm1 &frame, const QString &name) {
    int count = 0;
    for (QMdiSubWindow *sub : frame.area()->subWindowList())
        if (sub->isVisible() && sub->widget()->objectName() == name)
            ++count;
    return count;
}

} // namespace

Q_DECLARE_METATYPE(StoredValue)
Q_DECLARE_METATYPE(std::optional<StoredValue>)

class tst_info : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aboutShowsItsTexts();
    void aboutChosenTwice();
    void okKeys_data();
    void okKeys();
    void aboutLink();

    void sysInfo_data();
    void sysInfo();
    void desktopTools_data();
    void desktopTools();
    void realDesktopTool();

    void helpWindow();
    void helpLinkAndExit();

private:
    // The frame with the fakes for the outside world, or with `services` and the fake
    // opener.
    std::unique_ptr<MDIForm1> makeFrame();
    std::unique_ptr<MDIForm1> makeFrame(const info::SysInfoServices &services);
    ui::ChildWindow *openAbout(MDIForm1 &frame);

    FakeRegistry registry_;
    QSet<QString> files_;
    std::unique_ptr<FakeLauncher> launcher_;
    std::shared_ptr<FakeOpener> opener_ = std::make_shared<FakeOpener>();
};

void tst_info::init() {
    registry_ = {};
    files_.clear();
    launcher_ = std::make_unique<FakeLauncher>(files_);
    opener_->opened.clear();
}

void tst_info::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

std::unique_ptr<MDIForm1> tst_info::makeFrame() {
    return makeFrame({.registry = &registry_,
                      .launcher = launcher_.get(),
                      .fileExists = [this](const QString &path) { return files_.contains(path); },
                      // The fake PATH is one folder of the fake disk.
                      .findProgram =
                          [this](const QString &name) {
                              const QString path = kFakeBin + name;
                              return files_.contains(path) ? path : QString();
                          },
                      .currentDesktops = [] { return QStringList(); }});
}

std::unique_ptr<MDIForm1> tst_info::makeFrame(const info::SysInfoServices &services) {
    auto frame =
        std::make_unique<MDIForm1>(nullptr, FrameServices{.sysInfo = services, .opener = opener_});
    frame->resize(1024, 768);
    frame->show();
    frame->activateWindow();
    return frame;
}

ui::ChildWindow *tst_info::openAbout(MDIForm1 &frame) {
    frame.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    return frame.windows().find(ui::window::frmAbout);
}

void tst_info::aboutShowsItsTexts() {
    // The frame's own registration, with the system's services.
    MDIForm1 frame;
    frame.show();
    ui::ChildWindow *about = openAbout(frame);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), testsupport::text::kAboutCaption);
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
             testsupport::text::kAppTitle);
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             testsupport::text::kVersionLine);

    const QString description =
        about->findChild<QLabel *>(QStringLiteral("lblDescription"))->text();
    const QStringList lines = description.split(QStringLiteral("\r\n"));
    QCOMPARE(lines,
             (QStringList{maker::copyrightLine(), QString(), testsupport::text::kAboutCompany,
                          maker::streetLine(), maker::cityLine()}));
    for (const QString &line : lines) // no line break other than CR LF
        QVERIFY(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));

    QVERIFY(!about->findChild<QLabel *>(QStringLiteral("lblDisclaimer"))->text().isEmpty());
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("picIcon"))->pixmap().size(), QSize(83, 71));

    // Its own fixed size, no window buttons, and the welcome window is gone.
    QMdiSubWindow *sub = frame.windows().subWindow(ui::window::frmAbout);
    QVERIFY(!sub->isMaximized());
    QCOMPARE(about->size(), ui::twipsSize(5865, 4125));
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QVERIFY(!(sub->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QVERIFY(!sub->close()); // the user cannot close it but with OK
    QVERIFY(!frame.windows().find(ui::window::frmWelcome));

    auto *link = about->findChild<ui::LinkLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->text(), maker::homePage());
    QCOMPARE(link->pos(), ui::twipsPoint(1560, 2400));
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().family(), about->font().family());
    QCOMPARE(link->font().pointSizeF(), about->font().pointSizeF());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    auto *sysInfo = about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    QCOMPARE(sysInfo->text(), testsupport::text::kSysInfoButton);
    QCOMPARE(sysInfo->shortcut(), QKeySequence(QStringLiteral("Alt+S")));

    QCOMPARE(testsupport::clippedCaptions(about), QStringList{});
}

void tst_info::aboutChosenTwice() {
    MDIForm1 frame;
    frame.show();
    QVERIFY(openAbout(frame));
    QLabel *version = frame.findChild<QLabel *>(QStringLiteral("lblVersion"));
    version->setText(QStringLiteral("changed"));
    QVERIFY(openAbout(frame));
    QCOMPARE(openCount(frame, ui::window::frmAbout), 1);
    QCOMPARE(version->text(), QStringLiteral("changed")); // its Load did not run again
    QVERIFY(!frame.windows().find(ui::window::frmWelcome));

    QTest::mouseClick(frame.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!frame.windows().find(ui::window::frmAbout));
    QMdiSubWindow *welcome = frame.windows().subWindow(ui::window::frmWelcome);
    QVERIFY(welcome);
    QVERIFY(welcome->isMaximized());
    QCOMPARE(frame.area()->subWindowList().size(), 1);
}

void tst_info::okKeys_data() {
    QTest::addColumn<QString>("target"); // the control the key goes to
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<bool>("closes");

    QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << false << true;
    QTest::newRow("Enter on the window") << "frmAbout" << int(Qt::Key_Return) << false << true;
    QTest::newRow("keypad Enter on the window") << "frmAbout" << int(Qt::Key_Enter) << true << true;
    QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Esc on the window") << "frmAbout" << int(Qt::Key_Escape) << false << true;
    QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << false << true;
    // A focused button takes Enter itself: here System Info runs and tells its message.
    QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false << false;
    QTest::newRow("another key") << "frmAbout" << int(Qt::Key_A) << false << false;
}

void tst_info::okKeys() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(bool, keypad);
    QFETCH(bool, closes);

    auto frame = makeFrame();
    ui::ChildWindow *about = openAbout(*frame);
    QVERIFY(about);
    // OK has the focus when the window opens, so Enter and Esc reach it first.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton *>(QStringLiteral("cmdOK")));

    QWidget *receiver = target == about->objectName() ? about : about->findChild<QWidget *>(target);
    QVERIFY(receiver);
    const QStringList boxes = testsupport::answerMessageBoxes([&] {
        QTest::keyClick(receiver, Qt::Key(key), keypad ? Qt::KeypadModifier : Qt::NoModifier);
    });
    QCOMPARE(!frame->windows().find(ui::window::frmAbout), closes);
    QCOMPARE(bool(frame->windows().find(ui::window::frmWelcome)), closes);
    const bool sysInfoRan = target == QStringLiteral("cmdSysInfo") && key == Qt::Key_Return;
    QCOMPARE(boxes, sysInfoRan ? QStringList{kUnavailable} : QStringList{});
}

void tst_info::aboutLink() {
    auto frame = makeFrame();
    ui::ChildWindow *about = openAbout(*frame);
    auto *link = about->findChild<ui::LinkLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(about->findChild<QLabel *>(QStringLiteral("lblDescription")), Qt::LeftButton);
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(opener_->opened.isEmpty()); // a click elsewhere opens nothing

    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(opener_->opened, QStringList{maker::homePage()});
    QTest::keyClick(link, Qt::Key_Space); // and from the keyboard
    QCOMPARE(opener_->opened, (QStringList{maker::homePage(), maker::homePage()}));

    // A screen reader is told of a link named by its address, and its action opens it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(link);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Link);
    QCOMPARE(iface->text(QAccessible::Name), maker::homePage());
    QVERIFY(iface->state().focusable);
    QAccessibleActionInterface *actions = iface->actionInterface();
    QVERIFY(actions);
    QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener_->opened, QStringList(3, maker::homePage()));
    QVERIFY(frame->windows().find(ui::window::frmAbout)); // the window stays
}

void tst_info::sysInfo_data() {
    QTest::addColumn<std::optional<StoredValue>>("path");   // "PATH" under the MSINFO key
    QTest::addColumn<std::optional<StoredValue>>("folder"); // "MSINFO" under the location key
    QTest::addColumn<QStringList>("files");                 // what exists on the fake disk
    QTest::addColumn<QStringList>("started");               // paths handed to the launcher
    QTest::addColumn<int>("lookups");
    QTest::addColumn<bool>("message");

    const QString tool = QStringLiteral("C:\\Program Files\\Common Files\\MSINFO\\MSINFO32.EXE");
    const QByteArray toolBytes = tool.toLatin1();
    const StoredValue pathValue{info::kRegSz, text(toolBytes)};
    const StoredValue folderValue{info::kRegSz, text("C:\\Tools\\MSINFO")};
    const QString folderTool = QStringLiteral("C:\\Tools\\MSINFO\\MSINFO32.EXE");

    const QString desktopTool = kFakeBin + QStringLiteral("hardinfo");
    const std::optional<StoredValue> none;

    // A tool the registry names comes before the desktop's own.
    QTest::newRow("PATH present") << std::optional(pathValue) << std::optional(folderValue)
                                  << QStringList{tool, desktopTool} << QStringList{tool} << 1
                                  << false;
    QTest::newRow("PATH present, its file missing")
        << std::optional(pathValue) << none << QStringList{} << QStringList{tool} << 1 << true;
    QTest::newRow("PATH cut at its first zero byte")
        << std::optional(StoredValue{info::kRegSz, text(toolBytes) + "rest" + '\0'}) << none
        << QStringList{tool} << QStringList{tool} << 1 << false;
    QTest::newRow("no PATH, MSINFO folder with the tool")
        << none << std::optional(folderValue) << QStringList{folderTool} << QStringList{folderTool}
        << 2 << false;
    QTest::newRow("no PATH, MSINFO folder without the tool")
        << none << std::optional(folderValue) << QStringList{desktopTool} << QStringList{} << 2
        << true;
    // What every desktop but Windows gives.
    QTest::newRow("neither value, a desktop tool on PATH")
        << none << none << QStringList{desktopTool} << QStringList{desktopTool} << 2 << false;
    QTest::newRow("neither value, no desktop tool")
        << none << none << QStringList{folderTool} << QStringList{} << 2 << true;

    // The buffer holds 1024 bytes: a text of 1023 characters and its zero byte fits.
    const QByteArray longest(1023, 'x');
    QTest::newRow("PATH of 1024 bytes with its zero")
        << std::optional(StoredValue{info::kRegSz, text(longest)}) << none
        << QStringList{QString::fromLatin1(longest)} << QStringList{QString::fromLatin1(longest)}
        << 1 << false;
    QTest::newRow("PATH over 1024 bytes counts as absent")
        << std::optional(StoredValue{info::kRegSz, text(longest + 'x')})
        << std::optional(folderValue) << QStringList{folderTool} << QStringList{folderTool} << 2
        << false;
    QTest::newRow("PATH filling 1024 bytes with no zero byte")
        << std::optional(StoredValue{info::kRegSz, longest + 'x'}) << std::optional(folderValue)
        << QStringList{folderTool} << QStringList{} << 1 << true;
    QTest::newRow("MSINFO filling 1024 bytes with no zero byte")
        << none << std::optional(StoredValue{info::kRegSz, longest + 'x'}) << QStringList{}
        << QStringList{} << 2 << true;

    // Another type leaves the path empty, and an empty path cannot be started.
    QTest::newRow("PATH of another type")
        << std::optional(StoredValue{2, text(toolBytes)}) << std::optional(folderValue)
        << QStringList{tool, folderTool} << QStringList{QString()} << 1 << true;
    QTest::newRow("PATH as a double word")
        << std::optional(StoredValue{info::kRegDword, dword(0x80000001u)}) << none
        << QStringList{QStringLiteral("2147483649")} << QStringList{QStringLiteral("2147483649")}
        << 1 << false;
}

void tst_info::sysInfo() {
    QFETCH(std::optional<StoredValue>, path);
    QFETCH(std::optional<StoredValue>, folder);
    QFETCH(QStringList, files);
    QFETCH(QStringList, started);
    QFETCH(int, lookups);
    QFETCH(bool, message);

    if (path)
        registry_.values.insert(kPathKey + QStringLiteral("|PATH"), *path);
    if (folder)
        registry_.values.insert(kLocationKey + QStringLiteral("|MSINFO"), *folder);
    files_ = QSet<QString>(files.cbegin(), files.cend());

    auto frame = makeFrame();
    ui::ChildWindow *about = openAbout(*frame);
    auto *button = about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    const QList<testsupport::SeenBox> boxes =
        testsupport::inspectMessageBoxes([&] { QTest::mouseClick(button, Qt::LeftButton); });

    QCOMPARE(launcher_->started, started);
    QCOMPARE(launcher_->arguments, QList<QStringList>(started.size()));
    if (message) {
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, kUnavailable);
        QCOMPARE(boxes[0].title, testsupport::text::kAppTitle);
        QCOMPARE(boxes[0].buttons, QStringList{testsupport::text::kOk});
    } else {
        QVERIFY(boxes.isEmpty());
    }

    // Both lookups read under HKEY_LOCAL_MACHINE with read rights only, into 1024 bytes.
    const QList<QPair<QString, QString>> expected{{kPathKey, QStringLiteral("PATH")},
                                                  {kLocationKey, QStringLiteral("MSINFO")}};
    QCOMPARE(registry_.calls.size(), lookups);
    for (int i = 0; i < lookups; ++i) {
        const FakeRegistry::Call &call = registry_.calls[i];
        QCOMPARE(call.root, info::kHKeyLocalMachine);
        QCOMPARE(call.key, expected[i].first);
        QCOMPARE(call.value, expected[i].second);
        QCOMPARE(call.mask, 0x20019u);
        QCOMPARE(call.bufferSize, 1024);
    }
    QVERIFY(frame->windows().find(ui::window::frmAbout)); // the window stays open
}

void tst_info::desktopTools_data() {
    QTest::addColumn<QStringList>("programs"); // on PATH; the first is broken when asked
    QTest::addColumn<bool>("broken");
    QTest::addColumn<QByteArray>("desktop");  // XDG_CURRENT_DESKTOP
    QTest::addColumn<QStringList>("started"); // the program's name and arguments
    const QString kinfocenter = QStringLiteral("kinfocenter");
    const QString gnome = QStringLiteral("gnome-control-center");
    const QString xfce = QStringLiteral("xfce4-about");
    const QString hardinfo = QStringLiteral("hardinfo");
    const QStringList gnomeAbout{gnome, QStringLiteral("info-overview")};

    QTest::newRow("none found") << QStringList{} << false << QByteArray() << QStringList{};
    QTest::newRow("HardInfo") << QStringList{hardinfo} << false << QByteArray()
                              << QStringList{hardinfo};
    QTest::newRow("GNOME opens at its About panel")
        << QStringList{gnome} << false << QByteArray("GNOME") << gnomeAbout;
    QTest::newRow("the list's order") << QStringList{hardinfo, xfce, kinfocenter} << false
                                      << QByteArray() << QStringList{kinfocenter};
    QTest::newRow("the running desktop's own first")
        << QStringList{kinfocenter, gnome, hardinfo} << false << QByteArray("ubuntu:GNOME")
        << gnomeAbout;
    QTest::newRow("Xfce's own") << QStringList{kinfocenter, xfce} << false << QByteArray("XFCE")
                                << QStringList{xfce};
    QTest::newRow("another desktop keeps the list's order")
        << QStringList{xfce, hardinfo} << false << QByteArray("LXQt") << QStringList{xfce};
    QTest::newRow("found but cannot start")
        << QStringList{hardinfo} << true << QByteArray() << QStringList{};
}

// The frame's own About window on a desktop without a registry: the program is looked
// up on the real PATH and started for real, here among fake programs.
void tst_info::desktopTools() {
#ifndef Q_OS_UNIX
    QSKIP("the fake programs are shell scripts");
#else
    QFETCH(QStringList, programs);
    QFETCH(bool, broken);
    QFETCH(QByteArray, desktop);
    QFETCH(QStringList, started);

    QTemporaryDir bin;
    for (qsizetype i = 0; i < programs.size(); ++i)
        writeProgram(bin.path(), programs[i], broken && i == 0);
    const ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
    const ScopedEnvironment session("XDG_CURRENT_DESKTOP", desktop);

    MDIForm1 frame;
    frame.show();
    ui::ChildWindow *about = openAbout(frame);
    const QStringList boxes = testsupport::answerMessageBoxes([&] {
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);
    });

    const QString record = bin.filePath(QStringLiteral("started.txt"));
    if (started.isEmpty()) {
        QCOMPARE(boxes, QStringList{kUnavailable});
        QVERIFY(!QFile::exists(record));
        return;
    }
    QVERIFY(boxes.isEmpty());
    // The program runs on its own; it writes its record when it gets to it, which a
    // loaded machine may take a while to do.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 60000);
    QFile file(record);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             started);
#endif
}

// A real one from the distribution: HardInfo, which CI installs for this test.
void tst_info::realDesktopTool() {
#ifndef Q_OS_LINUX
    QSKIP("HardInfo is a Linux program");
#else
    const QString hardinfo = QStandardPaths::findExecutable(QStringLiteral("hardinfo"));
    if (hardinfo.isEmpty())
        QSKIP("HardInfo is not installed (apt-get install hardinfo); CI installs it");
    // Alone on PATH, so that no other desktop's tool on this machine comes first.
    QTemporaryDir bin;
    const QString link = bin.filePath(QStringLiteral("hardinfo"));
    QVERIFY(QFile::link(hardinfo, link));
    const ScopedEnvironment path("PATH", QFile::encodeName(bin.path()));
    const ScopedEnvironment session("XDG_CURRENT_DESKTOP", QByteArray());

    RecordingLauncher launcher;
    info::SysInfoServices services = info::systemSysInfoServices();
    services.registry = &registry_;
    services.launcher = &launcher;
    auto frame = makeFrame(services);
    ui::ChildWindow *about = openAbout(*frame);
    const QStringList boxes = testsupport::answerMessageBoxes([&] {
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo")),
                          Qt::LeftButton);
    });

    QVERIFY(boxes.isEmpty());
    QCOMPARE(launcher.started, QStringList{link});
    QCOMPARE(launcher.pids.size(), 1);
    // Without a display it ends by itself; on a desktop it would stay open after the test.
    const qint64 pid = launcher.pids.first();
    if (hardInfoRunning(pid))
        ::kill(pid_t(pid), SIGKILL);
    QTRY_VERIFY_WITH_TIMEOUT(!hardInfoRunning(pid), 60000);
#endif
}

void tst_info::helpWindow() {
    // The frame's own registration.
    MDIForm1 frame;
    frame.resize(1024, 768);
    frame.show();
    QAction *help = frame.findChild<QAction *>(QStringLiteral("mnuHelp1"));
    help->trigger();
    ui::ChildWindow *window = frame.windows().find(ui::window::frmHelp1);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), testsupport::text::kHelpCaption);
    QVERIFY(frame.windows().subWindow(ui::window::frmHelp1)->isMaximized());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(Qt::white));
    help->trigger(); // chosen again: still one Help window
    QCOMPARE(openCount(frame, ui::window::frmHelp1), 1);

    const QList<QPair<QString, QString>> captions{
        {QStringLiteral("Label2"), testsupport::text::kHelpLines[0]},
        {QStringLiteral("Label3"), testsupport::text::kHelpLines[1]},
        {QStringLiteral("Label4"), testsupport::text::kHelpLines[2]},
        {QStringLiteral("Label5"), testsupport::text::kHelpLines[3]},
        {QStringLiteral("Label6"), testsupport::text::kHelpCompany},
        {QStringLiteral("Label7"), maker::streetLine()},
        {QStringLiteral("Label8"), maker::cityLine()},
        {QStringLiteral("Label9"), maker::telephone()},
    };
    for (const auto &[name, caption] : captions) {
        auto *label = window->findChild<QLabel *>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
        QVERIFY(label->font().bold());
        QCOMPARE(label->font().pointSizeF(), 12.0);
    }

    auto *link = window->findChild<ui::LinkLabel *>(QStringLiteral("lblLink"));
    QCOMPARE(link->text(), maker::catalogPage());
    QCOMPARE(link->pos(), ui::twipsPoint(6720, 2280));
    QCOMPARE(link->size(), link->sizeHint());
    QVERIFY(link->font().underline());
    QVERIFY(link->font().bold());
    QCOMPARE(link->font().pointSizeF(), 12.0);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // It stands on the row of the second line, to the right of it.
    auto *label3 = window->findChild<QLabel *>(QStringLiteral("Label3"));
    QCOMPARE(link->y(), label3->y());
    QVERIFY(link->x() >= label3->geometry().right());

    // The layout's sizes fit "MS Sans Serif" or a face of the same measures; a wider
    // stand-in face cuts off the longer lines.
    if (!QFontInfo(ui::sansFont(12)).family().startsWith(QStringLiteral("Liberation")))
        QEXPECT_FAIL("", "no face of the measures of MS Sans Serif on this desktop", Continue);
    QCOMPARE(testsupport::clippedCaptions(window), QStringList{});
}

void tst_info::helpLinkAndExit() {
    auto frame = makeFrame();
    frame->findChild<QAction *>(QStringLiteral("mnuHelp1"))->trigger();
    ui::ChildWindow *window = frame->windows().find(ui::window::frmHelp1);
    QVERIFY(window);

    QTest::mouseClick(window->findChild<QLabel *>(QStringLiteral("Label3")), Qt::LeftButton);
    QVERIFY(opener_->opened.isEmpty());
    QTest::mouseClick(window->findChild<ui::LinkLabel *>(QStringLiteral("lblLink")),
                      Qt::LeftButton);
    QCOMPARE(opener_->opened, QStringList{maker::catalogPage()});

    // The window's own Exit, the one in the menu bar now, not the frame's.
    QCOMPARE(menuCaptions(*frame), QStringList{QStringLiteral("Exit")});
    QAction *exit = window->findChild<QAction *>(QStringLiteral("mnuExit"));
    QCOMPARE(frame->menuBar()->actions(), QList<QAction *>{exit});
    exit->trigger();
    QVERIFY(!frame->windows().find(ui::window::frmHelp1));
    QCOMPARE(menuCaptions(*frame), testsupport::text::kFrameMenu);
    QVERIFY(frame->isVisible()); // the frame's Exit did not run
}

QTEST_MAIN(tst_info)
#include "tst_info.moc"
