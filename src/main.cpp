#include "app/MDIForm1.h"
#include "platform/Browser.h"
#include "platform/RunningMark.h"

#include "version.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
// Whether Qt's own command line chooses the platform or the display (-platform offscreen,
// -display :1, also with two dashes or as -platform=offscreen).
bool platformOnCommandLine(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        for (const std::string_view option : {"-platform", "-display"}) {
            if (arg == option || (arg.starts_with(option) && arg.substr(option.size(), 1) == "="))
                return true;
        }
    }
    return false;
}
#endif

// Without a display Qt would abort with a long plugin report; one line says more.
bool displayMissing(int argc, char *argv[]) {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return !set("QT_QPA_PLATFORM") && !set("DISPLAY") && !set("WAYLAND_DISPLAY") &&
           !platformOnCommandLine(argc, argv);
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return false;
#endif
}

} // namespace

int main(int argc, char *argv[]) {
    if (displayMissing(argc, argv)) {
        std::fputs("vexora: no display found; to run it without one, use: xvfb-run -a vexora\n",
                   stderr);
        return 1;
    }
    const platform::RunningMark running; // installers stop while it is held
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexora"));
    QApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
    browser::start();
    MDIForm1 frame;
    frame.showMaximized();
    return QApplication::exec();
}
