#pragma once

// The shell's "open", free of Qt so that it builds with a bare Windows compiler (the
// cross-compile check builds it alone). Built for Windows only; DesktopOpener wraps it.

#include <string>

namespace platform::win {

// Hands `file` (a web address or a path, in the ANSI code page) to ShellExecuteA with
// the default action and a normal window. Gives the shell's result, which is above 32
// on success; the program itself never looks at it.
long long shellOpen(const std::string &file);

} // namespace platform::win
