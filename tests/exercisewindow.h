#pragma once

#include "app/MDIForm1.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/WindowManager.h"

#include <QAbstractButton>
#include <QAction>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace testsupport {

// The frame with one exercise window, over a fixture folder of its own: opens the
// window from the frame's menu, finds its controls by name and clicks them like a
// user, answering every message box on the way. The generator is the real one unless
// the test hands in another; either way its every use is logged. Each exercise's test
// adds its own controls and readings on top.
class ExerciseWindow {
public:
    ExerciseWindow(QString menuItem, QString windowName, FlagSet set, int baseWidth, int height,
                   std::unique_ptr<RandomSource> generator = nullptr)
        : frame(std::make_unique<Module1>(
              data.path(), std::make_unique<RecordingRandom>(&generatorLog, std::move(generator))))
        , menuItem_(std::move(menuItem))
        , windowName_(std::move(windowName)) {
        writeFixture(data.path(), set, baseWidth, height);
        // Room for the window's layout as it is laid out.
        frame.resize(1280, 960);
        frame.show();
    }

    Module1 &module() { return frame.module(); }

    // Chooses the window's item in the frame's menu; gives the messages it showed.
    QStringList open() { return driver.open(menuItem_); }
    ui::ChildWindow *window() { return driver.window(windowName_); }

    // Chooses an item of the menu bar as it stands, such as the window's own "Exit".
    QStringList chooseFromMenuBar(const QString &name) { return driver.chooseFromMenuBar(name); }

    template <typename T> T *control(const QString &name) {
        return driver.control<T>(windowName_, name);
    }

    QStringList click(QAbstractButton *button) { return driver.click(button); }
    QStringList clickButton(const QString &name) { return click(control<QPushButton>(name)); }

    // Puts the counters and TenOrder where an earlier series left them, as series() then
    // reads them (kEarlierSeries): they belong to the series, and opening or closing a
    // window changes neither. The generator's log starts afresh.
    void leaveEarlierSeries() {
        module().AlphaIndex = 4;
        module().RandomIndex = 7;
        module().TenOrder[2] = 5;
        generatorLog.clear();
    }
    static inline const QString kEarlierSeries =
        QStringLiteral("AlphaIndex 4, RandomIndex 7, TenOrder[2] 5");
    QString series() {
        return QStringLiteral("AlphaIndex %1, RandomIndex %2, TenOrder[2] %3")
            .arg(module().AlphaIndex)
            .arg(module().RandomIndex)
            .arg(module().TenOrder[2]);
    }

    // How the open window stands, in one line: its caption, maximized or not, and the
    // frame's menu bar, which holds the window's own items (caption and name) while it
    // is the active child.
    QString shownAs() {
        const ui::ChildWindow *w = window();
        if (!w)
            return QStringLiteral("not open");
        QStringList menu;
        for (const QAction *action : frame.menuBar()->actions())
            menu.append(QStringLiteral("%1 (%2)").arg(action->text(), action->objectName()));
        const bool maximized = frame.windows().subWindow(windowName_)->isMaximized();
        return QStringLiteral("%1, %2, menu: %3")
            .arg(w->windowTitle(),
                 maximized ? QStringLiteral("maximized") : QStringLiteral("restored"),
                 menu.join(QStringLiteral(", ")));
    }
    // What shownAs() gives for an exercise window as it should open: `caption`, maximized,
    // and its own "Exit", named `exitName`, alone in the menu bar.
    static QString shownMaximized(const QString &caption, const QString &exitName) {
        return QStringLiteral("%1, maximized, menu: %2 (%3)").arg(caption, text::kExit, exitName);
    }

    QString generatorLog; // declared before the frame, whose generator writes to it
    QTemporaryDir data;
    MDIForm1 frame;
    FrameDriver driver{frame};

private:
    QString menuItem_;
    QString windowName_;
};

} // namespace testsupport
