#pragma once

#include "data/FlagDescriptions.h"
#include "ui/ChildWindow.h"

class Module1;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class ImageBox;
}

// Learn 1, the flash cards: one large flag at a time with its name shown or hidden,
// ten cards a series, in list order or in a random order. Its place in the series is
// kept in Module1, shared with the other exercises.
class Form2 : public ui::ChildWindow {
    Q_OBJECT
public:
    explicit Form2(Module1 &module);

    bool Load() override;

private:
    void Command1_Click(); // Start
    void Command2_Click(); // Next
    void Command3_Click(); // Show Name
    void xForm2_Click();   // Exit

    Module1 &module_;
    // Read with the country list each time the window opens, as the list is.
    FlagDescriptions descriptions_;

    QLabel *Label2 = nullptr; // heading
    QLabel *Label1 = nullptr; // the country's name
    ui::ImageBox *Image2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QRadioButton *Option1 = nullptr; // Show Name
    QRadioButton *Option2 = nullptr; // Hide Name
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option3 = nullptr; // Alphabetic
    QRadioButton *Option4 = nullptr; // Random
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
};
