#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QAction;

namespace ui {

class LayoutFit;
class WindowManager;

// What a window's layout says about the window itself.
struct WindowLayout {
    QString caption;
    QSize clientTwips;        // client area as laid out, in twips
    bool maximized = true;    // opens maximized inside the frame
    bool userClosable = true; // has a control box (close button)
    bool fixedBorder = false; // fixed dialog border: no resizing, no minimize or maximize
    // &H00BBGGRR& or a system colour; without one the window has the face colour that
    // a light desktop gives dialogs.
    std::optional<std::uint32_t> background;
};

// A child window of the frame. Each window builds its controls in its constructor,
// from its layout, and does its own setting up in Load. Its name (its objectName) is
// the one it is registered under with the WindowManager, which sets it on loading.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    explicit ChildWindow(WindowLayout layout);

    const WindowLayout &layout() const { return layout_; }

    // Fits the window's layout to the window: drawn smaller, by one factor, where the
    // window is smaller than its layout; untouched where it has room.
    const LayoutFit &layoutFit() const { return *fit_; }

    // Runs each time the window is loaded, before it shows. Returning false keeps the
    // window from opening (it has already told the user why).
    virtual bool Load() { return true; }

    // The window's own menu; while it is the active child it stands in the frame's
    // menu bar in place of the frame's items. Empty when the window has no menu.
    const QList<QAction *> &menuItems() const { return menuItems_; }

    // The window layer that loaded this window, for opening and closing windows by name.
    WindowManager &windows() const;

protected:
    bool focusNextPrevChild(bool next) override;

    QAction *addMenuItem(const QString &name, const QString &caption,
                         std::function<void()> onClick);

    // Closes this window, as its own Exit does.
    void unloadSelf();

private:
    friend class WindowManager;
    WindowLayout layout_;
    QList<QAction *> menuItems_;
    WindowManager *windows_ = nullptr;
    LayoutFit *fit_ = nullptr;
};

} // namespace ui
