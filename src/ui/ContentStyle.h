#pragma once

class QWidget;

namespace ui {

// Draws a control as the desktop's style does, with what a low-vision user needs on
// the layouts' pale backgrounds added: an option's circle and a button's edge in the
// control's text colour, and a focus indicator as strong as the text. Measured, the
// styles' own grey edges reach about 2:1 on those backgrounds, where 3:1 is needed.
void useContentStyle(QWidget *control);

} // namespace ui
