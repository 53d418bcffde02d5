#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Shows the program's message box over `parent`: `text` under `title`, one OK button, no
// icon, modal. `then`, when given, runs once OK is pressed, while `parent` still exists.
// On the desktop the call waits until the box is closed (MessageBoxWait.cpp); a browser
// page cannot wait inside a handler, so there the box shows and the call returns at once
// (MessageBoxBrowser.cpp).
void showMessageBox(QWidget *parent, const QString &title, const QString &text,
                    std::function<void()> then);

} // namespace platform
