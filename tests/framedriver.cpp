#include "framedriver.h"

#include "app/MDIForm1.h"
#include "ui/ChildWindow.h"
#include "ui/WindowManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>

#include <algorithm>

namespace testsupport {

QStringList menuCaptions(QMainWindow &frame) {
    QStringList captions;
    for (QAction *action : frame.menuBar()->actions())
        captions.append(action->text());
    return captions;
}

ScopedEnvironment::ScopedEnvironment(const char *name, const std::optional<QByteArray> &value)
    : name_(name)
    , had_(qEnvironmentVariableIsSet(name))
    , old_(qgetenv(name)) {
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (had_)
        qputenv(name_, old_);
    else
        qunsetenv(name_);
}

FrameDriver::FrameDriver(MDIForm1 &frame, Answer answer)
    : frame_(frame)
    , answer_(answer) {}

QStringList FrameDriver::open(const QString &menuItem) {
    QAction *item = frame_.findChild<QAction *>(menuItem);
    if (!item)
        qFatal("no menu item %s", qPrintable(menuItem));
    return run([item] { item->trigger(); });
}

QStringList FrameDriver::chooseFromMenuBar(const QString &name) {
    const QList<QAction *> items = frame_.menuBar()->actions();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&name](QAction *a) { return a->objectName() == name; });
    if (found == items.end())
        qFatal("%s is not in the menu bar", qPrintable(name));
    return run([item = *found] { item->trigger(); });
}

ui::ChildWindow *FrameDriver::window(const QString &name) const {
    return frame_.windows().find(name);
}

QWidget *FrameDriver::findControl(const QString &window, const QString &name,
                                  const QMetaObject &type) const {
    ui::ChildWindow *open = this->window(window);
    if (!open)
        qFatal("no window %s is open", qPrintable(window));
    for (QWidget *found : open->findChildren<QWidget *>(name))
        if (type.cast(found))
            return found;
    qFatal("no control %s in %s", qPrintable(name), qPrintable(window));
}

QStringList FrameDriver::click(QAbstractButton *button,
                               const std::function<void(QMessageBox *)> &read) {
    const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(6, button->height() / 2)
                                                           : button->rect().center();
    return run([button, at] { QTest::mouseClick(button, Qt::LeftButton, {}, at); }, read);
}

QStringList FrameDriver::click(const QString &window, const QString &name,
                               const std::function<void(QMessageBox *)> &read) {
    return click(control<QAbstractButton>(window, name), read);
}

QStringList FrameDriver::run(const std::function<void()> &action,
                             const std::function<void(QMessageBox *)> &read) {
    QStringList said;
    for (const SeenBox &box : inspectMessageBoxes(action, read, answer_))
        said.append(boxText(box));
    return said;
}

} // namespace testsupport
