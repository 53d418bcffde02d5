#include "ui/Fonts.h"

#include <QStringList>

namespace ui {

namespace {

QFont makeFont(const QString &family, const QString &fallback, QFont::StyleHint hint, double points,
               bool bold, bool italic) {
    QFont font(family);
    // fontconfig maps "MS Sans Serif" to a wider face than the layouts were drawn
    // for; the metric-compatible Liberation face keeps the captions inside their boxes.
    font.setFamilies({family, fallback});
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

QFont sansFont(double points, bool bold, bool italic) {
    return makeFont(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                    QFont::SansSerif, points, bold, italic);
}

QFont serifFont(double points, bool bold, bool italic) {
    return makeFont(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QFont::Serif, points, bold, italic);
}

} // namespace ui
