// Linux and FreeBSD: X11 or Wayland, or a platform named to Qt.
#include "platform/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

namespace platform {

namespace {

// Whether Qt's own command line chooses the platform or the display (-platform offscreen,
// -display :1, also with two dashes or as -platform=offscreen).
bool platformOnCommandLine(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        for (const std::string_view option : {"-platform", "-display"}) {
            if (arg == option || (arg.starts_with(option) && arg.substr(option.size(), 1) == "="))
                return true;
        }
    }
    return false;
}

} // namespace

bool displayMissing(int argc, char *argv[]) {
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY") &&
           !platformOnCommandLine(argc, argv);
}

} // namespace platform
