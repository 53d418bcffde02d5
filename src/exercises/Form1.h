#pragma once

#include "data/FlagDescriptions.h"
#include "ui/ChildWindow.h"

#include <array>

class Module1;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ui {
class ImageBox;
}

// Learn 2: pages of four small flags and their four names in a shuffled order; the user
// pairs a flag with its name. Its place in the run is kept in Module1.
class Form1 : public ui::ChildWindow {
    Q_OBJECT
public:
    explicit Form1(Module1 &module);

    bool Load() override;

private:
    void Command4_Click();         // Start
    void Command2_Click();         // Next
    void Option1_Click(int index); // a flag
    void Option2_Click(int index); // a name
    void xform1_Click();           // Exit

    void checkPair();
    void setLabelCaption(int index, const QString &text);
    void setNameCaption(int index, const QString &text);

    Module1 &module_;
    // Read with the country list each time the window opens, as the list is.
    FlagDescriptions descriptions_;

    // Element 4 of each array takes no part; element 5 is what a pick of 5 (nothing
    // picked) points at, so it must never equal a country name.
    std::array<ui::ImageBox *, 6> Image1{};
    std::array<QRadioButton *, 6> Option1{};
    std::array<QLabel *, 5> Label1{};
    std::array<QRadioButton *, 6> Option2{};
    QLabel *Label2 = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    QRadioButton *Option3 = nullptr; // Alphabetic
    QRadioButton *Option4 = nullptr; // Random
    QPushButton *Command4 = nullptr;
    QPushButton *Command2 = nullptr;
};
