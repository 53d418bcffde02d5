#include "ui/Description.h"

#include <QAccessible>
#include <QWidget>

namespace ui {

void setDescription(QWidget *control, const QString &description) {
    if (control->accessibleDescription() == description)
        return;
    control->setAccessibleDescription(description);
    // Rich text, escaped: it wraps in a tooltip of sensible width, and a description
    // that holds "<" shows as written instead of being read as markup.
    control->setToolTip(description.isEmpty()
                            ? QString()
                            : QStringLiteral("<p>%1</p>").arg(description.toHtmlEscaped()));
    QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void presentChange(QWidget *target, const QString &announcement) {
    if (!QAccessible::isActive())
        return;
    if (target->hasFocus()) {
        // Already there: the reader is told again, so that it reads what changed.
        QAccessibleEvent focus(target, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    } else {
        target->setFocus(Qt::OtherFocusReason);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!announcement.isEmpty()) {
        QAccessibleAnnouncementEvent announced(target, announcement);
        QAccessible::updateAccessibility(&announced);
    }
#else
    Q_UNUSED(announcement);
#endif
}

} // namespace ui
