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

    // Makes the box a Tab stop while it shows a picture, so that a screen reader can
    // come to the picture and read its description; it then shows a focus mark.
    void setTabStopWithPicture(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateFocusPolicy();

    bool tabStopWithPicture_ = false;
};

} // namespace ui
