#include "info/frmAbout.h"

#include "info/Maker.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/LinkLabel.h"
#include "ui/MsgBox.h"
#include "ui/WindowManager.h"
#include "ui/WindowNames.h"

#include "version.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr std::uint32_t kBlack = 0x00000000;
constexpr std::uint32_t kIconBackground = 0x00C0C0C0;
constexpr std::uint32_t kLineShadow = 0x00808080;
constexpr std::uint32_t kLineHighlight = 0x00FFFFFF;

// A line of the etched separator: a strip of one colour, `thickness` pixels high.
QWidget *makeLine(QWidget *parent, int index, int x1, int x2, int y, int thickness,
                  std::uint32_t colour) {
    auto *line = new QWidget(parent);
    line->setObjectName(ui::arrayName(QStringLiteral("Line1"), index));
    const QPoint from = ui::twipsPoint(x1, y);
    line->setGeometry(from.x(), from.y(), ui::twipsToPx(x2) - from.x(), thickness);
    ui::setColors(line, std::nullopt, colour);
    line->setAccessibleName(frmAbout::tr("Separator"));
    return line;
}

} // namespace

frmAbout::frmAbout(info::SysInfoServices services, ui::DesktopOpener &opener)
    : ChildWindow({.clientTwips = {5865, 4125},
                   .maximized = false,
                   .userClosable = false,
                   .fixedBorder = true})
    , services_(std::move(services))
    , opener_(opener) {
    // The layout's sizes are those of the toolkit's ordinary dialog font.
    setFont(ui::sansFont(8, false));

    auto *picIcon = new ui::ImageBox(this);
    ui::place(picIcon, QStringLiteral("picIcon"), {120, 240, 1305, 1125});
    ui::setColors(picIcon, std::nullopt, kIconBackground);
    picIcon->setPicture(QPixmap(QStringLiteral(":/pictures/about.bmp")));
    picIcon->setAccessibleName(tr("Waving flag"));

    lblTitle = ui::makeLabel(this, QStringLiteral("lblTitle"), {}, {1650, 240, 3135, 480});
    ui::setColors(lblTitle, kBlack, std::nullopt);
    lblVersion = ui::makeLabel(this, QStringLiteral("lblVersion"), {}, {1650, 780, 4095, 225});
    lblDescription =
        ui::makeLabel(this, QStringLiteral("lblDescription"), {}, {1650, 1125, 2895, 1050});
    ui::setColors(lblDescription, kBlack, std::nullopt);

    lblLink = new ui::LinkLabel(this);
    ui::place(lblLink, QStringLiteral("lblLink"), {1560, 2400, 3135, 255});
    connect(lblLink, &ui::LinkLabel::clicked, this,
            [this](const QString &caption) { OpenLink(caption); });

    // The shadow line lies over the highlight, one pixel above its lower half, which
    // gives the etched look.
    makeLine(this, 0, 240, 5657, 2760, 2, kLineHighlight);
    makeLine(this, 1, 225, 5657, 2760, 1, kLineShadow)->raise();

    lblDisclaimer =
        ui::makeLabel(this, QStringLiteral("lblDisclaimer"), {}, {255, 2880, 3870, 825});
    ui::setColors(lblDisclaimer, kBlack, std::nullopt);

    cmdOK = ui::makeButton(this, QStringLiteral("cmdOK"), tr("OK"), {4245, 2880, 1467, 345});
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    cmdSysInfo = ui::makeButton(this, QStringLiteral("cmdSysInfo"), tr("&System Info..."),
                                {4260, 3315, 1452, 345});
    // A button with the focus takes Enter itself, as on any dialog.
    cmdSysInfo->setAutoDefault(true);
    cmdSysInfo->setAccessibleName(tr("System Info..."));
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    ui::setTabChain({cmdOK, cmdSysInfo, lblLink});
}

bool frmAbout::Load() {
    windows().unload(ui::window::frmWelcome);
    lblVersion->setText(tr("Version %1.%2.%3")
                            .arg(VEXORA_VERSION_MAJOR)
                            .arg(VEXORA_VERSION_MINOR)
                            .arg(VEXORA_VERSION_PATCH));
    lblTitle->setText(ui::appTitle());
    setWindowTitle(tr("About %1").arg(ui::appTitle()));
    lblDescription->setText(QStringList{maker::copyrightLine(), QString(),
                                        maker::companyName().toUpper(), maker::streetLine(),
                                        maker::cityLine()}
                                .join(QStringLiteral("\r\n")));
    lblDisclaimer->setText(
        tr("This program is provided as is, for learning only, without warranty of any kind."));
    lblLink->makeLink(maker::homePage());
    for (QLabel *label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setAccessibleName(label->text());
    return true;
}

void frmAbout::keyPressEvent(QKeyEvent *event) {
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (plain) {
            event->accept();
            cmdOK->click();
            return;
        }
        break;
    default:
        break;
    }
    ChildWindow::keyPressEvent(event);
}

void frmAbout::focusInEvent(QFocusEvent *event) {
    // The window passes the focus it is given on opening to OK. A focus proxy would do
    // it too, but Tab would then reach the window's proxy before the link that follows
    // System Info, and the link could never be reached.
    ChildWindow::focusInEvent(event);
    cmdOK->setFocus(event->reason());
}

void frmAbout::cmdOK_Click() {
    unloadSelf();
    windows().load(ui::window::frmWelcome);
}

void frmAbout::OpenLink(QString address) {
    opener_.open(address);
}

void frmAbout::StartSysInfo() {
    if (!info::StartSysInfo(services_))
        ui::MsgBox(this, tr("System Information Is Unavailable At This Time"));
}
