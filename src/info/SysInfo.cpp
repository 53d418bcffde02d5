#include "info/SysInfo.h"

#include <QFileInfo>
#include <QProcess>

namespace info {

namespace {

class ProcessLauncher final : public Launcher {
public:
    bool start(const QString &path) override { return QProcess::startDetached(path, {}); }
};

} // namespace

Launcher &systemLauncher() {
    static ProcessLauncher launcher;
    return launcher;
}

bool normalFileExists(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

SysInfoServices systemSysInfoServices() {
    return {.registry = &systemRegistry(),
            .launcher = &systemLauncher(),
            .fileExists = normalFileExists};
}

} // namespace info
