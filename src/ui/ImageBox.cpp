#include "ui/ImageBox.h"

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
}

bool ImageBox::hasPicture() const {
    return !pixmap().isNull();
}

} // namespace ui
