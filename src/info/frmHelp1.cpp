#include "info/frmHelp1.h"

#include "info/Maker.h"
#include "ui/Controls.h"
#include "ui/LinkLabel.h"

#include <QLabel>

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
constexpr std::uint32_t kLinkBackground = 0x80000009;

} // namespace

frmHelp1::frmHelp1(ui::DesktopOpener &opener)
    : ChildWindow({.caption = tr("Help 1 -- General Information"),
                   .clientTwips = {4680, 5370},
                   .maximized = true,
                   .userClosable = true,
                   .fixedBorder = false,
                   .background = kWhite})
    , opener_(opener) {
    // Every label uses the window's font unless it names its own.
    setFont(ui::sansFont(12));

    struct Line {
        const char *name;
        QString caption;
        ui::Place at;
        bool italic;
    };
    const Line lines[] = {
        // The first numbered line is ours: the window's table leaves its text out.
        {"Label2",
         tr("1. Vexora teaches the flags of North America"),
         {2400, 1560, 8055, 375},
         false},
        {"Label3", tr("2. Other software is available at:  "), {2400, 2280, 4215, 375}, false},
        {"Label4",
         tr("3. This program was designed by Tolvane Associates"),
         {2400, 3000, 8055, 375},
         false},
        {"Label5", tr("4. Direct all questions to:"), {2400, 3600, 5415, 255}, false},
        {"Label6", maker::companyName(), {3720, 4200, 4215, 255}, true},
        {"Label7", maker::streetLine(), {3720, 4560, 3015, 495}, true},
        {"Label8", maker::cityLine(), {3720, 4920, 1575, 375}, true},
        {"Label9", maker::telephone(), {3720, 5280, 1935, 375}, true},
    };
    for (const Line &line : lines) {
        QLabel *label = ui::makeLabel(this, QString::fromLatin1(line.name), line.caption, line.at);
        if (line.italic)
            label->setFont(ui::sansFont(12, true, true));
        ui::setColors(label, std::nullopt, kWhite);
        label->setAccessibleName(line.caption.trimmed());
    }

    lblLink = new ui::LinkLabel(this);
    ui::place(lblLink, QStringLiteral("lblLink"), {6720, 2280, 4575, 375});
    ui::setColors(lblLink, std::nullopt, kLinkBackground);
    connect(lblLink, &ui::LinkLabel::clicked, this,
            [this](const QString &caption) { OpenLink(caption); });

    addMenuItem(QStringLiteral("mnuExit"), tr("Exit"), [this] { unloadSelf(); });
}

bool frmHelp1::Load() {
    lblLink->makeLink(maker::catalogPage());
    return true;
}

void frmHelp1::OpenLink(QString address) {
    opener_.open(address);
}
