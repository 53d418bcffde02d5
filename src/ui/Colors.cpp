#include "ui/Colors.h"

#include <QApplication>
#include <QPalette>

namespace ui {

namespace {

constexpr std::uint32_t kSystem = 0x80000000u;
constexpr std::uint32_t kWindowBackground = 0x05;
constexpr std::uint32_t kWindowText = 0x08;
constexpr std::uint32_t kButtonFace = 0x0F;
constexpr std::uint32_t kButtonShadow = 0x10;
constexpr std::uint32_t kGrayText = 0x11;
constexpr std::uint32_t kButtonHighlight = 0x14;
constexpr std::uint32_t kDarkShadow = 0x15;
constexpr std::uint32_t kLight3D = 0x16;

QColor rgb(std::uint32_t value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The values that Windows gives these system colours in its standard light scheme,
// as &H00BBGGRR&.
std::uint32_t lightSystemColor(std::uint32_t index) {
    switch (index) {
    case kWindowBackground:
    case 0x09: // the layouts use it for the window background of a link
    case kButtonHighlight:
        return 0x00FFFFFF;
    case kWindowText:
    case 0x12: // button text
        return 0x00000000;
    case 0x0C: // the area behind the child windows of a multiple-document frame
        return 0x00ABABAB;
    case kButtonShadow:
        return 0x00A0A0A0;
    case kGrayText:
        return 0x006D6D6D;
    case kDarkShadow:
        return 0x00696969;
    case kLight3D:
        return 0x00E3E3E3;
    case kButtonFace:
    default:
        return 0x00F0F0F0;
    }
}

QColor desktopSystemColor(std::uint32_t index) {
    const QPalette pal = QApplication::palette();
    switch (index) {
    case kWindowBackground:
    case 0x09: // the layouts use it for the window background of a link
        return pal.color(QPalette::Base);
    case kWindowText:
        return pal.color(QPalette::Text);
    case 0x0C: // the area behind the child windows of a multiple-document frame
        return pal.color(QPalette::Dark);
    case kButtonFace:
        return pal.color(QPalette::Button);
    case 0x12: // button text
        return pal.color(QPalette::ButtonText);
    default:
        return pal.color(QPalette::Window);
    }
}

} // namespace

QColor vbColor(std::uint32_t value, SystemColors from) {
    if (!(value & kSystem))
        return rgb(value);
    const std::uint32_t index = value & 0xFFu;
    return from == SystemColors::Light ? rgb(lightSystemColor(index)) : desktopSystemColor(index);
}

void useLightContentColors(QPalette &palette) {
    const auto light = [](std::uint32_t index) { return vbColor(kSystem | index); };
    palette.setColor(QPalette::Window, light(kButtonFace));
    palette.setColor(QPalette::WindowText, light(kWindowText));
    palette.setColor(QPalette::Base, light(kWindowBackground));
    palette.setColor(QPalette::Text, light(kWindowText));
    palette.setColor(QPalette::Light, light(kButtonHighlight));
    palette.setColor(QPalette::Midlight, light(kLight3D));
    palette.setColor(QPalette::Mid, light(kButtonShadow));
    palette.setColor(QPalette::Dark, light(kButtonShadow));
    palette.setColor(QPalette::Shadow, light(kDarkShadow));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, light(kGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Text, light(kGrayText));
}

} // namespace ui
