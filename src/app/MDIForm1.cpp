#include "app/MDIForm1.h"

#include "app/Translators.h"
#include "app/frmWelcome.h"
#include "data/Languages.h"
#include "exercises/Form1.h"
#include "exercises/Form2.h"
#include "exercises/Form3.h"
#include "info/frmAbout.h"
#include "info/frmHelp1.h"
#include "ui/Fonts.h"
#include "ui/MsgBox.h"
#include "ui/Twips.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMenuBar>

// The pictures are compiled into the static library, whose resource registration
// the linker would otherwise drop.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

MDIForm1::MDIForm1(std::unique_ptr<Module1> module, FrameServices services)
    : MDIForm1(installLanguage(), std::move(module), std::move(services)) {}

MDIForm1::MDIForm1(const QString &language, std::unique_ptr<Module1> module, FrameServices services)
    : module_(module ? std::move(module)
                     : std::make_unique<Module1>(
                           LanguageFolder(QCoreApplication::applicationDirPath(), language)))
    , services_(std::move(services)) {
    initResources();
    // QIcon decodes its file at once, before the first paint. The 64-pixel picture is
    // plenty for title and task bars and costs a sixteenth of the 256-pixel one;
    // launchers take the larger sizes from the installed icon theme.
    setWindowIcon(QIcon(QStringLiteral(":/pictures/vexora-64.png")));
    setObjectName(ui::window::MDIForm1);
    setWindowTitle(ui::window::MDIForm1);

    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(area_);

    addMenuItem(QStringLiteral("mnuHelp1"), tr("Help"), ui::window::frmHelp1);
    addMenuItem(QStringLiteral("mnuField1"), tr("Learn 1"), ui::window::Form2);
    addMenuItem(QStringLiteral("mnufield2"), tr("Learn 2"), ui::window::Form1);
    addMenuItem(QStringLiteral("xself"), tr("Self Test"), ui::window::Form3);
    addMenuItem(QStringLiteral("mnuAbout"), tr("About"), ui::window::frmAbout);
    auto *exit = new QAction(tr("Exit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [this] { windows_->end(); });
    menu_.append(exit);

    windows_ = std::make_unique<ui::WindowManager>(this, area_, menu_);
    windows_->setAreaBackground(0x8000000C);
    registerWindows();
    windows_->updateMenuBar();

    // Restored size: a client area of 4680 x 3195 twips where the system puts it.
    resize(ui::twipsSize(4680, 3195) + QSize(0, menuBar()->sizeHint().height()));
    Load();
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::Load() {
    ui::setAppTitle(QStringLiteral("Vexora"));
    windows_->load(ui::window::frmWelcome);
}

QAction *MDIForm1::addMenuItem(const QString &name, const QString &caption, const QString &opens) {
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [this, opens] { windows_->load(opens); });
    menu_.append(action);
    return action;
}

void MDIForm1::registerWindows() {
    windows_->registerWindow(ui::window::frmWelcome, [] { return new frmWelcome; });
    windows_->registerWindow(ui::window::frmAbout,
                             [this] { return new frmAbout(services_.sysInfo, *services_.opener); });
    windows_->registerWindow(ui::window::frmHelp1,
                             [this] { return new frmHelp1(*services_.opener); });
    windows_->registerWindow(ui::window::Form3, [this] { return new Form3(*module_); });
    windows_->registerWindow(ui::window::Form1, [this] { return new Form1(*module_); });
    windows_->registerWindow(ui::window::Form2, [this] { return new Form2(*module_); });
}
