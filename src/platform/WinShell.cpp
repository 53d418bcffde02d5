// Built for Windows only: elsewhere DesktopOpener uses the desktop's URL opener.
#include "platform/WinShell.h"

#include <windows.h>

#include <shellapi.h>

namespace platform::win {

long long shellOpen(const std::string &file) {
    // No owner window, the default verb, no parameters and no directory.
    const HINSTANCE result =
        ShellExecuteA(nullptr, nullptr, file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return static_cast<long long>(reinterpret_cast<INT_PTR>(result));
}

} // namespace platform::win
