// The shell's "open" on Windows.
#include "platform/Shell.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {

void shellOpen(const QString &address) {
    // The shell takes the address in the ANSI code page, which toLocal8Bit gives on
    // Windows. No owner window, the default verb, no parameters and no directory; the
    // result is of no use to us.
    ShellExecuteA(nullptr, nullptr, address.toLocal8Bit().constData(), nullptr, nullptr,
                  SW_SHOWNORMAL);
}

} // namespace platform
