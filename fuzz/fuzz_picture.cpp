// Feeds arbitrary bytes to the flag picture loader and checks that what it accepts is
// always a picture the windows can show: a real pixmap no larger than the loader's bound.
// Anything it refuses must come with a reason and no picture.
#include "ui/PictureFile.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    // A pixmap needs a GUI application; the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Qt's decoder warns about every odd palette index; at thousands of inputs a second
    // that is only noise, and slow noise.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ui::Picture picture = ui::readPictureBytes(bytes);
    if (!picture.ok()) {
        if (!picture.pixmap.isNull())
            std::abort();
        return 0;
    }
    const QSize shown = picture.pixmap.size();
    if (shown.isEmpty() || shown.width() > ui::kMaxPictureSide ||
        shown.height() > ui::kMaxPictureSide)
        std::abort();
    return 0;
}
