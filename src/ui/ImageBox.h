#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace ui {

// A picture read from a file, or why it could not be read.
struct Picture {
    QPixmap pixmap;
    QString problem; // empty when the picture is good
    bool ok() const { return problem.isEmpty(); }
};

// Largest side we accept; a flag is a few hundred pixels, and a header claiming more
// is damaged or hostile and would cost a huge allocation.
inline constexpr int kMaxPictureSide = 4096;

// Reads a BMP file. Anything else (missing, a folder, another format, truncated,
// absurd dimensions) gives a problem in plain words and no picture.
Picture readPicture(const QString &path);

// The same checks and decoding for a picture's bytes already in memory; the fuzzer
// feeds it directly.
Picture readPictureBytes(const QByteArray &bytes);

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
