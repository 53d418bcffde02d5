#pragma once

#include <QLabel>

namespace ui {

// A label showing a complete web address, blue and underlined, that sizes itself to
// its text. Clicking it (or Enter or Space while it has the focus) gives its caption.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent);

    // Shows `address` as the link: blue text in the window's font, underlined, the
    // label's left and top edges kept and its size following the text.
    void makeLink(const QString &address);

signals:
    void clicked(const QString &caption);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace ui
