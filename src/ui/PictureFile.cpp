#include "ui/PictureFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

#include <array>
#include <optional>

namespace ui {

namespace {

// The context of this file's problem sentences in the translations.
struct PictureFile {
    Q_DECLARE_TR_FUNCTIONS(PictureFile)
};

struct BmpHeader {
    qint64 width = 0;
    qint64 height = 0;
    qint64 neededBytes = -1; // file size the pixel data needs; -1 when compressed
};

// A BMP file's first bytes, as far as the header fields this reader needs. A buffer of
// fixed size, so that every field lies inside it whatever the file held (a QByteArray
// could be the shared empty one, which the compiler rightly refuses to read past).
using HeaderBytes = std::array<uchar, 34>;

// A header field of type T, stored little-endian at `at`; the caller has checked the length.
template <typename T> qint64 field(const HeaderBytes &b, int at) {
    return qFromLittleEndian<T>(b.data() + at);
}

// Reads just enough of a BMP header to know its dimensions and how long the file
// must be, before any decoder is asked to allocate for it.
std::optional<BmpHeader> readBmpHeader(QIODevice &device) {
    HeaderBytes b{};
    const qint64 got = device.read(reinterpret_cast<char *>(b.data()), qint64(b.size()));
    if (got < 26 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    const qint64 offset = field<quint32>(b, 10);
    const qint64 infoSize = field<quint32>(b, 14);
    BmpHeader h;
    qint64 bpp = 0;
    qint64 compression = 0;
    if (infoSize == 12) { // OS/2 core header: 16-bit sizes
        h.width = field<quint16>(b, 18);
        h.height = field<quint16>(b, 20);
        bpp = field<quint16>(b, 24);
    } else if (infoSize >= 40 && got >= qint64(b.size())) {
        h.width = field<qint32>(b, 18);
        h.height = field<qint32>(b, 22);
        bpp = field<quint16>(b, 28);
        compression = field<quint32>(b, 30);
    } else {
        return std::nullopt;
    }
    h.height = h.height < 0 ? -h.height : h.height; // negative: stored top-down
    // Worked out only for sizes the caller accepts: for the absurd ones it refuses, the
    // product could overflow even 64 bits.
    const bool accepted =
        h.width > 0 && h.height > 0 && h.width <= kMaxPictureSide && h.height <= kMaxPictureSide;
    if (accepted && bpp > 0 && (compression == 0 || compression == 3)) {
        const qint64 rowBytes = ((h.width * bpp + 31) / 32) * 4;
        h.neededBytes = offset + rowBytes * h.height;
    }
    return h;
}

// The checks and the decoding shared by a file and bytes in memory; `device` is open
// and at its start, `size` is all it holds.
Picture decodePicture(QIODevice &device, qint64 size) {
    const std::optional<BmpHeader> header = readBmpHeader(device);
    if (!header)
        return {{}, PictureFile::tr("it is not a BMP picture.")};
    if (header->width <= 0 || header->height <= 0)
        return {{}, PictureFile::tr("its picture size cannot be read; the file is damaged.")};
    if (header->width > kMaxPictureSide || header->height > kMaxPictureSide)
        return {{},
                PictureFile::tr("it claims to be %1 x %2 pixels; at most %3 on a side is "
                                "accepted.")
                    .arg(header->width)
                    .arg(header->height)
                    .arg(kMaxPictureSide)};
    if (header->neededBytes > size)
        return {{}, PictureFile::tr("the picture cannot be read (the file is cut short).")};
    device.seek(0);

    QImageReader reader(&device, "bmp");
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, PictureFile::tr("the picture cannot be read (%1).").arg(reader.errorString())};
    return {QPixmap::fromImage(image), {}};
}

} // namespace

Picture readPicture(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {{}, PictureFile::tr("the file is missing.")};
    if (!info.isFile())
        return {{}, PictureFile::tr("it is not a file.")};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, PictureFile::tr("it cannot be opened (%1).").arg(file.errorString())};
    return decodePicture(file, file.size());
}

Picture readPictureBytes(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decodePicture(buffer, bytes.size());
}

} // namespace ui
