#include "app/Translators.h"

#include "data/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// What the last start installed. A second frame in the same process (the tests make
// many) replaces them: left installed, they would go on answering for a language no
// longer in use.
QPointer<QTranslator> &ours() {
    static QPointer<QTranslator> translator;
    return translator;
}
QPointer<QTranslator> &qts() {
    static QPointer<QTranslator> translator;
    return translator;
}

void removeInstalled() {
    for (QPointer<QTranslator> *installed : {&ours(), &qts()}) {
        if (*installed) {
            QCoreApplication::removeTranslator(*installed);
            delete installed->data();
        }
    }
}

// The default locale is what the accessibility tree reports as the program's language
// (AT-SPI's GetLocale answers QLocale()), so that a screen reader picks a voice for
// the language the windows speak, not for the desktop's.
QString speak(const QString &language) {
    QLocale::setDefault(QLocale(language));
    return language;
}

} // namespace

QString installLanguage() {
    removeInstalled();
    QString language =
        ChooseLanguage(qEnvironmentVariable("VEXORA_LANG"), QLocale::system().uiLanguages());
    if (language == kBaseLanguage)
        return speak(language);

    // Ours is compiled in; without it the run stays in English, data files included.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/vexora_%1.qm").arg(language))) {
        delete translator;
        return speak(kBaseLanguage);
    }
    // Qt's own texts (a sub-window's menu, its buttons' tips) come from the system's
    // Qt translations where it has them. Qt asks the translator installed last first,
    // so ours goes in after them and has the last word on the message box's OK.
    auto *qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        qts() = qt;
    } else {
        delete qt;
    }
    QCoreApplication::installTranslator(translator);
    ours() = translator;
    return speak(language);
}
