#pragma once

#include <QString>

class QWidget;

namespace ui {

// Gives a control a description in words: a screen reader reads it after the
// control's name and hears when it changes, and a sighted user sees it as the
// control's tooltip. An empty description takes both away.
void setDescription(QWidget *control, const QString &description);

// Tells a screen reader of a new question or page: the focus goes to `target`, whose
// name and description say what is new, and where Qt can announce, `announcement` is
// announced too. Only while a screen reader (or other assistive tool) is reading the
// program: otherwise the focus stays where the user put it.
void presentChange(QWidget *target, const QString &announcement);

} // namespace ui
