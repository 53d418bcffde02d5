#pragma once

#include "info/Registry.h"

#include <QString>

#include <functional>

namespace info {

// Starts another program by its path, with a normal window that takes the focus.
class Launcher {
public:
    virtual ~Launcher() = default;
    // False when the program could not be started.
    virtual bool start(const QString &path) = 0;
};

// The real one: the path is started as it is, with no arguments.
Launcher &systemLauncher();

// Whether `path` names a normal file; a folder does not count.
bool normalFileExists(const QString &path);

// What the About window's System Info button works with: the system's in the program
// (the frame hands them in), the tests' own in the tests.
struct SysInfoServices {
    Registry *registry = nullptr;
    Launcher *launcher = nullptr;
    std::function<bool(const QString &)> fileExists;
};

// The registry, program starter and file system of the machine the program runs on.
SysInfoServices systemSysInfoServices();

} // namespace info
