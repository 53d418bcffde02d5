#pragma once

#include <QString>

#include <functional>

class QAbstractButton;

namespace ui {

// Says a text aloud in the program's language, cutting off what is still being said.
// Empty while spoken names are off; the windows then behave exactly as without them.
using Say = std::function<void(const QString &text)>;

// Says `button`'s caption, as it stands then, when the keyboard brings the focus to it or
// the mouse rests on it for a moment. Nothing at all when `say` is empty.
void sayCaptionOnFocusOrRest(QAbstractButton *button, const Say &say);

} // namespace ui
