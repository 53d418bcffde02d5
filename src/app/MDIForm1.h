#pragma once

#include "data/Module1.h"
#include "info/SysInfo.h"
#include "ui/DesktopOpener.h"
#include "ui/WindowManager.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMdiArea;

// Where the outside world enters the program: the registry, program starter and file
// checks of About's System Info, and the opener of web links. The system's unless the
// caller (a test) hands in its own.
struct FrameServices {
    info::SysInfoServices sysInfo = info::systemSysInfoServices();
    std::shared_ptr<ui::DesktopOpener> opener = ui::makeSystemDesktopOpener();
};

// The one top-level window: the frame whose menu opens every other window.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start sequence: the language and its translations, the application
    // title, then the welcome window. Without a state of the caller's (such as one over
    // a fixture folder), the exercises' data files are read from the language's folder
    // beside the executable, or from the executable's own folder.
    explicit MDIForm1(std::unique_ptr<Module1> module = nullptr, FrameServices services = {});
    ~MDIForm1() override;

    Module1 &module() { return *module_; }
    ui::WindowManager &windows() { return *windows_; }
    QMdiArea *area() const { return area_; }

private:
    // Both public constructors come here once the language is installed; a null module
    // is made over the language's data folder.
    MDIForm1(const QString &language, std::unique_ptr<Module1> module, FrameServices services);

    void Load();
    QAction *addMenuItem(const QString &name, const QString &caption, const QString &opens);
    void registerWindows();

    std::unique_ptr<Module1> module_;
    FrameServices services_;
    QMdiArea *area_ = nullptr;
    QList<QAction *> menu_;
    std::unique_ptr<ui::WindowManager> windows_;
};
