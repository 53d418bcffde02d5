#include "ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// The whole rectangle of an option takes the click, as users expect of a choice;
// Qt's own radio button only answers on its indicator and text, which for an
// option without a caption is a 13-pixel target.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace

QString arrayName(const QString &name, int index) {
    return QStringLiteral("%1(%2)").arg(name).arg(index);
}

void place(QWidget *control, const QString &name, int left, int top, int width, int height) {
    control->setObjectName(name);
    control->setGeometry(twipsRect(left, top, width, height));
}

void setColors(QWidget *control, std::optional<std::uint32_t> foreground,
               std::optional<std::uint32_t> background) {
    const QPalette defaults = QApplication::palette();
    QPalette pal = control->palette();
    pal.setColor(QPalette::WindowText,
                 foreground ? vbColor(*foreground) : defaults.color(QPalette::WindowText));
    pal.setColor(QPalette::Text,
                 foreground ? vbColor(*foreground) : defaults.color(QPalette::Text));
    if (background) {
        pal.setColor(QPalette::Window, vbColor(*background));
        // Buttons paint from the Button role by default; the layout's colour is the
        // control's own background.
        control->setBackgroundRole(QPalette::Window);
        // Inside a frame the style tints the frame's panel; a control filling its own
        // rectangle would show as a patch on it, so it lets the panel show through.
        control->setAutoFillBackground(!qobject_cast<QGroupBox *>(control->parentWidget()));
    }
    control->setPalette(pal);
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                  int width, int height) {
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    place(label, name, left, top, width, height);
    return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, int left,
                        int top, int width, int height) {
    auto *button = new QPushButton(caption, parent);
    place(button, name, left, top, width, height);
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

QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption, int left,
                         int top, int width, int height) {
    auto *option = new OptionButton(caption, parent);
    place(option, name, left, top, width, height);
    // Qt's automatic exclusivity looks at every option below the parent, frames
    // included; an explicit group per container keeps a frame's options apart. A
    // button in a group follows the group, so the option stays auto-exclusive: that is
    // what makes screen readers call it an option rather than a check box.
    optionGroup(parent)->addButton(option);
    return option;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, int left,
                     int top, int width, int height) {
    auto *frame = new QGroupBox(caption, parent);
    place(frame, name, left, top, width, height);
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

void autoSize(QLabel *label) {
    label->setWordWrap(false);
    label->resize(label->sizeHint());
}

} // namespace ui
