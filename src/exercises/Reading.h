#pragma once

#include "data/FlagDescriptions.h"

#include <QPixmap>
#include <QString>

#include <optional>

class Module1;
class QWidget;

// Reading the data files on an exercise's behalf: on a problem the user is told which
// file and why, and nothing else happens.

// Reads the data set a window opens with: the country list into the module, then the
// flag descriptions beside it into `descriptions`. False after telling the user why the
// list cannot be used; the module and `descriptions` are then as they were.
bool readDataSetOrReport(QWidget *window, Module1 &module, FlagDescriptions &descriptions);

// The picture in `path`, or nothing after telling the user why not.
std::optional<QPixmap> readPictureOrReport(QWidget *window, const QString &path);
