#pragma once

#include <QString>

// The names the windows are registered, opened and closed by; each becomes its window's
// object name. Windows open one another by these names, so that no window needs
// another's code.
namespace ui::window {

inline const QString MDIForm1 = QStringLiteral("MDIForm1"); // the frame itself, made by main()
inline const QString frmWelcome = QStringLiteral("frmWelcome");
inline const QString frmAbout = QStringLiteral("frmAbout");
inline const QString frmHelp1 = QStringLiteral("frmHelp1");
inline const QString Form1 = QStringLiteral("Form1"); // Learn 2
inline const QString Form2 = QStringLiteral("Form2"); // Learn 1
inline const QString Form3 = QStringLiteral("Form3"); // Self Test

} // namespace ui::window
