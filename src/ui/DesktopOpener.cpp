#include "ui/DesktopOpener.h"

#include "platform/Shell.h"

namespace ui {

namespace {

class SystemDesktopOpener final : public DesktopOpener {
public:
    void open(const QString &address) override { platform::shellOpen(address); }
};

} // namespace

std::shared_ptr<DesktopOpener> makeSystemDesktopOpener() {
    return std::make_shared<SystemDesktopOpener>();
}

} // namespace ui
