#include "exercises/Form2.h"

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

constexpr std::uint32_t kBackground = 0x00C0E0FF;
constexpr std::uint32_t kRed = 0x000000FF;

// Cards in a series run at positions 0 to 9; a counter there has shown the last one.
constexpr int kLastPosition = 9;

} // namespace

Form2::Form2(Module1 &module)
    : ChildWindow({.caption = tr("Learn1"),
                   .clientTwips = {4680, 3090},
                   .maximized = true,
                   .userClosable = true,
                   .fixedBorder = false,
                   .background = kBackground})
    , module_(module) {
    Label2 = ui::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Vexora"),
                           {4920, 120, 7335, 615});
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(ui::sansFont(18));
    ui::setColors(Label2, ui::kBlue, kBackground);
    Label2->setAccessibleName(Label2->text());

    Label1 = ui::makeLabel(this, QStringLiteral("Label1"), QString(), {4800, 960, 7455, 615});
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(ui::sansFont(13.5));
    ui::setColors(Label1, kRed, kBackground);
    // Its accessible name is its text, so a screen reader says the name when it shows.
    Label1->setAccessibleDescription(tr("Country name"));

    Image2 = new ui::ImageBox(this);
    ui::place(Image2, QStringLiteral("Image2"), {4560, 2040, 3375, 1695});
    // Named for what it is, never for the country it shows.
    Image2->setAccessibleName(tr("Flag"));
    Image2->setTabStopWithPicture(true);

    Frame1 =
        ui::makeFrame(this, QStringLiteral("Frame1"), tr("Select Mode"), {840, 1800, 3015, 2175});
    Option1 =
        ui::makeOption(Frame1, QStringLiteral("Option1"),
                       tr("Show Name", "option: each card shows its name"), {120, 600, 2535, 255});
    Option2 =
        ui::makeOption(Frame1, QStringLiteral("Option2"), tr("Hide Name"), {120, 1320, 2535, 375});
    Frame2 =
        ui::makeFrame(this, QStringLiteral("Frame2"), tr("Select Method"), {840, 4320, 3015, 2175});
    Option3 =
        ui::makeOption(Frame2, QStringLiteral("Option3"), tr("Alphabetic"), {240, 720, 2295, 255});
    Option4 =
        ui::makeOption(Frame2, QStringLiteral("Option4"), tr("Random"), {240, 1440, 1695, 255});
    styleOptionFrame(Frame1, {Option1, Option2}, kBackground);
    styleOptionFrame(Frame2, {Option3, Option4}, kBackground);
    // The mode options have no handlers: Next reads them each time it runs.
    Option1->setChecked(true);
    Option3->setChecked(true);

    Command1 =
        ui::makeButton(this, QStringLiteral("Command1"), tr("Start"), {4920, 9240, 1575, 615});
    Command2 =
        ui::makeButton(this, QStringLiteral("Command2"), tr("Next"), {7680, 9240, 1455, 615});
    Command3 = ui::makeButton(this, QStringLiteral("Command3"),
                              tr("Show Name", "button: shows the name of the card on screen"),
                              {10080, 9240, 1815, 615});
    styleButtons({Command1, Command2, Command3});
    // Shares its caption with the "Show Name" option; say how it differs.
    Command3->setAccessibleDescription(tr("Shows the name of the flag on the card"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Down the left-hand column, the card's flag (while there is one), then the buttons
    // from left to right.
    ui::setTabChain({Option1, Option2, Option3, Option4, Image2, Command1, Command2, Command3});

    addMenuItem(QStringLiteral("xForm2"), tr("Exit"), [this] { xForm2_Click(); });
}

bool Form2::Load() {
    module_.Randomize();
    if (!readDataSetOrReport(this, module_, descriptions_))
        return false;
    Image2->clearPicture();
    return true;
}

void Form2::Command1_Click() {
    module_.ShuffleTen();
    Label1->setText(QString()); // whether it shows is left as the last Next set it
    module_.AlphaIndex = -1;
    module_.RandomIndex = -1;
    Image2->clearPicture();
    ui::MsgBox(this, tr("Click on NEXT to Continue"));
}

void Form2::Command2_Click() {
    // Both counters end the series, whichever order is chosen; the random one first.
    if (module_.RandomIndex >= kLastPosition) {
        ui::MsgBox(this, tr("Press Start To Continue"));
        return;
    }
    if (module_.AlphaIndex >= kLastPosition) {
        ui::MsgBox(this, tr("Press Start to Continue"));
        return;
    }

    // Work out the card without committing to it: the picture is read before anything
    // changes, so one that cannot be read leaves the card, the name and the counters
    // as they were.
    const bool alphabetic = Option3->isChecked();
    const int position = (alphabetic ? module_.AlphaIndex : module_.RandomIndex) + 1;
    Q_ASSERT(position >= 0 && position <= kLastPosition);
    const int entry = alphabetic ? position : module_.TenOrder[position];
    const QString name = module_.CountryNames[entry];
    const auto picture = readPictureOrReport(this, LargeFlagPath(module_.programFolder(), name));
    if (!picture)
        return;

    Label1->setVisible(Option1->isChecked());
    if (alphabetic)
        module_.AlphaIndex = static_cast<std::int16_t>(position);
    else
        module_.RandomIndex = static_cast<std::int16_t>(position);
    Image2->setPicture(*picture);
    ui::setDescription(Image2, descriptions_.value(name));
    Label1->setText(name);
    // A screen reader goes to the card's flag and reads its description; where Qt can
    // announce, the card is announced, with its name when the name shows.
    ui::presentChange(
        Image2, Label1->isVisibleTo(this)
                    ? tr("Card %1 of %2: %3").arg(position + 1).arg(kLastPosition + 1).arg(name)
                    : tr("Card %1 of %2").arg(position + 1).arg(kLastPosition + 1));
}

void Form2::Command3_Click() {
    Label1->show();
    // A screen reader goes to the name and reads it. (Orca 43 cannot read a changed
    // description of the button instead: it fails on Qt's event.)
    if (!Label1->text().isEmpty())
        ui::presentChange(Label1, QString());
}

void Form2::xForm2_Click() {
    unloadSelf();
}
