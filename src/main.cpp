#include "app/MDIForm1.h"
#include "platform/Browser.h"
#include "platform/DisplayCheck.h"
#include "platform/RunningMark.h"
#include "platform/Speech.h"

#include "version.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

const QCommandLineOption &speakOption() {
    static const QCommandLineOption option(
        QStringLiteral("speak"),
        QStringLiteral("Spoken names: says the countries' names aloud in the program's "
                       "language, for a learner who cannot read them yet (for this run only)."));
    return option;
}

void describe(QCommandLineParser &parser) {
    parser.setApplicationDescription(QStringLiteral("Vexora: the flags of North America."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(speakOption());
}

// Whether the command line asks only for the help or the version, which a terminal
// without a display answers too.
bool asksForText(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        for (const char *text : {"-h", "--help", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], text) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char *argv[]) {
    if (asksForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
        QCommandLineParser parser;
        describe(parser);
        parser.process(app); // writes the text and ends the program
        return 0;
    }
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
    FrameServices services;
    if (argc > 1) {
        QCommandLineParser parser;
        describe(parser);
        parser.process(app);
        if (parser.isSet(speakOption()))
            services.speech = platform::makeSystemSpeech();
    }
    browser::start();
    MDIForm1 frame(nullptr, services);
    browser::watchForEnd(frame);
    frame.showMaximized();
    if (services.speech)
        services.speech->startAfterFirstPaint(frame);
    return QApplication::exec();
}
