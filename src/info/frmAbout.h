#pragma once

#include "info/SysInfo.h"
#include "ui/ChildWindow.h"
#include "ui/DesktopOpener.h"

#include <cstdint>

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
    // What GetKeyValue gives: True, False, or an error that ends the lookup at once.
    enum class KeyLookup { True, False, Error };

    void cmdOK_Click();
    void OpenLink(QString address);
    void StartSysInfo();
    // False when no program was started.
    bool StartDesktopTool();
    KeyLookup GetKeyValue(std::uint32_t KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                          QString &KeyVal);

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
