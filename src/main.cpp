#include "app/MDIForm1.h"
#include "platform/Browser.h"
#include "platform/DisplayCheck.h"
#include "platform/RunningMark.h"

#include "version.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[]) {
    if (platform::displayMissing(argc, argv)) {
        std::fputs("vexora: no display found; to run it without one, use: xvfb-run -a vexora\n",
                   stderr);
        return 1;
    }
    const platform::RunningMark running; // installers stop while it is held
    browser::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexora"));
    QApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
    browser::start();
    MDIForm1 frame;
    browser::watchForEnd(frame);
    frame.showMaximized();
    return QApplication::exec();
}
