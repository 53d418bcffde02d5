#include "ui/LinkLabel.h"

#include "ui/ContentStyle.h"
#include "ui/Controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace ui {

namespace {

// A link to screen readers, as in a web page: Orca says "link" with the address, and
// the link's action opens it as Enter does. Left to Qt it is a label, read as text
// that happens to take the focus.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && own.isEmpty())
            return static_cast<const LinkLabel *>(widget())->text();
        return own;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        auto *label = static_cast<LinkLabel *>(widget());
        if (name == pressAction() && label->isEnabled())
            emit label->clicked(label->text());
    }
};

QAccessibleInterface *linkInterface(const QString &, QObject *object) {
    if (auto *label = qobject_cast<LinkLabel *>(object))
        return new LinkAccessible(label);
    return nullptr;
}

} // namespace

// Not QLabel's own links (rich text, linkActivated, Qt::LinksAccessibleByKeyboard): they
// serve the mouse, but with Qt 6.4 neither Enter nor Space on the focused label opened
// the link, whether the focus came by Tab or otherwise.
LinkLabel::LinkLabel(QWidget *parent)
    : QLabel(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(linkInterface);
        return true;
    }();
    Q_UNUSED(installed);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard, like any other control that does something.
    setFocusPolicy(Qt::StrongFocus);
    useContentStyle(this); // its focus mark as strong as its text
}

void LinkLabel::makeLink(const QString &address) {
    setText(address);
    setAccessibleName(address);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, vbColor(kBlue));
    setPalette(pal);
    // The font the label has inherited is the window's.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    autoSize(this);
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
    // A click is a press and a release on the label, as with a button.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit clicked(text());
}

void LinkLabel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        emit clicked(text());
        return;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent *event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A label draws no focus mark of its own; keyboard users need to see where they are.
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace ui
