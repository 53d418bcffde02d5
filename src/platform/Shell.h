#pragma once

#include <QString>

// The desktop's "open" for an address: the user's default handler for it (a web browser
// for a web address).
namespace platform {

// ShellExecuteW with the default verb on Windows (ShellWin.cpp), Qt's desktop services
// elsewhere, where a browser page opens the address in a new tab (ShellQt.cpp). Whether
// it worked is neither examined nor reported.
void shellOpen(const QString &address);

} // namespace platform
