#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

namespace ui {

class ChildWindow;

// Opens and closes the frame's child windows by name. The frame registers how each
// window is made, so a window can bring up or close another one without knowing it.
class WindowManager : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow *()>;

    WindowManager(QMainWindow *frame, QMdiArea *area, QList<QAction *> frameMenu);
    ~WindowManager() override;

    // `name` becomes the window's objectName: the one name it is known by.
    void registerWindow(const QString &name, Factory make);

    // Creates the window from its layout, runs its Load and shows it, maximized when
    // its layout says so. Loading an open window does nothing and gives that window.
    // Gives nullptr when the window's Load refused to open it. Loading a name that was
    // never registered is a programming error.
    ChildWindow *load(const QString &name);

    // Closes the window and discards it; the next load starts from the layout again.
    void unload(const QString &name);

    // Closes every window at once, asking nothing, and ends the program.
    void end();

    ChildWindow *find(const QString &name) const;
    QMdiSubWindow *subWindow(const QString &name) const;
    QStringList loadedNames() const;

    // The child whose menu the menu bar shows; nullptr when the frame's own menu shows.
    ChildWindow *activeChild() const;

    // Puts the active child's menu, or the frame's own, into the menu bar.
    void updateMenuBar();

    // The colour of the area behind the child windows, &H00BBGGRR& or a system colour.
    // The area belongs to the desktop's side: a system colour is the desktop's, and
    // follows it when the desktop changes its colour scheme.
    void setAreaBackground(std::uint32_t colour);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void forget(QObject *sub);
    void activateTopmost();

    QMainWindow *frame_;
    QMdiArea *area_;
    QList<QAction *> frameMenu_;
    QHash<QString, Factory> factories_;
    // Held as QObject: forget() compares an entry with a sub-window that is being
    // destroyed, which by then is no longer a QMdiSubWindow to cast to.
    QHash<QString, QPointer<QObject>> open_;
    bool ending_ = false;
    std::optional<std::uint32_t> areaBackground_;
};

} // namespace ui
