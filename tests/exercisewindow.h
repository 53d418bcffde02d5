#pragma once

#include "app/MDIForm1.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/WindowManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace testsupport {

// The frame with one exercise window, over a fixture folder of its own: opens the
// window from the frame's menu, finds its controls by name and clicks them like a
// user, answering every message box on the way. Each exercise's test adds its own
// controls and readings on top.
class ExerciseWindow {
public:
    ExerciseWindow(QString menuItem, QString windowName, FlagSet set, int baseWidth, int height)
        : frame(std::make_unique<Module1>(data.path(),
                                          std::make_unique<RecordingRandom>(&generatorLog)))
        , menuItem_(std::move(menuItem))
        , windowName_(std::move(windowName)) {
        writeFixture(data.path(), set, baseWidth, height);
        frame.show();
    }

    Module1 &module() { return frame.module(); }

    // Chooses the window's item in the frame's menu; gives the messages it showed.
    QStringList open() {
        QAction *item = frame.findChild<QAction *>(menuItem_);
        if (!item)
            qFatal("no menu item %s", qPrintable(menuItem_));
        return answerMessageBoxes([item] { item->trigger(); });
    }
    ui::ChildWindow *window() { return frame.windows().find(windowName_); }

    // Chooses an item of the menu bar as it stands, such as the window's own "Exit".
    QStringList chooseFromMenuBar(const QString &name) {
        const QList<QAction *> items = frame.menuBar()->actions();
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&name](QAction *a) { return a->objectName() == name; });
        if (found == items.end())
            qFatal("%s is not in the menu bar", qPrintable(name));
        return answerMessageBoxes([item = *found] { item->trigger(); });
    }

    template <typename T> T *control(const QString &name) {
        T *found = window()->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    QStringList click(QAbstractButton *button) {
        // On the indicator, where Qt's own options take clicks too.
        const QPoint at = qobject_cast<QRadioButton *>(button) ? QPoint(6, button->height() / 2)
                                                               : button->rect().center();
        return answerMessageBoxes(
            [button, at] { QTest::mouseClick(button, Qt::LeftButton, {}, at); });
    }
    QStringList clickButton(const QString &name) { return click(control<QPushButton>(name)); }

    QString generatorLog; // declared before the frame, whose generator writes to it
    QTemporaryDir data;
    MDIForm1 frame;

private:
    QString menuItem_;
    QString windowName_;
};

} // namespace testsupport
