#include "info/SysInfo.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>
#if QT_CONFIG(process)
#include <QProcess>
#endif

#include <algorithm>

namespace info {

namespace {

class ProcessLauncher final : public Launcher {
public:
    std::optional<qint64> start(const QString &program, const QStringList &arguments) override {
#if QT_CONFIG(process)
        qint64 pid = 0;
        if (!QProcess::startDetached(program, arguments, QString(), &pid))
            return std::nullopt;
        return pid;
#else
        // A browser starts no programs: the caller reports the tool as unavailable.
        Q_UNUSED(program);
        Q_UNUSED(arguments);
        return std::nullopt;
#endif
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

} // namespace info
