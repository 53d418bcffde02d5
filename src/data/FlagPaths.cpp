/*
 * Builds picture paths by joining strings alone, so a missing picture shows only when a caller
 * reads it.
 */
#include "data/FlagPaths.h"

QString LargeFlagPath(const QString &programFolder, const QString &name) {
    return programFolder + QStringLiteral("/Flags2/") + name + QStringLiteral("2.bmp");
}

QString SmallFlagPath(const QString &programFolder, const QString &name) {
    return programFolder + QStringLiteral("/Flags6/") + name + QStringLiteral(".bmp");
}
