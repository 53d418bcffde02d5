#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

// Reading the flag pictures; Qt Gui only, so the fuzzer can build it on its own.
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

} // namespace ui
