// Every system but Windows: Qt's own opener, the desktop's (or the browser's) handler.
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void shellOpen(const QString &address) {
    QDesktopServices::openUrl(QUrl(address));
}

} // namespace platform
