#pragma once

#include "ui/ChildWindow.h"

// Greets the user and fills the frame while no exercise is in front. It has no
// handlers; the user cannot close it.
class frmWelcome : public ui::ChildWindow {
    Q_OBJECT
public:
    frmWelcome();
};
