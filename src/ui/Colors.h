#pragma once

#include <QColor>

#include <cstdint>

class QPalette;

namespace ui {

// Where a system colour takes its value from.
enum class SystemColors {
    // The light desktop the layouts were drawn for (classic Windows values). A window's
    // content uses these: its texts stand on colours the layouts fix, and a dark
    // desktop's light text would vanish on them.
    Light,
    // The desktop's colour scheme as it is now (the application palette), for what the
    // desktop draws around the windows: the frame's area, menus, message boxes.
    Desktop,
};

// The layouts' blue (&H00FF0000&): exercise titles and frame captions, and links.
constexpr std::uint32_t kBlue = 0x00FF0000;

// A colour written as &H00BBGGRR&; with the top bit set (&H80000000& | n) it names
// system colour n, taken from `from`.
QColor vbColor(std::uint32_t value, SystemColors from = SystemColors::Light);

// Puts the light desktop's system colours into the roles that a window's content is
// drawn with: the window and its text, the field and mark of an option, the etched
// edges of a frame. The roles of a button's face and text, and the selection and focus
// colours, stay the desktop's, since a button brings both its face and its text.
void useLightContentColors(QPalette &palette);

} // namespace ui
