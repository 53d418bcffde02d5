#pragma once

#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QObject;
class QPushButton;
class QRadioButton;
class QWidget;

// Small helpers that build the controls of a window from its layout table.
namespace ui {

// Name of element `index` of a control array: "Option1(3)".
QString arrayName(const QString &name, int index);

// Places a control at its laid-out position (twips, relative to its container).
void place(QWidget *control, const QString &name, const Place &at);

// Text colour and background of a control, as &H00BBGGRR& values or system colours,
// which take the values they have on a light desktop. A control whose background is
// given paints it. A text colour not given is the window text's, not the container's
// (a frame's coloured caption must not spill onto its options).
void setColors(QWidget *control, std::optional<std::uint32_t> foreground,
               std::optional<std::uint32_t> background);

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, const Place &at);
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
                        const Place &at);
// Options made with makeOption join the one group of their container (the window or a
// frame): at most one of them is selected, whatever options other containers hold.
QButtonGroup *optionGroup(QWidget *container);
QRadioButton *makeOption(QWidget *parent, const QString &name, const QString &caption,
                         const Place &at);
QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption, const Place &at);

// The tag text that handlers set and read on a control.
void setTag(QObject *control, const QString &tag);
QString tag(const QObject *control);

// Clears an option from code. Qt will not uncheck an exclusive radio button by
// itself; no handler runs either way, since handlers listen to user clicks only.
void deselect(QAbstractButton *option);

// Makes `option` the one Tab stop of its option group (Qt keeps the stop on the option
// last focused), so that Tab comes into the group there.
void makeTabStop(QAbstractButton *option);

// Lets a label take the size of its text; its top-left corner stays where it is.
void autoSize(QLabel *label);

// Tab visits `chain` in its order, from each control to the next.
void setTabChain(const QList<QWidget *> &chain);

} // namespace ui
