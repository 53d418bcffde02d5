#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Layouts are given in twips (1440 per inch); at 96 device-independent pixels per
// inch that is 15 twips to a pixel. Qt scales pixels for high-DPI screens itself.
namespace ui {

constexpr int twipsToPx(int twips) {
    // round half away from zero, so negative positions mirror positive ones
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}
inline QPoint twipsPoint(int left, int top) {
    return {twipsToPx(left), twipsToPx(top)};
}
inline QSize twipsSize(int width, int height) {
    return {twipsToPx(width), twipsToPx(height)};
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return {twipsPoint(left, top), twipsSize(width, height)};
}

// Where a control lies in its layout: left, top, width and height in twips, relative to
// its container, as the layout tables give them.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};
inline QRect twipsRect(const Place &at) {
    return twipsRect(at.left, at.top, at.width, at.height);
}

} // namespace ui
