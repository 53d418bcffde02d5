#include "ui/ImageBox.h"

#include "ui/Description.h"

namespace ui {

ImageBox::ImageBox(QWidget *parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void ImageBox::setPicture(const QPixmap &pixmap) {
    setPixmap(pixmap);
    resize(pixmap.deviceIndependentSize().toSize());
}

void ImageBox::clearPicture() {
    clear();
    setDescription(this, QString()); // a description without its picture would mislead
}

bool ImageBox::hasPicture() const {
    return !pixmap().isNull();
}

} // namespace ui
