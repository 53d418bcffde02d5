#include "ui/ImageBox.h"

#include "ui/Description.h"
#include "ui/LayoutFit.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace ui {

namespace {

// A picture, for screen readers, from the start: Qt's own label calls itself a picture
// only while it holds one, but screen readers keep the role they first read, and Orca
// reads no description of a label, so a flag that came later would go undescribed.
QAccessibleInterface *pictureInterface(const QString &, QObject *object) {
    if (auto *box = qobject_cast<ImageBox *>(object))
        return new QAccessibleWidget(box, QAccessible::Graphic);
    return nullptr;
}

} // namespace

ImageBox::ImageBox(QWidget *parent)
    : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(pictureInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void ImageBox::setPicture(const QPixmap &pixmap) {
    setPixmap(pixmap);
    // Its size as laid out; a window drawn smaller draws the picture smaller too.
    LayoutFit::resizeLaidOut(this, pixmap.deviceIndependentSize().toSize());
    updateFocusPolicy();
}

void ImageBox::clearPicture() {
    clear();
    setDescription(this, QString()); // a description without its picture would mislead
    updateFocusPolicy();
}

bool ImageBox::hasPicture() const {
    return !pixmap().isNull();
}

void ImageBox::setTabStopWithPicture(bool on) {
    tabStopWithPicture_ = on;
    updateFocusPolicy();
}

void ImageBox::updateFocusPolicy() {
    // An empty box has nothing to read; it is no stop then.
    setFocusPolicy(tabStopWithPicture_ && hasPicture() ? Qt::TabFocus : Qt::NoFocus);
    if (!hasPicture() && hasFocus())
        focusNextChild();
}

void ImageBox::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // In the text colour, as the other controls' focus marks, over the picture's edge:
    // the box is exactly the picture's size.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace ui
