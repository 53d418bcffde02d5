#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ui {

// An image box: shows a picture at its own size, never stretched, its top-left
// corner where the layout puts it; or nothing.
class ImageBox : public QLabel {
    Q_OBJECT
public:
    explicit ImageBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &pixmap);
    void clearPicture();
    bool hasPicture() const;
};

} // namespace ui
