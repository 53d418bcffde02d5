#pragma once

#include <QString>

class QWidget;

namespace ui {

// Gives a control a description in words: a screen reader reads it after the
// control's name and hears when it changes, and a sighted user sees it as the
// control's tooltip. An empty description takes both away.
void setDescription(QWidget *control, const QString &description);

} // namespace ui
