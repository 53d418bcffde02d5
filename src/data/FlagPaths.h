#pragma once

#include <QString>

// Picture paths of a country name under the program folder.
QString LargeFlagPath(const QString &programFolder, const QString &name); // Flags2/<name>2.bmp
QString SmallFlagPath(const QString &programFolder, const QString &name); // Flags6/<name>.bmp
