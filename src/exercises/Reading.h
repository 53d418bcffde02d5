#pragma once

#include <QPixmap>
#include <QString>

#include <optional>

class Module1;
class QWidget;

// Reading the data files on an exercise's behalf: on a problem the user is told which
// file and why, and nothing else happens.

// Reads the country list into the module; false after telling the user why not.
bool readCountryListOrReport(QWidget *window, Module1 &module);

// The picture in `path`, or nothing after telling the user why not.
std::optional<QPixmap> readPictureOrReport(QWidget *window, const QString &path);
