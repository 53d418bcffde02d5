// The Windows-only features end to end, through the real registry and the real shell:
// About's System Info finds its tool by the registry values and starts it, or says it is
// unavailable; the link label opens its address through ShellExecute; the registry reads
// at their edges; the running mark as installers see it; Qt's own texts in Spanish and
// French from the program folder's translations. The values are
// written into the registry by the test itself and removed again, so it runs only where
// that is harmless: under wine, in a throwaway prefix (VEXORA_WINE_TEST=1).
#include "app/MDIForm1.h"
#include "info/Maker.h"
#include "info/Registry.h"
#include "platform/RunningMark.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/LinkLabel.h"
#include "ui/WindowManager.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

namespace {

using testsupport::text::kUnavailable;
const char *const kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char *const kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const char *const kHttpsKey = "SOFTWARE\\Classes\\https\\shell\\open\\command";
const char *const kTestKey = "SOFTWARE\\Vexora Test";

bool setValue(const char *key, const char *name, const QString &text) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const QByteArray bytes = text.toLocal8Bit();
    const LONG result =
        RegSetValueExA(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(bytes.constData()),
                       static_cast<DWORD>(bytes.size() + 1));
    RegCloseKey(opened);
    return result == ERROR_SUCCESS;
}

bool setRaw(const char *key, const char *name, DWORD type, const QByteArray &bytes) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_WRITE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const LONG result =
        RegSetValueExA(opened, name, 0, type, reinterpret_cast<const BYTE *>(bytes.constData()),
                       static_cast<DWORD>(bytes.size()));
    RegCloseKey(opened);
    return result == ERROR_SUCCESS;
}

void removeKey(const char *key) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
}

// A copy of the probe program at `path`, in a folder made for it.
bool placeProbe(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    return QFile::copy(
        QCoreApplication::applicationDirPath() + QStringLiteral("/sysinfo_probe.exe"), path);
}

QString ranLine(const QString &probe) {
    QFile file(QFileInfo(probe).absolutePath() + QStringLiteral("/ran.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()).trimmed()
                                          : QString();
}

} // namespace

class tst_windows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void sysInfo_data();
    void sysInfo();
    void linkGoesThroughTheShell();
    void registryReads_data();
    void registryReads();
    void runningMark();
    void qtTextsTranslated_data();
    void qtTextsTranslated();

private:
    QTemporaryDir folder_;
};

void tst_windows::initTestCase() {
    if (qgetenv("VEXORA_WINE_TEST") != "1")
        QSKIP("writes into the machine's registry; runs only under wine (VEXORA_WINE_TEST=1)");
    QVERIFY(folder_.isValid());
}

void tst_windows::cleanup() {
    removeKey(kPathKey);
    removeKey(kLocationKey);
    removeKey("SOFTWARE\\Classes\\https\\shell\\open");
    removeKey(kTestKey);
    qunsetenv("VEXORA_LANG");
}

void tst_windows::sysInfo_data() {
    QTest::addColumn<QString>("pathValue");     // PATH under the MSINFO key; empty: none
    QTest::addColumn<QString>("locationValue"); // MSINFO under the location key; empty: none
    QTest::addColumn<QString>("probe");         // where the probe is put; empty: nowhere
    QTest::addColumn<bool>("starts");

    const QString blanks =
        QDir::toNativeSeparators(folder_.path()) + QStringLiteral("\\Shared Tools\\Sys Info");
    const QString probe = blanks + QStringLiteral("\\MSINFO32.EXE");
    QTest::newRow("path value, folder with blanks") << probe << QString() << probe << true;
    QTest::newRow("location value, folder with blanks") << QString() << blanks << probe << true;
    QTest::newRow("both keys missing") << QString() << QString() << QString() << false;
    QTest::newRow("location value, no tool there") << QString() << blanks << QString() << false;
}

void tst_windows::sysInfo() {
    QFETCH(QString, pathValue);
    QFETCH(QString, locationValue);
    QFETCH(QString, probe);
    QFETCH(bool, starts);
    QFile::remove(QFileInfo(probe).absolutePath() + QStringLiteral("/ran.txt"));
    if (!probe.isEmpty())
        QVERIFY(placeProbe(QDir::fromNativeSeparators(probe)));
    else
        QFile::remove(QDir::fromNativeSeparators(
            folder_.path() + QStringLiteral("/Shared Tools/Sys Info/MSINFO32.EXE")));
    if (!pathValue.isEmpty())
        QVERIFY(setValue(kPathKey, "PATH", pathValue));
    if (!locationValue.isEmpty())
        QVERIFY(setValue(kLocationKey, "MSINFO", locationValue));

    MDIForm1 frame;
    frame.show();
    frame.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    ui::ChildWindow *about = frame.windows().find(ui::window::frmAbout);
    QVERIFY(about);
    auto *button = about->findChild<QPushButton *>(QStringLiteral("cmdSysInfo"));
    const QStringList messages = testsupport::answerMessageBoxes([button] { button->click(); });
    if (starts) {
        QCOMPARE(messages, QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(ranLine(QDir::fromNativeSeparators(probe)), QStringLiteral("ran"),
                                  20000);
    } else {
        QCOMPARE(messages, QStringList{kUnavailable});
    }
}

void tst_windows::linkGoesThroughTheShell() {
    // The shell opens https addresses with the command registered for them; here, the
    // probe, which writes down the address it was given.
    const QString probe = folder_.path() + QStringLiteral("/Browser/browser.exe");
    QVERIFY(placeProbe(probe));
    QVERIFY(setValue(kHttpsKey, nullptr,
                     QStringLiteral("\"%1\" \"%2\"")
                         .arg(QDir::toNativeSeparators(probe), QStringLiteral("%1"))));

    MDIForm1 frame;
    frame.show();
    frame.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    ui::ChildWindow *about = frame.windows().find(ui::window::frmAbout);
    QVERIFY(about);
    QTest::mouseClick(about->findChild<ui::LinkLabel *>(QStringLiteral("lblLink")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(ranLine(probe), QStringLiteral("ran ") + maker::homePage(), 20000);
}

void tst_windows::registryReads_data() {
    QTest::addColumn<QByteArray>("valueName"); // empty: the key itself is missing
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<long>("result");
    QTest::addColumn<QByteArray>("read"); // the buffer's start when the read succeeds

    // About reads into 1024 bytes: 1023 letters and their zero byte fit, 1024 do not.
    const QByteArray fits = QByteArray(1023, 'y') + '\0';
    const QByteArray dword("\x01\x00\x00\x80", 4);
    QTest::newRow("text that just fits")
        << QByteArray("Fits") << quint32(REG_SZ) << fits << 0L << fits;
    QTest::newRow("text one byte too long")
        << QByteArray("TooLong") << quint32(REG_SZ) << (QByteArray(1024, 'z') + '\0')
        << info::kErrorMoreData << QByteArray();
    QTest::newRow("double word") << QByteArray("Number") << quint32(REG_DWORD) << dword << 0L
                                 << dword;
    QTest::newRow("missing value") << QByteArray("Missing") << quint32(REG_NONE) << QByteArray()
                                   << info::kErrorFileNotFound << QByteArray();
    QTest::newRow("missing key") << QByteArray() << quint32(REG_NONE) << QByteArray()
                                 << info::kErrorFileNotFound << QByteArray();
}

void tst_windows::registryReads() {
    QFETCH(QByteArray, valueName);
    QFETCH(quint32, type);
    QFETCH(QByteArray, stored);
    QFETCH(long, result);
    QFETCH(QByteArray, read);
    if (type != REG_NONE)
        QVERIFY(setRaw(kTestKey, valueName.constData(), type, stored));
    else if (!valueName.isEmpty())
        QVERIFY(setRaw(kTestKey, "Other", REG_SZ, QByteArray("x", 2)));

    const info::RegistryValue value =
        info::systemRegistry().read(info::kHKeyLocalMachine, QString::fromLatin1(kTestKey),
                                    QString::fromLatin1(valueName), info::kKeyRead, 1024);
    QCOMPARE(value.result, result);
    if (result == info::kErrorSuccess) {
        QCOMPARE(value.type, type);
        QCOMPARE(value.bytes.left(read.size()), read);
    }
}

void tst_windows::runningMark() {
    // What an installer asks: is the mark there? It is while any copy holds it.
    const wchar_t *name = L"org.tolvane.Vexora.test-mark";
    QVERIFY(!platform::runningMarkPresent(name));
    {
        const platform::RunningMark first(name);
        QVERIFY(first.held());
        QVERIFY(platform::runningMarkPresent(name));
        {
            const platform::RunningMark second(name);
            QVERIFY(second.held());
        }
        QVERIFY(platform::runningMarkPresent(name));
    }
    QVERIFY(!platform::runningMarkPresent(name));
}

void tst_windows::qtTextsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("expected"); // in a sub-window's system menu
    QTest::newRow("Spanish") << QStringLiteral("es")
                             << QStringList{QStringLiteral("&Restaurar"), QStringLiteral("&Mover"),
                                            QStringLiteral("&Cerrar")};
    QTest::newRow("French") << QStringLiteral("fr")
                            << QStringList{QStringLiteral("&Restaurer"), QStringLiteral("&Fermer")};
}

void tst_windows::qtTextsTranslated() {
    // Qt's own texts come from translations\ beside the program, as qt.conf says; a
    // program folder without them shows this menu in English.
    QFETCH(QString, language);
    QFETCH(QStringList, expected);
    qputenv("VEXORA_LANG", language.toLatin1());
    MDIForm1 frame;
    frame.show();
    frame.findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    QMdiSubWindow *about = frame.windows().subWindow(QStringLiteral("frmAbout"));
    QVERIFY(about);
    QMenu *menu = about->systemMenu();
    QVERIFY(menu);
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    for (const QString &text : expected)
        QVERIFY2(texts.contains(text), qPrintable(texts.join(u'|')));
}

QTEST_MAIN(tst_windows)
#include "tst_windows.moc"
