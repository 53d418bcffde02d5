#pragma once

#include <QString>
#include <QStringList>

// The program's own English texts that the tests look for, each written once, byte for
// byte as the program shows them.
namespace testsupport::text {

// Message boxes.
inline const QString kClickNext = QStringLiteral("Click on NEXT to Continue");
inline const QString kEndAlphabetic = QStringLiteral("Press Start to Continue");
inline const QString kEndRandom = QStringLiteral("Press Start To Continue"); // capital T
inline const QString kCorect = QStringLiteral("Corect");
// Five lines joined by CR LF: one blank after "RANDOM", 20 before "then", 6 before "Click".
inline const QString kSelfTestPrompt =
    QStringLiteral("Select either ALPHABET or RANDOM \r\n\r\n                    then\r\n\r\n"
                   "      Click on NEXT to Continue");
inline const QString kCorrect = QStringLiteral("             Correct"); // 13 blanks
inline const QString kTryAgain = QStringLiteral("Try Again");
inline const QString kUnavailable =
    QStringLiteral("System Information Is Unavailable At This Time");

// The frame's menu bar, left to right, while no window with a menu of its own is in front.
inline const QStringList kFrameMenu{QStringLiteral("Help"),    QStringLiteral("Learn 1"),
                                    QStringLiteral("Learn 2"), QStringLiteral("Self Test"),
                                    QStringLiteral("About"),   QStringLiteral("Exit")};

} // namespace testsupport::text
