#pragma once

#include <QString>
#include <QStringList>

// The languages Vexora speaks (kLanguages, English first) and English (kBaseLanguage),
// from the build's one list. English is the program's own text and its own data files;
// every other language has a translation and a data set of its own.
#include "LanguageCodes.h"

// The language of this run: `override` (the VEXORA_LANG setting) when it names one we
// speak, else the first of the desktop's `uiLanguages` that we speak, else English.
// Both take codes such as "es", "es-MX" or "fr_CA", in any case.
QString ChooseLanguage(const QString &override, const QStringList &uiLanguages);

// The folder a language's data files are read from: `<programFolder>/<language>` when
// it holds a list file and both picture folders, else the program folder itself.
QString LanguageFolder(const QString &programFolder, const QString &language);
