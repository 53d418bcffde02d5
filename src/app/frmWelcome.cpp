/*
 * Builds a maximized window with a title, a picture and two lines of text, all in the constructor.
 * Texts passed through tr() are looked up once, so translations must be installed before the
 * window is created.
 */
#include "app/frmWelcome.h"

#include "info/Maker.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QPixmap>

namespace {
// Shared by the window and its text labels, so that the labels blend in.
constexpr std::uint32_t kBackground = 0x00FFFFC0;
constexpr std::uint32_t kText = 0x80000008;
} // namespace

frmWelcome::frmWelcome()
    : ChildWindow({.caption = tr("Welcome"),
                   .clientTwips = {14895, 8550},
                   .maximized = true,
                   .userClosable = false,
                   .fixedBorder = false,
                   .background = kBackground}) {
    ui::setColors(this, kText, std::nullopt);

    auto *title = ui::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Vexora"),
                                {1440, 840, 11535, 1215});
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    title->setFont(ui::serifFont(48, true, true));
    ui::setColors(title, kText, kBackground);

    auto *picture = new QLabel(this);
    // Centred across the design width: (14895 - 3615) / 2 = 5640.
    ui::place(picture, QStringLiteral("Picture1"), {5640, 2640, 3615, 3015});
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // MDIForm1 registers the resources before it loads this window; without that the pixmap would
    // be null and the label empty.
    picture->setPixmap(QPixmap(QStringLiteral(":/pictures/welcome.png")));
    picture->setAccessibleName(tr("Flags of North America"));

    auto *copyright = ui::makeLabel(this, QStringLiteral("Label4"), maker::copyrightLine(),
                                    {5160, 7800, 4695, 495});
    copyright->setFont(ui::serifFont(14.25, true, true));
    ui::setColors(copyright, kText, kBackground);

    // Kept out of tr(), so the name reads the same in every language.
    auto *company =
        ui::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Tolvane Associates Software"),
                      {5640, 8640, 4215, 495});
    company->setFont(ui::serifFont(14.25, true, true));
    ui::setColors(company, std::nullopt, kBackground);
}
