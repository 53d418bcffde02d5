#pragma once

#include "ui/ChildWindow.h"
#include "ui/DesktopOpener.h"

namespace ui {
class LinkLabel;
}

// The Help window: numbered lines of general information, a link to the maker's
// catalogue page and the maker's contact details.
class frmHelp1 : public ui::ChildWindow {
    Q_OBJECT
public:
    explicit frmHelp1(ui::DesktopOpener &opener);

    bool Load() override;

private:
    void OpenLink(QString address);

    ui::DesktopOpener &opener_;
    ui::LinkLabel *lblLink = nullptr;
};
