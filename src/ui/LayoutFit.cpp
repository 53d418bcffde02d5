#include "ui/LayoutFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Smaller than this many pixels of the device, text is hard to read.
constexpr double kReadablePx = 9.0;

void scaleFont(QFont &font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * factor);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
}

double textPx(const QWidget *control) {
    const QFont &font = control->font();
    return font.pointSizeF() > 0 ? font.pointSizeF() * control->logicalDpiY() / 72.0
                                 : double(font.pixelSize());
}

bool showsText(const QWidget *control) {
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->text().isEmpty();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return !frame->title().isEmpty();
    return false;
}

} // namespace

double fitFactor(QSize laidOut, QSize room) {
    if (laidOut.isEmpty())
        return 1;
    const double across = double(std::max(0, room.width())) / laidOut.width();
    const double down = double(std::max(0, room.height())) / laidOut.height();
    return std::min({1.0, across, down});
}

double readableFactor(double smallestPx, double devicePixelRatio) {
    if (smallestPx <= 0 || devicePixelRatio <= 0)
        return 0;
    return std::min(1.0, kReadablePx / (smallestPx * devicePixelRatio));
}

QRect scaledRect(const QRect &rect, double factor) {
    const int left = qRound(rect.x() * factor);
    const int top = qRound(rect.y() * factor);
    const int right = qRound((rect.x() + rect.width()) * factor);
    const int bottom = qRound((rect.y() + rect.height()) * factor);
    return {left, top, right - left, bottom - top};
}

LayoutFit::LayoutFit(QWidget *window)
    : QObject(window)
    , window_(window) {
    window_->installEventFilter(this);
}

bool LayoutFit::scrolls() const {
    return (vertical_ && !vertical_->isHidden()) || (horizontal_ && !horizontal_->isHidden());
}

bool LayoutFit::eventFilter(QObject *watched, QEvent *event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
    case QEvent::ScreenChangeInternal: // another device pixel ratio: another least factor
        refit();
        break;
    case QEvent::Wheel:
        // The controls leave the wheel to the window; it scrolls the layout.
        if (vertical_ && !vertical_->isHidden()) {
            QCoreApplication::sendEvent(vertical_, event);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void LayoutFit::refit() {
    // A window on its way to its size may pass through none at all.
    if (!window_->isVisible() || window_->width() <= 0 || window_->height() <= 0)
        return;
    // The layout is measured once, as the window first shows, after its Load.
    if (extent_.isEmpty())
        measure();
    double factor = fitFactor(extent_, window_->size());
    if (factor == 1 && laidOut_.isEmpty())
        return; // room for the layout as it is: nothing to do
    const double least = readableFactor(smallestTextPx_, window_->devicePixelRatioF());
    const bool tooSmall = factor < least;
    factor = std::max(factor, least);
    if (factor == 1 && !tooSmall) {
        putBack();
        return;
    }
    if (laidOut_.isEmpty())
        remember();
    if (factor != factor_) {
        factor_ = factor;
        drawAt(factor);
    }
    updateScrollBars(tooSmall);
}

QList<QWidget *> LayoutFit::layoutControls() const {
    QList<QWidget *> controls;
    for (QWidget *control : window_->findChildren<QWidget *>()) {
        // Not the scroll bars, nor a message box the window has up, nor what it holds.
        if (control == vertical_ || control == horizontal_ || control->isWindow() ||
            control->window() != window_->window())
            continue;
        controls.append(control);
    }
    return controls;
}

void LayoutFit::measure() {
    QSize extent;
    double smallest = 0;
    for (QWidget *control : layoutControls()) {
        if (control->parentWidget() == window_)
            extent = extent.expandedTo(
                {control->x() + control->width(), control->y() + control->height()});
        if (showsText(control))
            smallest = smallest > 0 ? std::min(smallest, textPx(control)) : textPx(control);
    }
    extent_ = extent;
    smallestTextPx_ = smallest;
}

void LayoutFit::remember() {
    windowFont_.reset();
    if (window_->testAttribute(Qt::WA_SetFont))
        windowFont_ = window_->font();
    windowBaseFont_ = window_->font();
    for (QWidget *control : layoutControls()) {
        LaidOut laid{control, control->geometry(), std::nullopt, false};
        if (control->testAttribute(Qt::WA_SetFont))
            laid.font = control->font();
        if (const auto *label = qobject_cast<QLabel *>(control))
            laid.scaledContents = label->hasScaledContents();
        laidOut_.append(laid);
    }
}

void LayoutFit::drawAt(double factor) {
    // The window's font first: controls without a font of their own follow it.
    QFont font = windowBaseFont_;
    scaleFont(font, factor);
    window_->setFont(font);
    for (const LaidOut &laid : std::as_const(laidOut_)) {
        if (!laid.control)
            continue;
        if (laid.font) {
            QFont own = *laid.font;
            scaleFont(own, factor);
            laid.control->setFont(own);
        }
        // A label draws its picture at the label's size, smoothly and at the screen's
        // pixel ratio, so a smaller picture stays sharp.
        if (auto *label = qobject_cast<QLabel *>(laid.control.data()))
            label->setScaledContents(true);
        QRect at = scaledRect(laid.geometry, factor);
        if (laid.control->parentWidget() == window_)
            at.translate(-offset_);
        laid.control->setGeometry(at);
    }
}

void LayoutFit::putBack() {
    if (windowFont_)
        window_->setFont(*windowFont_);
    else
        window_->setFont(QFont()); // follows its parent's again
    for (const LaidOut &laid : std::as_const(laidOut_)) {
        if (!laid.control)
            continue;
        if (laid.font)
            laid.control->setFont(*laid.font);
        if (auto *label = qobject_cast<QLabel *>(laid.control.data()))
            label->setScaledContents(laid.scaledContents);
        laid.control->setGeometry(laid.geometry);
    }
    laidOut_.clear();
    factor_ = 1;
    offset_ = {};
    // The window is left with the controls it made, and no others.
    delete vertical_;
    delete horizontal_;
    vertical_ = nullptr;
    horizontal_ = nullptr;
}

void LayoutFit::placeTopLevel() {
    for (const LaidOut &laid : std::as_const(laidOut_))
        if (laid.control && laid.control->parentWidget() == window_)
            laid.control->setGeometry(scaledRect(laid.geometry, factor_).translated(-offset_));
}

QScrollBar *LayoutFit::makeScrollBar(Qt::Orientation orientation) {
    auto *bar = new QScrollBar(orientation, window_);
    // The keyboard needs none: the layout scrolls to whatever control takes the focus.
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, [this] {
        const QPoint offset(horizontal_ && !horizontal_->isHidden() ? horizontal_->value() : 0,
                            vertical_ && !vertical_->isHidden() ? vertical_->value() : 0);
        if (offset != offset_) {
            offset_ = offset;
            placeTopLevel();
        }
    });
    if (!followingFocus_) {
        followingFocus_ = true;
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && scrolls() && window_->isAncestorOf(now))
                scrollTo(now);
        });
    }
    return bar;
}

void LayoutFit::updateScrollBars(bool needed) {
    bool down = false;
    bool across = false;
    const int thickness =
        window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_);
    const QSize content = scaledRect(QRect(QPoint(), extent_), factor_).size();
    if (needed) {
        // One bar takes room from the other's direction; twice settles it.
        for (int pass = 0; pass < 2; ++pass) {
            down = content.height() > window_->height() - (across ? thickness : 0);
            across = content.width() > window_->width() - (down ? thickness : 0);
        }
    }
    const QSize view(window_->width() - (down ? thickness : 0),
                     window_->height() - (across ? thickness : 0));
    if (down) {
        if (!vertical_)
            vertical_ = makeScrollBar(Qt::Vertical);
        vertical_->setGeometry(view.width(), 0, thickness, view.height());
        vertical_->setRange(0, content.height() - view.height());
        vertical_->setPageStep(view.height());
        vertical_->setSingleStep(std::max(1, view.height() / 20));
        vertical_->show();
        vertical_->raise();
    } else if (vertical_) {
        vertical_->hide();
    }
    if (across) {
        if (!horizontal_)
            horizontal_ = makeScrollBar(Qt::Horizontal);
        horizontal_->setGeometry(0, view.height(), view.width(), thickness);
        horizontal_->setRange(0, content.width() - view.width());
        horizontal_->setPageStep(view.width());
        horizontal_->setSingleStep(std::max(1, view.width() / 20));
        horizontal_->show();
        horizontal_->raise();
    } else if (horizontal_) {
        horizontal_->hide();
    }
    // A new size shows the layout from its top left, and the control with the focus.
    for (QScrollBar *bar : {vertical_, horizontal_})
        if (bar)
            bar->setValue(0);
    const QPoint offset(across ? horizontal_->value() : 0, down ? vertical_->value() : 0);
    if (offset != offset_) {
        offset_ = offset;
        placeTopLevel();
    }
    if (QWidget *focus = window_->focusWidget(); focus && window_->isAncestorOf(focus))
        scrollTo(focus);
}

void LayoutFit::scrollTo(QWidget *control) {
    const QRect at(control->mapTo(window_, QPoint()), control->size());
    const int viewWidth =
        window_->width() - (vertical_ && !vertical_->isHidden() ? vertical_->width() : 0);
    const int viewHeight =
        window_->height() - (horizontal_ && !horizontal_->isHidden() ? horizontal_->height() : 0);
    // Its far edge into view first, then its near one, which wins for a control larger
    // than the view.
    if (vertical_ && !vertical_->isHidden()) {
        int value = vertical_->value();
        if (at.bottom() >= viewHeight)
            value += at.bottom() - viewHeight + 1;
        if (at.top() - (value - vertical_->value()) < 0)
            value = vertical_->value() + at.top();
        vertical_->setValue(value);
    }
    if (horizontal_ && !horizontal_->isHidden()) {
        int value = horizontal_->value();
        if (at.right() >= viewWidth)
            value += at.right() - viewWidth + 1;
        if (at.left() - (value - horizontal_->value()) < 0)
            value = horizontal_->value() + at.left();
        horizontal_->setValue(value);
    }
}

void LayoutFit::resizeLaidOut(QWidget *control, QSize size) {
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto *fit = up->findChild<LayoutFit *>(QString(), Qt::FindDirectChildrenOnly)) {
            for (LaidOut &laid : fit->laidOut_) {
                if (laid.control == control) {
                    laid.geometry.setSize(size);
                    control->resize(scaledRect(laid.geometry, fit->factor_).size());
                    return;
                }
            }
            break;
        }
        if (up->isWindow())
            break;
    }
    control->resize(size);
}

} // namespace ui
