#pragma once

#include "info/SysInfo.h"
#include "ui/ChildWindow.h"
#include "ui/DesktopOpener.h"

class QLabel;
class QPushButton;

namespace ui {
class LinkLabel;
}

// The About window: title, version, the maker's details, a disclaimer, a link to the
// maker's home page and a button that starts the system-information tool. It takes
// the welcome window's place while it is open.
class frmAbout : public ui::ChildWindow {
    Q_OBJECT
public:
    frmAbout(info::SysInfoServices services, ui::DesktopOpener &opener);

    bool Load() override;

protected:
    // Enter and Esc act as OK, unless a control with the focus takes Enter itself.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void cmdOK_Click();
    void OpenLink(QString address);
    void StartSysInfo();

    info::SysInfoServices services_;
    ui::DesktopOpener &opener_;
    QLabel *lblTitle = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblDescription = nullptr;
    ui::LinkLabel *lblLink = nullptr;
    QLabel *lblDisclaimer = nullptr;
    QPushButton *cmdOK = nullptr;
    QPushButton *cmdSysInfo = nullptr;
};
