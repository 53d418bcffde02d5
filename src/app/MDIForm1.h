#pragma once

#include "data/Module1.h"
#include "info/SysInfo.h"
#include "ui/DesktopOpener.h"
#include "ui/WindowManager.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMdiArea;

// The one top-level window: the frame whose menu opens every other window.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start sequence: the language and its translations, the application
    // title, then the welcome window. The exercises' data files are read from the
    // language's folder beside the executable, or from the executable's own folder.
    MDIForm1();
    // The same over a state of the caller's, such as one over a fixture folder.
    explicit MDIForm1(std::unique_ptr<Module1> module);
    ~MDIForm1() override;

    Module1 &module() { return *module_; }
    ui::WindowManager &windows() { return *windows_; }
    QMdiArea *area() const { return area_; }

private:
    // Both public constructors come here once the language is installed; a null module
    // is made over the language's data folder.
    MDIForm1(const QString &language, std::unique_ptr<Module1> module);

    void Load();
    QAction *addMenuItem(const QString &name, const QString &caption, const QString &opens);
    void registerWindows();

    std::unique_ptr<Module1> module_;
    // Where the outside world enters: the system's registry, program starter and file
    // checks for About's System Info, and the opener of web links.
    info::SysInfoServices sysInfo_ = info::systemSysInfoServices();
    ui::DesktopOpener &opener_ = ui::systemDesktopOpener();
    QMdiArea *area_ = nullptr;
    QList<QAction *> menu_;
    std::unique_ptr<ui::WindowManager> windows_;
};
