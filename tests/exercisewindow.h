#pragma once

#include "app/MDIForm1.h"
#include "framedriver.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"

#include <QAbstractButton>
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

    QString generatorLog; // declared before the frame, whose generator writes to it
    QTemporaryDir data;
    MDIForm1 frame;
    FrameDriver driver{frame};

private:
    QString menuItem_;
    QString windowName_;
};

} // namespace testsupport
