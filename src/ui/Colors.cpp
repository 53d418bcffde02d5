#include "ui/Colors.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

QColor systemColor(std::uint32_t index) {
    const QPalette pal = QApplication::palette();
    switch (index) {
    case 0x05: // window background
    case 0x09: // the layouts use it for the window background of a link
        return pal.color(QPalette::Base);
    case 0x08: // window text
        return pal.color(QPalette::Text);
    case 0x0C: // the area behind the child windows of a multiple-document frame
        return pal.color(QPalette::Dark);
    case 0x0F: // button face
        return pal.color(QPalette::Button);
    case 0x12: // button text
        return pal.color(QPalette::ButtonText);
    default:
        return pal.color(QPalette::Window);
    }
}

} // namespace

QColor vbColor(std::uint32_t value) {
    if (value & 0x80000000u)
        return systemColor(value & 0xFFu);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace ui
