#pragma once

#include "info/Registry.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace info {

// Starts another program with a normal window that takes the focus: directly, with no
// shell between, its arguments passed as they are.
class Launcher {
public:
    virtual ~Launcher() = default;
    // The started program's process id; nothing when it could not be started.
    virtual std::optional<qint64> start(const QString &program, const QStringList &arguments) = 0;
};

// The real one.
Launcher &systemLauncher();

// Whether `path` names a normal file; a folder does not count.
bool normalFileExists(const QString &path);

// A desktop's own system-information program and the arguments that open its overview.
struct DesktopTool {
    QString desktop; // as XDG_CURRENT_DESKTOP names the desktop; empty for any desktop
    QString program;
    QStringList arguments;
};

// Where the registry names no tool (every desktop but Windows), these are looked for on
// PATH, in this order: KDE's Info Center, GNOME's Settings at its About panel (called
// "info-overview" in GNOME 43, Debian 12), Xfce's About, and HardInfo, which belongs to
// no desktop.
const QList<DesktopTool> &desktopTools();

// What the About window's System Info button works with: the system's in the program
// (the frame hands them in), the tests' own in the tests.
struct SysInfoServices {
    Registry *registry = nullptr;
    Launcher *launcher = nullptr;
    std::function<bool(const QString &)> fileExists;
    // The full path of a program found on PATH; empty when there is none.
    std::function<QString(const QString &)> findProgram;
    // The desktops the session runs, as XDG_CURRENT_DESKTOP lists them.
    std::function<QStringList()> currentDesktops;
};

// The first of desktopTools() found on PATH, those of the running desktop before the
// others, with its program as a full path; nothing when none is found.
std::optional<DesktopTool> findDesktopTool(const SysInfoServices &services);

// The registry, program starter, file system, PATH and session of the machine the
// program runs on.
SysInfoServices systemSysInfoServices();

// Starts the system-information tool with `services`: the one the registry names
// (MSINFO32.EXE), or, where the registry names none, the desktop's own. False when no
// program was started.
bool StartSysInfo(const SysInfoServices &services);

// What GetKeyValue gives: True, False, or an error that ends the lookup at once.
enum class KeyLookup { True, False, Error };

// Reads value `SubKeyRef` of key `KeyName` under `KeyRoot` into `KeyVal`, as text: a
// string as it stands, a number in decimal. False (and KeyVal emptied) when the value
// cannot be read; KeyVal keeps what it held for a value of any other type.
KeyLookup GetKeyValue(Registry &registry, std::uint32_t KeyRoot, const QString &KeyName,
                      const QString &SubKeyRef, QString &KeyVal);

} // namespace info
