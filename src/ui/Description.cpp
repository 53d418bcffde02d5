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

} // namespace ui
