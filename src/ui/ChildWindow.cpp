#include "ui/ChildWindow.h"

#include "ui/Colors.h"
#include "ui/Twips.h"
#include "ui/WindowManager.h"

#include <QAction>

namespace ui {

ChildWindow::ChildWindow(WindowLayout layout)
    : layout_(std::move(layout)) {
    setWindowTitle(layout_.caption);
    resize(twipsSize(layout_.clientTwips.width(), layout_.clientTwips.height()));
    // The layouts fix some colours of a window's content and leave the rest to system
    // colours, drawn against a light desktop; a dark desktop's light text would vanish
    // on the fixed colours. So the content takes the light desktop's system colours,
    // and only buttons, menus, title bars and message boxes follow the desktop's scheme.
    QPalette pal = palette();
    useLightContentColors(pal);
    if (layout_.background)
        pal.setColor(QPalette::Window, vbColor(*layout_.background));
    setPalette(pal);
    setAutoFillBackground(true);
}

WindowManager &ChildWindow::windows() const {
    Q_ASSERT(windows_);
    return *windows_;
}

void ChildWindow::unloadSelf() {
    windows().unload(objectName());
}

QAction *ChildWindow::addMenuItem(const QString &name, const QString &caption,
                                  std::function<void()> onClick) {
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [onClick = std::move(onClick)] { onClick(); });
    menuItems_.append(action);
    return action;
}

} // namespace ui
