#pragma once

#include "version.h"

#include <QString>
#include <QStringList>

// The program's own English texts that the tests look for, each written once, byte for
// byte as the program shows them.
namespace testsupport::text {

// The application title: every message box's title, and About's.
inline const QString kAppTitle = QStringLiteral("Vexora");
// A message box's one button.
inline const QString kOk = QStringLiteral("OK");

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

// Window captions.
inline const QString kWelcomeCaption = QStringLiteral("Welcome");
inline const QString kHelpCaption = QStringLiteral("Help 1 -- General Information");
inline const QString kLearn1Caption = QStringLiteral("Learn1"); // Form2
inline const QString kLearn2Caption = QStringLiteral("Learn2"); // Form1
inline const QString kSelfTestCaption = QStringLiteral("Self Test");
inline const QString kAboutCaption = QStringLiteral("About Vexora");

// The one item of a window's own menu.
inline const QString kExit = QStringLiteral("Exit");

// About: its version line (the project's version, as CMake sets it), the company line of
// its description, its button.
inline const QString kVersionLine = QStringLiteral("Version " VEXORA_VERSION);
inline const QString kAboutCompany = QStringLiteral("TOLVANE ASSOCIATES");
inline const QString kSysInfoButton = QStringLiteral("&System Info...");

// Help's numbered lines and the first of the maker's contact lines.
inline const QStringList kHelpLines{
    QStringLiteral("1. Vexora teaches the flags of North America"),
    QStringLiteral("2. Other software is available at:  "), // two blanks before the link
    QStringLiteral("3. This program was designed by Tolvane Associates"),
    QStringLiteral("4. Direct all questions to:")};
inline const QString kHelpCompany = QStringLiteral("Tolvane Associates");

// The frame's menu bar, left to right, while no window with a menu of its own is in front.
inline const QStringList kFrameMenu{QStringLiteral("Help"),    QStringLiteral("Learn 1"),
                                    QStringLiteral("Learn 2"), QStringLiteral("Self Test"),
                                    QStringLiteral("About"),   QStringLiteral("Exit")};

} // namespace testsupport::text
