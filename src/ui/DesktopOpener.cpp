#include "ui/DesktopOpener.h"

#ifdef _WIN32
#include "platform/WinShell.h"
#else
#include <QDesktopServices>
#include <QUrl>
#endif

namespace ui {

namespace {

class SystemDesktopOpener final : public DesktopOpener {
public:
    void open(const QString &address) override {
#ifdef _WIN32
        // The shell takes the address in the ANSI code page, which toLocal8Bit gives
        // on Windows; its result is of no use to us.
        platform::win::shellOpen(address.toLocal8Bit().toStdString());
#else
        QDesktopServices::openUrl(QUrl(address));
#endif
    }
};

} // namespace

std::shared_ptr<DesktopOpener> makeSystemDesktopOpener() {
    return std::make_shared<SystemDesktopOpener>();
}

} // namespace ui
