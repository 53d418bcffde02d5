// Every system that starts programs: Qt's own process starter.
#include "platform/ProgramStart.h"

#include <QProcess>

namespace platform {

std::optional<qint64> startProgram(const QString &program, const QStringList &arguments) {
    qint64 pid = 0;
    if (!QProcess::startDetached(program, arguments, QString(), &pid))
        return std::nullopt;
    return pid;
}

} // namespace platform
