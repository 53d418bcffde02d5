#pragma once

// What the ui layer's own test shares with the window tests, over Qt alone: message
// boxes answered and read as they come, and files written for fixtures.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QMessageBox;

namespace testsupport {

// How a test answers a message box: OK clicked, or Enter pressed where the box's focus
// is, as a keyboard user would.
enum class Answer { ClickOk, PressEnter };

// One message box as it was while it was up.
struct SeenBox {
    bool program = false; // shown by the program's one message-box function ("MsgBox")
    QString title;
    QString text;
    int icon = -1;
    QStringList buttons;
};

// Runs `action`, answering every modal message box as it comes, and gives the boxes in
// the order they appeared. `read`, when given, runs while each box is up, with the box,
// to read it or the windows behind it.
QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action,
                                   const std::function<void(QMessageBox *)> &read = {},
                                   Answer answer = Answer::ClickOk);

// The same, giving only the boxes' texts.
QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<void(QMessageBox *)> &read = {});

// True when no top-level window is left on screen: a test's windows are all gone.
bool noWindowShown();

// Writes `bytes` to `path`, making folders as needed.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace testsupport
