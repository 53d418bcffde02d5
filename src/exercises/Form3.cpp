#include "exercises/Form3.h"

#include "data/ExerciseRules.h"
#include "data/FlagPaths.h"
#include "data/Module1.h"
#include "exercises/Look.h"
#include "exercises/Reading.h"
#include "ui/Controls.h"
#include "ui/Description.h"
#include "ui/ImageBox.h"
#include "ui/MsgBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr std::uint32_t kBackground = 0x00C0FFC0;

// Questions in a series run at positions 0 to 9.
constexpr int kLastPosition = 9;

} // namespace

Form3::Form3(Module1 &module)
    : ChildWindow({.caption = tr("Self Test"),
                   .clientTwips = {14085, 9510},
                   .maximized = true,
                   .userClosable = true,
                   .fixedBorder = false,
                   .background = kBackground})
    , module_(module) {
    Label1 = ui::makeLabel(this, QStringLiteral("Label1"), tr("Self Test"), {4560, 480, 3855, 735});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(ui::sansFont(13.5));
    ui::setColors(Label1, ui::kBlue, kBackground);

    Image2 = new ui::ImageBox(this);
    ui::place(Image2, QStringLiteral("Image2"), {360, 1320, 3000, 1800});
    // Named for what it is, never for the country it shows: that is the question.
    Image2->setAccessibleName(tr("Flag"));
    Image2->setTabStopWithPicture(true);

    Frame2 = ui::makeFrame(this, QStringLiteral("Frame2"), tr("Mode"), {11520, 720, 2415, 1575});
    Option3 =
        ui::makeOption(Frame2, QStringLiteral("Option3"), tr("Alphabetic"), {240, 360, 2055, 450});
    Option4 =
        ui::makeOption(Frame2, QStringLiteral("Option4"), tr("Random"), {240, 960, 1695, 255});
    styleOptionFrame(Frame2, {Option3, Option4}, kBackground);

    // The answers are options of the window itself, one group apart from Frame2's.
    constexpr std::array<ui::Place, 4> answerPlaces{{{11520, 2640, 4215, 495},
                                                     {11520, 3360, 4215, 615},
                                                     {11520, 4200, 4215, 615},
                                                     {11640, 5040, 4335, 615}}};
    for (int k = 0; k < 4; ++k) {
        Option5[k] = ui::makeOption(this, ui::arrayName(QStringLiteral("Option5"), k), QString(),
                                    answerPlaces[k]);
        Option5[k]->setFont(ui::sansFont(12));
        ui::setColors(Option5[k], std::nullopt, kBackground);
        Option5[k]->setAccessibleName(tr("Answer %1").arg(k + 1));
        connect(Option5[k], &QAbstractButton::clicked, this, [this, k] { Option5_Click(k); });
    }

    Command1 =
        ui::makeButton(this, QStringLiteral("Command1"), tr("Start"), {12000, 6000, 1575, 615});
    Command2 =
        ui::makeButton(this, QStringLiteral("Command2"), tr("Next"), {12000, 6960, 1455, 615});
    styleButtons({Command1, Command2});
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The mode, the flag (while there is one: the question), then top to bottom down the
    // right-hand column: answers, Start and Next.
    ui::setTabChain({Option3, Option4, Image2, Option5[0], Option5[1], Option5[2], Option5[3],
                     Command1, Command2});

    addMenuItem(QStringLiteral("xform3"), tr("Exit"), [this] { xform3_Click(); });
}

bool Form3::Load() {
    // The list is read before the first FourOrder is drawn, so a list that cannot be
    // used leaves the shared state exactly as it was; the draw uses no list data.
    if (!readDataSetOrReport(this, module_, descriptions_))
        return false;
    module_.ShuffleFour(); // reseeds the generator first
    Option3->setChecked(true);
    Image2->clearPicture();
    hideAnswers();
    return true;
}

void Form3::Command1_Click() {
    // The question on screen stays while the prompt is up.
    ui::MsgBox(this,
               tr("Select either ALPHABET or RANDOM \r\n"
                  "\r\n"
                  "                    then\r\n"
                  "\r\n"
                  "      Click on NEXT to Continue"),
               [this] {
                   hideAnswers();
                   module_.ShuffleTen();
                   module_.ShuffleFour();
                   module_.AlphaIndex = -1;
                   module_.RandomIndex = -1;
                   Image2->clearPicture();
                   // Drawn after ShuffleFour's reseed; this is the order the series uses.
                   module_.ShuffleTen();
               });
}

void Form3::Command2_Click() {
    if (module_.AlphaIndex >= kLastPosition) {
        ui::MsgBox(this, tr("Press Start to Continue"));
        return;
    }

    // Work out the question without committing to it: the picture is read before
    // anything changes, so a picture that cannot be read leaves the window and the
    // shared state as they were.
    const bool random = Option4->isChecked();
    const int position = module_.AlphaIndex + 1;
    Q_ASSERT(position >= 0 && position <= kLastPosition);
    const auto entryAt = [this, random](int at) { return random ? module_.TenOrder[at] : at; };
    const QString correct = module_.CountryNames[entryAt(position)];
    const auto picture = readPictureOrReport(this, LargeFlagPath(module_.programFolder(), correct));
    if (!picture)
        return;

    module_.ShuffleFour();
    if (random)
        module_.ShuffleFour();
    for (QRadioButton *answer : Option5) {
        answer->show();
        ui::deselect(answer);
    }
    // A new question is taken from the top: Tab comes to its first answer.
    ui::makeTabStop(Option5[0]);
    module_.AlphaIndex = static_cast<std::int16_t>(position);
    Image2->setPicture(*picture);
    ui::setDescription(Image2, descriptions_.value(correct));
    ui::setTag(Image2, correct);

    setAnswer(module_.FourOrder[0], correct);
    const std::array<int, 3> wrong = SelfTestWrongPositions(position, random);
    for (int k = 1; k <= 3; ++k)
        setAnswer(module_.FourOrder[k], module_.CountryNames[entryAt(wrong[k - 1])]);
    // A screen reader goes to the flag and reads its description: the question.
    ui::presentChange(Image2, tr("Question %1 of %2").arg(position + 1).arg(kLastPosition + 1));
}

void Form3::Option5_Click(int index) {
    // Judged by the text, as shown, against the name the flag stands for.
    if (Option5[index]->text() == ui::tag(Image2))
        ui::MsgBox(this, tr("             Correct"));
    else
        ui::MsgBox(this, tr("Try Again"));
}

void Form3::xform3_Click() {
    unloadSelf();
}

void Form3::hideAnswers() {
    for (QRadioButton *answer : Option5)
        answer->hide();
}

void Form3::setAnswer(int index, const QString &name) {
    Option5[index]->setText(name);
    Option5[index]->setAccessibleName(name);
}
