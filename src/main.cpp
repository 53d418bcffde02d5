#include "app/Browser.h"
#include "app/MDIForm1.h"

#include "version.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort with a long plugin report; one line says more.
bool displayMissing() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[]) {
    if (displayMissing()) {
        std::fputs("vexora: no display found; to run it without one, use: xvfb-run -a vexora\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexora"));
    QApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
    browser::start();
    MDIForm1 frame;
    frame.showMaximized();
    return QApplication::exec();
}
