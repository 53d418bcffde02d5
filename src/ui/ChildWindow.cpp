#include "ui/ChildWindow.h"

#include "ui/Colors.h"
#include "ui/LayoutFit.h"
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
    fit_ = new LayoutFit(this);
}

WindowManager &ChildWindow::windows() const {
    Q_ASSERT(windows_);
    return *windows_;
}

bool ChildWindow::focusNextPrevChild(bool next) {
    // Tab and Shift+Tab go round this window's own controls. Left to Qt, a Tab from the
    // last control goes round through the sub-window, which passes the focus on to the
    // first control while Qt is still giving the focus to the sub-window itself; Qt then
    // tells screen readers that the sub-window has the focus, after it told them of the
    // control, and they speak the window instead of the control (Qt 6.4 to 6.8 at least).
    QWidget *from = focusWidget();
    if (!from || !isAncestorOf(from))
        from = this;
    QWidget *candidate = from;
    // The chain is a ring through the whole frame; one round at most.
    for (int steps = 0; steps < 10000; ++steps) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (!candidate || candidate == from)
            break;
        if (isAncestorOf(candidate) && candidate->isVisibleTo(this) && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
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
