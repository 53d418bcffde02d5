#include "ui/ContentStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

class ContentStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element == PE_IndicatorRadioButton) {
            // The circle's rim in the option's text colour.
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(QPen(option->palette.color(QPalette::WindowText), 1.0));
            painter->setBrush(Qt::NoBrush);
            painter->drawEllipse(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
            painter->restore();
        } else if (element == PE_FrameFocusRect) {
            // Two pixels in the text colour, where the style may draw a faint line or none.
            painter->save();
            painter->setPen(QPen(option->palette.color(QPalette::WindowText), 2.0));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        // An option drawn lower than its circle, in a window fitted into little room,
        // gets a circle that fits it rather than one cut at the top and bottom.
        if ((metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) &&
            widget && widget->height() > 0)
            return std::min(size, widget->height());
        return size;
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButtonBevel)
            return;
        painter->save();
        const QColor text = option->palette.color(QPalette::ButtonText);
        painter->setBrush(Qt::NoBrush);
        // The edge in the button's text colour, which the style makes stand out from
        // the button's face; the face itself may sit close to the window's colour.
        painter->setPen(QPen(text, 1.0));
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        if (option->state & State_HasFocus) {
            painter->setPen(QPen(text, 2.0));
            painter->drawRect(QRectF(option->rect).adjusted(3, 3, -3, -3));
        }
        painter->restore();
    }
};

} // namespace

void useContentStyle(QWidget *control) {
    // One style for every control, made over the application's style as it is when
    // the first control asks; the application owns it and outlives the windows.
    static QPointer<ContentStyle> style;
    if (!style) {
        style = new ContentStyle(QApplication::style()->name());
        style->setParent(qApp);
    }
    control->setStyle(style);
}

} // namespace ui
