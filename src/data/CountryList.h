#pragma once

#include "data/FileProblem.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <variant>

inline constexpr const char *kCountryListFile = "northamerica.txt";

// Ten names fit in far less; a longer file is not read past this many bytes.
inline constexpr qsizetype kCountryListMaxBytes = 64 * 1024;

using CountryNameList = std::array<QString, 10>;

// Parses list-file bytes into exactly ten names, or says what is wrong with them.
// Split from the file reading so the fuzzer and the tests can feed it bytes directly.
struct CountryListResult {
    CountryNameList names{};
    QString problem; // empty when the names are good
};
CountryListResult ParseCountryList(const QByteArray &bytes);

// Reads and parses northamerica.txt in `folder`, never more than the bound allows.
std::variant<CountryNameList, FileProblem> ReadCountryListFile(const QString &folder);
