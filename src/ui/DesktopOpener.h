#pragma once

#include <QString>

#include <memory>

namespace ui {

// The desktop's "open" for an address: the user's default handler for it (a web
// browser for a web address). Tests put their own in its place to see the address.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // Whether the desktop managed to open the address is neither examined nor reported.
    virtual void open(const QString &address) = 0;
};

// The real one: ShellExecuteW on Windows, the desktop's URL opener elsewhere.
std::shared_ptr<DesktopOpener> makeSystemDesktopOpener();

} // namespace ui
