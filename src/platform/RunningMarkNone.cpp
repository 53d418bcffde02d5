// Systems without a convention for a running program's mark: nothing is held.
#include "platform/RunningMark.h"

namespace platform {

RunningMark::RunningMark(const wchar_t *) {}
RunningMark::~RunningMark() = default;

bool runningMarkPresent(const wchar_t *) {
    return false;
}

} // namespace platform
