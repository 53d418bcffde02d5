#pragma once

#include <QColor>

#include <cstdint>

namespace ui {

// A colour written as &H00BBGGRR&; with the top bit set (&H80000000& | n) it names
// system colour n, which is taken from the application palette.
QColor vbColor(std::uint32_t value);

} // namespace ui
