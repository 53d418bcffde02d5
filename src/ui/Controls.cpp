#include "ui/Controls.h"

#include "ui/ContentStyle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <qdrawutil.h>

namespace ui {

namespace {

constexpr std::uint32_t kWindowText = 0x80000008;

// The whole rectangle of an option takes the click, as users expect of a choice;
// Qt's own radio button only answers on its indicator and text, which for an
// option without a caption is a 13-pixel target.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

// A frame in the classic look: its own background colour edge to edge, an etched line
// around it through the middle of the caption, the caption on the background. Styles
// such as Fusion instead lay a translucent panel over the colour, which both shifts the
// laid-out colour and makes every repaint inside the frame restretch that panel.
class Frame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int lineTop = metrics.height() / 2;
        // Sunken one-pixel box with no middle line: the etched look.
        qDrawShadeRect(&painter, rect().adjusted(0, lineTop, 0, 0), palette(), true, 1, 0);
        if (title().isEmpty())
            return;
        // The caption breaks the line a few pixels in from the left edge.
        const int inset = metrics.averageCharWidth();
        const int gap = metrics.averageCharWidth() / 2;
        QRect caption(inset, 0, metrics.horizontalAdvance(title()) + 2 * gap, metrics.height());
        caption = caption.intersected(rect().adjusted(1, 0, -1, 0));
        painter.fillRect(caption, palette().brush(QPalette::Window));
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextSingleLine, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

} // namespace

QString arrayName(const QString &name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void place(QWidget *control, const QString &name, const Place &at) {
    control->setObjectName(name);
    control->setGeometry(twipsRect(at));
}

void setColors(QWidget *control, std::optional<std::uint32_t> foreground,
               std::optional<std::uint32_t> background) {
    // A text the layout gives no colour has the light desktop's window text, as
    // the rest of a window's content does; see ChildWindow.
    const QColor text = vbColor(foreground.value_or(kWindowText));
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    if (background) {
        pal.setColor(QPalette::Window, vbColor(*background));
        // Buttons paint from the Button role by default; the layout's colour is the
        // control's own background.
        control->setBackgroundRole(QPalette::Window);
        control->setAutoFillBackground(true);
    }
    control->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const Place &at) {
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    place(label, name, at);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const Place &at) {
    auto *button = new QPushButton(caption, parent);
    place(button, name, at);
    useContentStyle(button);
    return button;
}

QButtonGroup *optionGroup(QWidget *container) {
    auto *group = container->findChild<QButtonGroup *>(QStringLiteral("optionGroup"),
                                                       Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(container);
        group->setObjectName(QStringLiteral("optionGroup"));
    }
    return group;
}

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption,
                         const Place &at) {
    auto *option = new OptionButton(caption, parent);
    place(option, name, at);
    useContentStyle(option);
    // Qt's automatic exclusivity looks at every option below the parent, frames
    // included; an explicit group per container keeps a frame's options apart. A
    // button in a group follows the group, so the option stays auto-exclusive: that is
    // what makes screen readers call it an option rather than a check box.
    optionGroup(parent)->addButton(option);
    return option;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption,
                     const Place &at) {
    auto *frame = new Frame(caption, parent);
    place(frame, name, at);
    return frame;
}

void setTag(QObject *control, const QString &tag) {
    control->setProperty("tag", tag);
}

QString tag(const QObject *control) {
    return control->property("tag").toString();
}

void deselect(QAbstractButton *option) {
    if (!option->isChecked())
        return;
    if (QButtonGroup *group = option->group()) {
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
        return;
    }
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void makeTabStop(QAbstractButton *option) {
    if (QButtonGroup *group = option->group()) {
        for (QAbstractButton *other : group->buttons())
            if (other != option)
                other->setFocusPolicy(Qt::FocusPolicy(other->focusPolicy() & ~Qt::TabFocus));
    }
    option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() | Qt::TabFocus));
}

void autoSize(QLabel *label) {
    label->setWordWrap(false);
    label->resize(label->sizeHint());
}

void setTabChain(const QList<QWidget *> &chain) {
    // Qt leaves a control that takes no focus out of the order; one that becomes a stop
    // later (a flag's box, once it shows a flag) keeps its place all the same.
    QList<QWidget *> lent;
    for (QWidget *control : chain) {
        if (control->focusPolicy() == Qt::NoFocus) {
            control->setFocusPolicy(Qt::TabFocus);
            lent.append(control);
        }
    }
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
    for (QWidget *control : lent)
        control->setFocusPolicy(Qt::NoFocus);
}

} // namespace ui
