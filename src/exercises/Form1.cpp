#include "exercises/Form1.h"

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

#include <algorithm>

namespace {

constexpr std::uint32_t kBackground = 0x00C0FFFF;

constexpr int kSlots = 4;
constexpr std::int16_t kNoPick = 5;

// Qt keeps one Tab stop per option group, on the option that last had the focus. A
// match hides that option; the stop then moves to the first option still shown, or
// Tab could no longer reach the group.
void keepTabStop(const std::array<QRadioButton *, 6> &options) {
    QRadioButton *first = nullptr;
    for (int i = 0; i < kSlots; ++i) {
        if (options[i]->isHidden())
            continue;
        if (options[i]->focusPolicy() & Qt::TabFocus)
            return;
        if (!first)
            first = options[i];
    }
    if (first)
        first->setFocusPolicy(Qt::StrongFocus);
}

// Rows of the four slots, top to bottom. Element 4 is laid where element 3 is; it stays
// hidden, so it never covers anything.
constexpr std::array<ui::Place, 5> kImagePlaces{{{240, 720, 2655, 1575},
                                                 {240, 3120, 2655, 1575},
                                                 {240, 5400, 2655, 1575},
                                                 {240, 7920, 2655, 1575},
                                                 {240, 7920, 2655, 1575}}};
constexpr std::array<ui::Place, 5> kFlagOptionPlaces{{{4080, 1560, 495, 375},
                                                      {4080, 3720, 495, 375},
                                                      {4080, 6000, 495, 375},
                                                      {4080, 8400, 495, 375},
                                                      {4080, 8400, 495, 375}}};
constexpr std::array<ui::Place, 5> kLabelPlaces{{{4920, 1560, 2940, 495},
                                                 {4800, 3720, 2940, 495},
                                                 {4800, 6000, 2940, 495},
                                                 {4800, 8400, 2940, 735},
                                                 {4800, 8400, 2940, 735}}};
// Inside Frame1.
constexpr std::array<ui::Place, 5> kNameOptionPlaces{{{120, 600, 3975, 615},
                                                      {120, 2760, 3975, 735},
                                                      {120, 5040, 3975, 735},
                                                      {120, 7200, 3975, 735},
                                                      {120, 7200, 3975, 735}}};

} // namespace

Form1::Form1(Module1 &module)
    : ChildWindow({.caption = tr("Learn2"),
                   .clientTwips = {14715, 10095},
                   .maximized = true,
                   .userClosable = true,
                   .fixedBorder = false,
                   .background = kBackground})
    , module_(module) {
    Label2 = ui::makeLabel(this, QStringLiteral("Label2"), tr("Match Flag and Name"),
                           {4080, 240, 3135, 495});
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(ui::sansFont(13.5));
    ui::setColors(Label2, ui::kBlue, kBackground);
    // The fonts standing in for MS Sans Serif run wider; the heading keeps one line and
    // its centre rather than wrapping into the clipped second line.
    Label2->setWordWrap(false);
    if (const int extra = Label2->sizeHint().width() - Label2->width(); extra > 0)
        Label2->setGeometry(Label2->geometry().adjusted(-(extra + 1) / 2, 0, extra / 2 + 1, 0));

    for (int i = 0; i < 5; ++i) {
        const ui::Place &at = kImagePlaces[i];
        Image1[i] = new ui::ImageBox(this);
        ui::place(Image1[i], ui::arrayName(QStringLiteral("Image1"), i), at);
        // Named for what it is, never for the country: that is what the user must find.
        Image1[i]->setAccessibleName(tr("Flag"));
        ui::setTag(Image1[i], QString());
    }
    Image1[4]->hide();
    Image1[5] = new ui::ImageBox(this);
    ui::place(Image1[5], QStringLiteral("Image1(5)"), {-1320, 480, 2655, 1575});
    ui::setTag(Image1[5], QString());
    // Never shows anything; hidden so that it stays out of the accessibility tree.
    Image1[5]->hide();

    for (int i = 0; i < 5; ++i) {
        const ui::Place &at = kFlagOptionPlaces[i];
        Option1[i] = ui::makeOption(this, ui::arrayName(QStringLiteral("Option1"), i),
                                    QStringLiteral("Option1"), at);
        ui::setColors(Option1[i], std::nullopt, kBackground);
        Option1[i]->setAccessibleName(tr("Pick flag %1").arg(i + 1));
    }
    Option1[5] = ui::makeOption(this, QStringLiteral("Option1(5)"), QStringLiteral("Option1"),
                                {-840, 480, 495, 375});
    Option1[5]->hide();

    for (int i = 0; i < 5; ++i) {
        const ui::Place &at = kLabelPlaces[i];
        Label1[i] = ui::makeLabel(this, ui::arrayName(QStringLiteral("Label1"), i),
                                  QStringLiteral("Label1"), at);
        Label1[i]->setFont(ui::sansFont(12));
        ui::setColors(Label1[i], std::nullopt, kBackground);
    }

    Frame1 =
        ui::makeFrame(this, QStringLiteral("Frame1"), tr("National Flag"), {8160, 960, 4335, 8535});
    // Its options are named by the countries they show (setNameCaption).
    styleOptionFrame(Frame1, {}, kBackground);
    for (int i = 0; i < 5; ++i) {
        const ui::Place &at = kNameOptionPlaces[i];
        Option2[i] =
            ui::makeOption(Frame1, ui::arrayName(QStringLiteral("Option2"), i), QString(), at);
    }
    Option2[5] =
        ui::makeOption(Frame1, QStringLiteral("Option2(5)"), QString(), {3360, 6840, 3015, 375});
    for (int k = 0; k < 6; ++k) {
        Option2[k]->setFont(ui::sansFont(12));
        ui::setColors(Option2[k], std::nullopt, kBackground);
        setNameCaption(k, QStringLiteral("Option2"));
    }
    Option2[5]->hide();

    Frame3 = ui::makeFrame(this, QStringLiteral("Frame3"), tr("Mode"), {12480, 2040, 2175, 1815});
    Option3 =
        ui::makeOption(Frame3, QStringLiteral("Option3"), tr("Alphabetic"), {240, 600, 1815, 405});
    Option4 =
        ui::makeOption(Frame3, QStringLiteral("Option4"), tr("Random"), {240, 1200, 1695, 255});
    styleOptionFrame(Frame3, {Option3, Option4}, kBackground);
    Option3->setChecked(true);

    Command4 =
        ui::makeButton(this, QStringLiteral("Command4"), tr("Start"), {12840, 4440, 1455, 615});
    Command2 =
        ui::makeButton(this, QStringLiteral("Command2"), tr("Next"), {12840, 5760, 1455, 615});
    styleButtons({Command4, Command2});

    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (int i = 0; i < 6; ++i) {
        connect(Option1[i], &QAbstractButton::clicked, this, [this, i] { Option1_Click(i); });
        connect(Option2[i], &QAbstractButton::clicked, this, [this, i] { Option2_Click(i); });
    }

    // Flags top to bottom, then the names, then the mode, Start and Next.
    QList<QWidget *> order;
    for (int i = 0; i < kSlots; ++i)
        order.append(Option1[i]);
    for (int k = 0; k < kSlots; ++k)
        order.append(Option2[k]);
    order.append({Option3, Option4, Command4, Command2});
    ui::setTabChain(order);

    addMenuItem(QStringLiteral("xform1"), tr("Exit"), [this] { xform1_Click(); });
}

bool Form1::Load() {
    if (!readDataSetOrReport(this, module_, descriptions_))
        return false;
    for (int i = 0; i < 5; ++i) {
        Option2[i]->hide();
        Option1[i]->hide();
        Label1[i]->hide();
    }
    Frame1->hide();
    return true;
}

void Form1::Command4_Click() {
    module_.Randomize();
    module_.AlphaIndex = 0;
    module_.RandomIndex = 0;
    module_.NamePick = kNoPick;
    module_.FlagPick = kNoPick;
    module_.Randomize();
    module_.ShuffleTen();
    module_.ShuffleFour(); // reseeds once more

    for (int i = 0; i < kSlots; ++i) {
        Option1[i]->hide();
        ui::deselect(Option2[i]);
        Option1[i]->setText(QString());
        Option1[i]->setAccessibleDescription(QString());
        setLabelCaption(i, QString());
        Image1[i]->hide();
    }
    Frame1->hide();
    ui::MsgBox(this, tr("Click on NEXT to Continue"));
}

void Form1::Command2_Click() {
    const bool random = Option4->isChecked();
    std::int16_t &counter = random ? module_.RandomIndex : module_.AlphaIndex;
    const Learn2Page page = Learn2PageFor(counter, random);

    // The page's four countries, and their pictures, before anything changes: a picture
    // that cannot be read leaves the window and the shared state as they were.
    std::array<QString, kSlots> names;
    std::array<QPixmap, kSlots> pictures;
    if (!page.isEnd()) {
        for (int i = 0; i < kSlots; ++i) {
            const int entry = random ? module_.TenOrder[page.positions[i]] : page.positions[i];
            names[i] = module_.CountryNames[entry];
            auto picture =
                readPictureOrReport(this, SmallFlagPath(module_.programFolder(), names[i]));
            if (!picture)
                return;
            pictures[i] = std::move(*picture);
        }
    }

    module_.NamePick = kNoPick;
    module_.FlagPick = kNoPick;
    module_.ShuffleFour();
    Frame1->show();
    for (int i = 0; i < kSlots; ++i) {
        Option1[i]->setText(QString());
        ui::deselect(Option2[i]);
        setLabelCaption(i, QString()); // a label once shown stays shown, empty
    }

    if (page.isEnd()) {
        ui::MsgBox(this, tr("Press Start to Continue"));
        return;
    }

    for (int i = 0; i < kSlots; ++i) {
        ui::deselect(Option1[i]);
        Option1[i]->show();
        Option2[i]->show();
        Image1[i]->show();
    }
    // A new page is taken from the top: Tab comes to the first flag and the first name.
    ui::makeTabStop(Option1[0]);
    ui::makeTabStop(Option2[0]);
    for (int i = 0; i < kSlots; ++i) {
        setNameCaption(module_.FourOrder[i], names[i]);
        ui::setTag(Image1[i], names[i]);
        Image1[i]->setPicture(pictures[i]);
        ui::setDescription(Image1[i], descriptions_.value(names[i]));
        // A screen reader never reaches the picture, which is no Tab stop: the option
        // that picks it says what it shows.
        Option1[i]->setAccessibleDescription(Image1[i]->accessibleDescription());
    }
    counter = static_cast<std::int16_t>(page.nextCounter);
    // A screen reader goes to the first flag and reads its description.
    ui::presentChange(Option1[0], tr("Four new flags"));
}

void Form1::Option1_Click(int index) {
    module_.FlagPick = static_cast<std::int16_t>(index);
    checkPair();
}

void Form1::Option2_Click(int index) {
    module_.NamePick = static_cast<std::int16_t>(index);
    checkPair();
}

void Form1::checkPair() {
    // A pick of 5 points at a placeholder whose tag or caption is no country name, so a
    // pair with only one side picked never matches.
    const int flag = module_.FlagPick;
    const int name = module_.NamePick;
    Q_ASSERT(flag >= 0 && flag < int(Image1.size()) && name >= 0 && name < int(Option2.size()));
    const QString country = ui::tag(Image1[flag]);
    if (country.isEmpty() || country != Option2[name]->text())
        return;

    // The pair is labelled once the learner has read the box.
    ui::MsgBox(this, tr("Corect"), [this, flag, name, country] {
        setLabelCaption(flag, country);
        Label1[flag]->show();
        // A screen reader goes on to the next flag to match, or to Next once all are;
        // before the pair hides, as hiding the focused option hands the focus down the
        // Tab order first, and the reader would speak that control too.
        QWidget *next = Command2;
        for (int i = kSlots - 1; i >= 0; --i)
            if (i != flag && !Option1[i]->isHidden())
                next = Option1[i];
        ui::presentChange(next, QString());
        Option2[name]->hide();
        Option1[flag]->hide();
        keepTabStop(Option1);
        keepTabStop(Option2);
    });
}

void Form1::xform1_Click() {
    unloadSelf();
}

void Form1::setLabelCaption(int index, const QString &text) {
    Label1[index]->setText(text);
    Label1[index]->setAccessibleName(text);
}

void Form1::setNameCaption(int index, const QString &text) {
    Option2[index]->setText(text);
    Option2[index]->setAccessibleName(text);
}
