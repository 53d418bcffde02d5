#pragma once

#include "ui/Controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <cstdint>
#include <initializer_list>

// How every exercise window draws its frames of options and its buttons.

// A frame of options: its caption in blue, it and `options` in 12-point MS Sans Serif on
// the window's `background`, each named for screen readers by its caption.
inline void styleOptionFrame(QGroupBox *frame, std::initializer_list<QRadioButton *> options,
                             std::uint32_t background) {
    frame->setFont(ui::sansFont(12));
    ui::setColors(frame, ui::kBlue, background);
    frame->setAccessibleName(frame->title());
    for (QRadioButton *option : options) {
        option->setFont(ui::sansFont(12));
        ui::setColors(option, std::nullopt, background);
        option->setAccessibleName(option->text());
    }
}

// Command buttons: 12-point MS Sans Serif, named for screen readers by their captions.
inline void styleButtons(std::initializer_list<QPushButton *> buttons) {
    for (QPushButton *button : buttons) {
        button->setFont(ui::sansFont(12));
        button->setAccessibleName(button->text());
    }
}
