#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace ui {

// The application title shown on every message box; the frame sets it when it loads.
// Kept here rather than in QGuiApplication::applicationDisplayName, which Qt would
// append to every window caption.
void setAppTitle(const QString &title);
QString appTitle();

// The program's one message box: the text, one OK button, no icon, the application
// title as its title. Modal; returns when the user has closed it.
void MsgBox(QWidget *parent, const QString &text);
// The same, for a box after which the window changes: `then` runs once OK is pressed,
// while `parent` still exists. On the desktop the box waits and `then` follows it; in a
// browser page, which cannot wait inside a handler, this keeps the screen as it was
// until the learner has read the box.
void MsgBox(QWidget *parent, const QString &text, std::function<void()> then);

// A data file that could not be used: says which file and what is wrong with it.
QString fileProblemText(const QString &file, const QString &problem);
void reportFileProblem(QWidget *parent, const QString &file, const QString &problem);

} // namespace ui
