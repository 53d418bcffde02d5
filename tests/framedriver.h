#pragma once

#include "testsupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class MDIForm1;
class QAbstractButton;
class QMainWindow;
class QMessageBox;

namespace ui {
class ChildWindow;
}

namespace testsupport {

// The captions of the frame's menu bar as it stands, left to right.
QStringList menuCaptions(QMainWindow &frame);

// Sets an environment variable, or takes it away when `value` is nothing, for as long as
// it lives; the value before is put back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char *name, const std::optional<QByteArray> &value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment &) = delete;
    ScopedEnvironment &operator=(const ScopedEnvironment &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray old_;
};

// A test's hands on the frame: chooses menu items, finds a window's controls by their
// object names and clicks them as a user does, answering every message box on the way.
// Each step gives what the boxes it brought said.
class FrameDriver {
public:
    explicit FrameDriver(MDIForm1 &frame, Answer answer = Answer::ClickOk);

    // Chooses an item of the frame's menu by its object name, whether or not the menu bar
    // shows it now: a window with a menu of its own puts that in the bar instead.
    QStringList open(const QString &menuItem);
    // Chooses an item of the menu bar as it stands, such as a window's own "Exit".
    QStringList chooseFromMenuBar(const QString &name);

    ui::ChildWindow *window(const QString &name) const;
    // A control of an open window, by name; the test ends at once when there is none.
    template <typename T = QWidget> T *control(const QString &window, const QString &name) const {
        return qobject_cast<T *>(findControl(window, name, T::staticMetaObject));
    }

    // A mouse click: an option on its circle, where Qt's own options take clicks too,
    // anything else in its middle. `read` runs while each box it brings is up.
    QStringList click(QAbstractButton *button, const std::function<void(QMessageBox *)> &read = {});
    QStringList click(const QString &window, const QString &name,
                      const std::function<void(QMessageBox *)> &read = {});

    // Runs `action` (a key, a call) and answers the boxes it brings.
    QStringList run(const std::function<void()> &action,
                    const std::function<void(QMessageBox *)> &read = {});

    // How a box is written in what the steps give: its text when the program showed it,
    // otherwise a line that no expected text matches.
    std::function<QString(const SeenBox &)> boxText = [](const SeenBox &box) {
        return box.program
                   ? box.text
                   : QStringLiteral("a box not the program's: %1: %2").arg(box.title, box.text);
    };

private:
    QWidget *findControl(const QString &window, const QString &name, const QMetaObject &type) const;

    MDIForm1 &frame_;
    Answer answer_;
};

} // namespace testsupport
