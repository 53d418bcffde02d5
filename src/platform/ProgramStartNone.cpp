// A browser page starts no programs: the caller reports the tool as unavailable.
#include "platform/ProgramStart.h"

namespace platform {

std::optional<qint64> startProgram(const QString &, const QStringList &) {
    return std::nullopt;
}

} // namespace platform
