#include "ui/WindowManager.h"

#include "ui/ChildWindow.h"
#include "ui/Colors.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace ui {

namespace {

Qt::WindowFlags subWindowFlags(const WindowLayout &layout) {
    Qt::WindowFlags flags = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    // Without a control box a window has no close, minimize or maximize button.
    if (layout.userClosable)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (layout.userClosable && !layout.fixedBorder)
        flags |= Qt::WindowMinMaxButtonsHint;
    return flags;
}

} // namespace

WindowManager::WindowManager(QMainWindow *frame, QMdiArea *area, QList<QAction *> frameMenu)
    : frame_(frame)
    , area_(area)
    , frameMenu_(std::move(frameMenu)) {
    // An About-sized window must keep its own size when it comes to the front of a
    // maximized one.
    area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { updateMenuBar(); });
}

WindowManager::~WindowManager() {
    ending_ = true;
}

void WindowManager::registerWindow(const QString &name, Factory make) {
    factories_.insert(name, std::move(make));
}

ChildWindow *WindowManager::find(const QString &name) const {
    const QMdiSubWindow *sub = subWindow(name);
    return sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
}

QMdiSubWindow *WindowManager::subWindow(const QString &name) const {
    // A window closed by its close button lingers, hidden, until Qt deletes it; it is
    // no longer open.
    auto *sub = qobject_cast<QMdiSubWindow *>(open_.value(name).data());
    return sub && !sub->isHidden() ? sub : nullptr;
}

QStringList WindowManager::loadedNames() const {
    QStringList names;
    for (auto it = open_.cbegin(); it != open_.cend(); ++it)
        if (subWindow(it.key()))
            names.append(it.key());
    names.sort();
    return names;
}

ChildWindow *WindowManager::load(const QString &name) {
    if (ChildWindow *open = find(name))
        return open;
    const auto factory = factories_.constFind(name);
    Q_ASSERT_X(factory != factories_.cend(), "WindowManager::load",
               qPrintable(QStringLiteral("no window registered as %1").arg(name)));
    if (factory == factories_.cend() || ending_)
        return nullptr;

    ChildWindow *child = (*factory)();
    child->setObjectName(name);
    child->windows_ = this;
    const WindowLayout &layout = child->layout();
    // The sub-window exists, hidden, while Load runs, so that a message box from
    // Load sits over the frame.
    QMdiSubWindow *sub = area_->addSubWindow(child, subWindowFlags(layout));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->hide();
    if (!child->Load()) {
        area_->removeSubWindow(sub);
        delete sub;
        return nullptr;
    }

    open_.insert(name, sub);
    sub->installEventFilter(this);
    connect(sub, &QObject::destroyed, this, [this](QObject *gone) { forget(gone); });

    if (layout.fixedBorder) {
        child->setFixedSize(child->size());
        sub->adjustSize();
        sub->setFixedSize(sub->size());
    }
    if (layout.maximized)
        sub->showMaximized();
    else
        sub->show();
    area_->setActiveSubWindow(sub);
    child->setFocus();
    updateMenuBar();
    return child;
}

void WindowManager::unload(const QString &name) {
    QMdiSubWindow *sub = subWindow(name);
    if (!sub)
        return;
    open_.remove(name);
    // The caller may be one of the window's own handlers, so the widgets are deleted
    // once that handler has returned; they are out of the frame at once.
    sub->removeEventFilter(this);
    sub->hide();
    area_->removeSubWindow(sub);
    sub->deleteLater();
    activateTopmost();
    updateMenuBar();
}

void WindowManager::end() {
    ending_ = true;
    const QList<QMdiSubWindow *> subs = area_->subWindowList();
    open_.clear();
    for (QMdiSubWindow *sub : subs) {
        sub->hide();
        area_->removeSubWindow(sub);
        sub->deleteLater();
    }
    frame_->close();
    QCoreApplication::quit();
}

ChildWindow *WindowManager::activeChild() const {
    QMdiSubWindow *sub = area_->currentSubWindow();
    return sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
}

void WindowManager::updateMenuBar() {
    if (ending_)
        return;
    QList<QAction *> wanted = frameMenu_;
    if (const ChildWindow *child = activeChild(); child && !child->menuItems().isEmpty())
        wanted = child->menuItems();
    QMenuBar *bar = frame_->menuBar();
    if (bar->actions() == wanted)
        return;
    for (QAction *action : bar->actions())
        bar->removeAction(action);
    bar->addActions(wanted);
}

void WindowManager::setAreaBackground(std::uint32_t colour) {
    if (!areaBackground_)
        area_->installEventFilter(this);
    areaBackground_ = colour;
    area_->setBackground(vbColor(colour, SystemColors::Desktop));
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event) {
    // The area keeps the brush it was given; a new colour scheme brings a new one.
    if (watched == area_ && event->type() == QEvent::PaletteChange && areaBackground_)
        area_->setBackground(vbColor(*areaBackground_, SystemColors::Desktop));
    // A window without a control box cannot be closed by the user (Ctrl+F4, the
    // system menu); only its own handlers or the end of the program close it.
    if (event->type() == QEvent::Close && !ending_) {
        auto *sub = qobject_cast<QMdiSubWindow *>(watched);
        auto *child = sub ? qobject_cast<ChildWindow *>(sub->widget()) : nullptr;
        if (child && !child->layout().userClosable) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowManager::forget(QObject *sub) {
    if (ending_)
        return;
    for (auto it = open_.begin(); it != open_.end();) {
        if (it.value().isNull() || it.value() == sub)
            it = open_.erase(it);
        else
            ++it;
    }
    activateTopmost();
    updateMenuBar();
}

void WindowManager::activateTopmost() {
    if (area_->currentSubWindow())
        return;
    const QList<QMdiSubWindow *> stack = area_->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        if ((*it)->isVisible()) {
            area_->setActiveSubWindow(*it);
            return;
        }
    }
}

} // namespace ui
