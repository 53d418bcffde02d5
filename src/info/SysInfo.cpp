#include "info/SysInfo.h"

#include "platform/ProgramStart.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>

namespace info {

namespace {

// The registry hands a value over in a buffer of this size; a value that needs more
// cannot be read.
constexpr int kValueBuffer = 1024;

const QString kToolFile = QStringLiteral("\\MSINFO32.EXE");

// False when no program was started.
bool StartDesktopTool(const SysInfoServices &services) {
    const std::optional<DesktopTool> tool = findDesktopTool(services);
    return tool && services.launcher->start(tool->program, tool->arguments).has_value();
}

class ProcessLauncher final : public Launcher {
public:
    std::optional<qint64> start(const QString &program, const QStringList &arguments) override {
        return platform::startProgram(program, arguments);
    }
};

} // namespace

Launcher &systemLauncher() {
    static ProcessLauncher launcher;
    return launcher;
}

bool normalFileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

const QList<DesktopTool> &desktopTools() {
    static const QList<DesktopTool> tools{
        {QStringLiteral("KDE"), QStringLiteral("kinfocenter"), {}},
        {QStringLiteral("GNOME"),
         QStringLiteral("gnome-control-center"),
         {QStringLiteral("info-overview")}},
        {QStringLiteral("XFCE"), QStringLiteral("xfce4-about"), {}},
        {QString(), QStringLiteral("hardinfo"), {}},
    };
    return tools;
}

std::optional<DesktopTool> findDesktopTool(const SysInfoServices &services) {
    const QStringList running = services.currentDesktops();
    const auto ownDesktop = [&running](const DesktopTool &tool) {
        return !tool.desktop.isEmpty() && running.contains(tool.desktop, Qt::CaseInsensitive);
    };
    QList<DesktopTool> candidates = desktopTools();
    std::stable_partition(candidates.begin(), candidates.end(), ownDesktop);
    for (DesktopTool tool : candidates) {
        tool.program = services.findProgram(tool.program);
        if (!tool.program.isEmpty())
            return tool;
    }
    return std::nullopt;
}

SysInfoServices systemSysInfoServices() {
    return {.registry = &systemRegistry(),
            .launcher = &systemLauncher(),
            .fileExists = normalFileExists,
            .findProgram = [](const QString &name) { return QStandardPaths::findExecutable(name); },
            .currentDesktops =
                [] {
                    return QString::fromLocal8Bit(qgetenv("XDG_CURRENT_DESKTOP"))
                        .split(QLatin1Char(':'), Qt::SkipEmptyParts);
                }};
}

bool StartSysInfo(const SysInfoServices &services) {
    QString SysInfoPath;
    KeyLookup found = GetKeyValue(*services.registry, kHKeyLocalMachine,
                                  QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                                  QStringLiteral("PATH"), SysInfoPath);
    if (found == KeyLookup::Error)
        return false;
    if (found == KeyLookup::False) {
        found = GetKeyValue(*services.registry, kHKeyLocalMachine,
                            QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                            QStringLiteral("MSINFO"), SysInfoPath);
        // The registry names no tool, as on every desktop but Windows: the desktop's
        // own, where it has one.
        if (found == KeyLookup::False)
            return StartDesktopTool(services);
        if (found != KeyLookup::True || !services.fileExists(SysInfoPath + kToolFile))
            return false;
        SysInfoPath += kToolFile;
    }
    // The path goes as the registry gave it: no quotes, no arguments.
    return services.launcher->start(SysInfoPath, {}).has_value();
}

KeyLookup GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const QString &KeyName,
                      const QString &SubKeyRef, QString &KeyVal) {
    // Read rights only: nothing here writes, and asking to write under
    // HKEY_LOCAL_MACHINE fails for every standard user.
    const RegistryValue value = registry.read(KeyRoot, KeyName, SubKeyRef, kKeyRead, kValueBuffer);
    if (value.result != kErrorSuccess) {
        KeyVal.clear();
        return KeyLookup::False;
    }
    // The buffer starts as zero bytes; what the value did not fill stays zero.
    const QByteArray buffer = value.bytes.left(kValueBuffer).leftJustified(kValueBuffer, '\0');
    switch (value.type) {
    case kRegSz: {
        const qsizetype end = buffer.indexOf('\0');
        if (end < 0)
            return KeyLookup::Error; // a text with no end within the buffer cannot be cut
        KeyVal = QString::fromLocal8Bit(buffer.left(end));
        break;
    }
    case kRegDword:
        KeyVal = QString::number(qFromLittleEndian<quint32>(buffer.constData()));
        break;
    default:
        break; // KeyVal keeps what it held
    }
    return KeyLookup::True;
}

} // namespace info
