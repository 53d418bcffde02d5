#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// Each flag described in words, for learners who cannot see it or cannot tell its
// colours apart. The file sits beside the country list of its data set, one flag a
// line: the name as the list writes it, "=", then the description. Blank lines and
// lines starting with "#" are notes for whoever edits the file.
inline constexpr const char *kFlagDescriptionsFile = "flagdescriptions.txt";

// Ten descriptions fit in far less; a longer file is not read past this many bytes.
inline constexpr qsizetype kFlagDescriptionsMaxBytes = 64 * 1024;

// Descriptions by country name. A line that cannot be used (no "=", nothing on one
// side of it, not UTF-8) describes nothing; the other lines still count. The first
// line for a name wins, as the list's first ten names do. Runs of blanks become one;
// no-break spaces stay as they are.
using FlagDescriptions = QHash<QString, QString>;
FlagDescriptions ParseFlagDescriptions(const QByteArray &bytes);

// Reads the descriptions file in `folder`; a missing or unreadable file gives none,
// since a flag without a description still teaches by its picture.
FlagDescriptions ReadFlagDescriptionsFile(const QString &folder);
