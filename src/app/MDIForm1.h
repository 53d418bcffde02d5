#pragma once

#include "data/Module1.h"
#include "ui/WindowManager.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QMdiArea;

// The one top-level window: the frame whose menu opens every other window.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start sequence: the application title, then the welcome window.
    explicit MDIForm1(std::unique_ptr<Module1> module = std::make_unique<Module1>());
    ~MDIForm1() override;

    Module1 &module() { return *module_; }
    ui::WindowManager &windows() { return *windows_; }
    QMdiArea *area() const { return area_; }

private:
    void Load();
    QAction *addMenuItem(const QString &name, const QString &caption, const QString &opens);
    void registerWindows();

    std::unique_ptr<Module1> module_;
    QMdiArea *area_ = nullptr;
    QList<QAction *> menu_;
    std::unique_ptr<ui::WindowManager> windows_;
};
