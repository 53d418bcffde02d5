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

// Self Test: one large flag and four names to choose from, ten questions a series,
// in list order or in a random order. Its place in the series is kept in Module1.
class Form3 : public ui::ChildWindow {
    Q_OBJECT
public:
    explicit Form3(Module1 &module);

    bool Load() override;

private:
    void Command1_Click(); // Start
    void Command2_Click(); // Next
    void Option5_Click(int index);
    void xform3_Click(); // Exit

    void hideAnswers();
    void setAnswer(int index, const QString &name);

    Module1 &module_;
    // Read with the country list each time the window opens, as the list is.
    FlagDescriptions descriptions_;

    QLabel *Label1 = nullptr;
    ui::ImageBox *Image2 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QRadioButton *Option3 = nullptr; // Alphabetic
    QRadioButton *Option4 = nullptr; // Random
    std::array<QRadioButton *, 4> Option5{};
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
};
