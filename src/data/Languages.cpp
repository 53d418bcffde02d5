#include "data/Languages.h"

#include "data/CountryList.h"

#include <QFileInfo>

namespace {

// "es-MX", "es_MX" and "ES" all speak "es".
QString languageOf(const QString &code) {
    return code.section(u'-', 0, 0).section(u'_', 0, 0).trimmed().toLower();
}

bool spoken(const QString &language) {
    return kLanguages.contains(language);
}

} // namespace

QString ChooseLanguage(const QString &override, const QStringList &uiLanguages) {
    if (const QString wanted = languageOf(override); spoken(wanted))
        return wanted;
    for (const QString &code : uiLanguages)
        if (const QString language = languageOf(code); spoken(language))
            return language;
    return kBaseLanguage;
}

QString LanguageFolder(const QString &programFolder, const QString &language) {
    if (language == kBaseLanguage || !spoken(language))
        return programFolder;
    // Only a whole data set is used: a half-copied folder would fail on every
    // picture, where the program folder's set still teaches the flags.
    const QString folder = programFolder + u'/' + language;
    const bool complete = QFileInfo(folder + u'/' + QLatin1StringView(kCountryListFile)).isFile() &&
                          QFileInfo(folder + QStringLiteral("/Flags2")).isDir() &&
                          QFileInfo(folder + QStringLiteral("/Flags6")).isDir();
    return complete ? folder : programFolder;
}
