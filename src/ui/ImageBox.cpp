#include "ui/ImageBox.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace ui {

Picture readPicture(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, QStringLiteral("the file is missing.")};
    if (!info.isFile())
        return {{}, QStringLiteral("it is not a file.")};

    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (reader.format() != "bmp")
        return {{}, QStringLiteral("it is not a BMP picture.")};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, QStringLiteral("its picture size cannot be read; the file is damaged.")};
    if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
        return {{},
                QStringLiteral("it claims to be %1 × %2 pixels; at most %3 on a side is accepted.")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(kMaxPictureSide)};
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("the picture cannot be read (%1).").arg(reader.errorString())};
    return {QPixmap::fromImage(image), {}};
}

ImageBox::ImageBox(QWidget *parent)
    : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
}

void ImageBox::setPicture(const QPixmap &pixmap) {
    setPixmap(pixmap);
    resize(pixmap.deviceIndependentSize().toSize());
}

void ImageBox::clearPicture() { clear(); }

bool ImageBox::hasPicture() const { return !pixmap().isNull(); }

} // namespace ui
