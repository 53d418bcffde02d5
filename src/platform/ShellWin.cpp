// The shell's "open" on Windows.
#include "platform/Shell.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

void shellOpen(const QString &address) {
    // The wide-character call takes the address as it is: the ANSI one would lose every
    // character outside the code page. No owner window, the default verb, no parameters
    // and no directory; the result is of no use to us.
    ShellExecuteW(nullptr, nullptr, reinterpret_cast<const wchar_t *>(address.utf16()), nullptr,
                  nullptr, SW_SHOWNORMAL);
}

} // namespace platform
