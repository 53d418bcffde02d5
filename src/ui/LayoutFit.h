#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <optional>

class QScrollBar;
class QWidget;

namespace ui {

// The factor by which a layout `laidOut` in size is drawn in `room`: the largest with
// which all of it fits, never above 1.
double fitFactor(QSize laidOut, QSize room);

// The least factor at which text whose smallest font is `smallestPx` pixels (device
// independent) stays readable on a screen of `devicePixelRatio`: about 9 pixels of the
// device. Never above 1.
double readableFactor(double smallestPx, double devicePixelRatio);

// `rect` of a layout drawn at `factor`. The edges are rounded, not the sizes, so that
// controls that meet in the layout still meet.
QRect scaledRect(const QRect &rect, double factor);

// Fits a window's layout into the room the window has. Where the window is smaller
// than its layout, every control (position, size, font, picture) is drawn smaller by
// one factor, the largest with which the layout fits; below the factor at which text
// stops being readable the layout stays at that factor and the window scrolls. Where
// the window has room nothing is touched: the controls keep the geometry and fonts
// they were given, and a resize costs one division.
//
// The fit works on whatever the window built, after it built it: the window lays itself
// out at factor 1 as its layout table says, and the fit remembers that layout (the
// controls' geometry, fonts and pictures) for as long as it draws it smaller, then puts
// it back exactly. So the windows keep their tables and their own sizing (a picture
// box taking its picture's size, a link its text's) and know nothing of the fit.
class LayoutFit : public QObject {
    Q_OBJECT
public:
    explicit LayoutFit(QWidget *window);

    double factor() const { return factor_; }
    // Whether the window scrolls its layout, being too small for it even at the least
    // readable factor.
    bool scrolls() const;

    // Fits the layout to the window's size as it stands now.
    void refit();

    // Gives `control` its size as laid out (at factor 1); it is drawn at the window's
    // factor. For controls that size themselves while the window shows.
    static void resizeLaidOut(QWidget *control, QSize size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A control as the window laid it out.
    struct LaidOut {
        QPointer<QWidget> control;
        QRect geometry;
        std::optional<QFont> font; // only a font of its own; others follow the window's
        bool scaledContents = false;
    };

    // The controls the window laid out: every widget inside it that is part of it.
    QList<QWidget *> layoutControls() const;
    void measure();
    void remember();
    void drawAt(double factor);
    void putBack();
    void placeTopLevel();
    void updateScrollBars(bool needed);
    void scrollTo(QWidget *control);
    QScrollBar *makeScrollBar(Qt::Orientation orientation);

    QWidget *window_;
    double factor_ = 1;
    QSize extent_;              // what the layout covers, at factor 1; empty until first shown
    double smallestTextPx_ = 0; // of the layout's texts, at factor 1
    std::optional<QFont> windowFont_; // the window's own font, if it was given one
    QFont windowBaseFont_;
    QList<LaidOut> laidOut_; // while drawn at a factor below 1
    QPoint offset_;          // how far the layout is scrolled
    QScrollBar *vertical_ = nullptr;
    QScrollBar *horizontal_ = nullptr;
    bool followingFocus_ = false;
};

} // namespace ui
