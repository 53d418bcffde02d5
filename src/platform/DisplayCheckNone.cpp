// Windows and a browser page always have a display.
#include "platform/DisplayCheck.h"

namespace platform {

bool displayMissing(int, char *[]) {
    return false;
}

} // namespace platform
