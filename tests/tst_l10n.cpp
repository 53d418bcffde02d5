// Vexora in English, Spanish and French: the choice of language, each language's data
// folder, the three exercises end to end in each language with its own country names,
// the design's English for every language we do not speak, a damaged data set's
// problems told in the language in use, each language's punctuation in its translations
// and flag descriptions, and the Help and About windows' texts inside their fixed boxes.
#include "app/MDIForm1.h"
#include "data/Languages.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/WindowManager.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// What the user sees in one language.
struct Texts {
    QString code;
    QStringList names; // its data set's list, in order
    QStringList frameMenu;
    QString exit;
    QHash<QString, QString> captions; // by window name
    QString clickNext, endAlphabetic, endRandom, corect;
    QString selfTestPrompt, correct, tryAgain;
    QString ok; // a message box's button
};

const QList<Texts> &allTexts() {
    static const QList<Texts> texts{
        {QStringLiteral("en"),
         testsupport::kNames,
         testsupport::text::kFrameMenu,
         testsupport::text::kExit,
         {{ui::window::frmWelcome, testsupport::text::kWelcomeCaption},
          {ui::window::frmHelp1, testsupport::text::kHelpCaption},
          {ui::window::Form2, testsupport::text::kLearn1Caption},
          {ui::window::Form1, testsupport::text::kLearn2Caption},
          {ui::window::Form3, testsupport::text::kSelfTestCaption},
          {ui::window::frmAbout, testsupport::text::kAboutCaption}},
         testsupport::text::kClickNext,
         testsupport::text::kEndAlphabetic,
         testsupport::text::kEndRandom,
         testsupport::text::kCorect,
         testsupport::text::kSelfTestPrompt,
         testsupport::text::kCorrect,
         testsupport::text::kTryAgain,
         testsupport::text::kOk},
        {QStringLiteral("es"),
         {QStringLiteral("Belice"), QStringLiteral("Canadá"), QStringLiteral("Costa Rica"),
          QStringLiteral("El Salvador"), QStringLiteral("Estados Unidos"),
          QStringLiteral("Guatemala"), QStringLiteral("Honduras"), QStringLiteral("México"),
          QStringLiteral("Nicaragua"), QStringLiteral("Panamá")},
         {QStringLiteral("Ayuda"), QStringLiteral("Aprender 1"), QStringLiteral("Aprender 2"),
          QStringLiteral("Autoevaluación"), QStringLiteral("Acerca de"), QStringLiteral("Salir")},
         QStringLiteral("Salir"),
         {{ui::window::frmWelcome, QStringLiteral("Bienvenida")},
          {ui::window::frmHelp1, QStringLiteral("Ayuda 1: Información general")},
          {ui::window::Form2, QStringLiteral("Aprender 1")},
          {ui::window::Form1, QStringLiteral("Aprender 2")},
          {ui::window::Form3, QStringLiteral("Autoevaluación")},
          {ui::window::frmAbout, QStringLiteral("Acerca de Vexora")}},
         QStringLiteral("Haz clic en SIGUIENTE para continuar."),
         QStringLiteral("Presiona EMPEZAR para continuar."),
         QStringLiteral("Presiona EMPEZAR para continuar."),
         QStringLiteral("¡Correcto!"),
         QStringLiteral("Elige ALFABÉTICO o ALEATORIO.\n\nLuego haz clic en SIGUIENTE para "
                        "continuar."),
         QStringLiteral("¡Correcto!"),
         QStringLiteral("¡Inténtalo de nuevo!"),
         QStringLiteral("Aceptar")},
        {QStringLiteral("fr"),
         {QStringLiteral("Belize"), QStringLiteral("Canada"), QStringLiteral("Costa Rica"),
          QStringLiteral("États-Unis"), QStringLiteral("Guatemala"), QStringLiteral("Honduras"),
          QStringLiteral("Mexique"), QStringLiteral("Nicaragua"), QStringLiteral("Panama"),
          QStringLiteral("Salvador")},
         {QStringLiteral("Aide"), QStringLiteral("Apprendre 1"), QStringLiteral("Apprendre 2"),
          QStringLiteral("Autoévaluation"), QStringLiteral("À propos"), QStringLiteral("Quitter")},
         QStringLiteral("Quitter"),
         {{ui::window::frmWelcome, QStringLiteral("Bienvenue")},
          {ui::window::frmHelp1, QStringLiteral("Aide 1 – Informations générales")},
          {ui::window::Form2, QStringLiteral("Apprendre 1")},
          {ui::window::Form1, QStringLiteral("Apprendre 2")},
          {ui::window::Form3, QStringLiteral("Autoévaluation")},
          {ui::window::frmAbout, QStringLiteral("À propos de Vexora")}},
         QStringLiteral("Clique sur SUIVANT pour continuer."),
         QStringLiteral("Appuie sur DÉMARRER pour continuer."),
         QStringLiteral("Appuie sur DÉMARRER pour continuer."),
         QStringLiteral("Bonne réponse!"),
         QStringLiteral("Choisis DE A À Z ou AU HASARD.\n\nPuis clique sur SUIVANT pour "
                        "continuer."),
         QStringLiteral("Bonne réponse!"),
         QStringLiteral("Essaie encore!"),
         QStringLiteral("OK")},
    };
    return texts;
}

const Texts &textsOf(const QString &code) {
    for (const Texts &texts : allTexts())
        if (texts.code == code)
            return texts;
    qFatal("no texts for %s", qPrintable(code));
}

// One row per language the program speaks, named by its code (languagesHaveTexts fails
// for one without texts).
void addLanguageRows() {
    QTest::addColumn<QString>("language");
    for (const Texts &texts : allTexts()) {
        if (kLanguages.contains(texts.code))
            QTest::newRow(qPrintable(texts.code)) << texts.code;
    }
}

using testsupport::menuCaptions;

// VEXORA_LANG for the frames made while it lives, or none when `code` is empty.
class LanguageSetting : public testsupport::ScopedEnvironment {
public:
    explicit LanguageSetting(const QString &code)
        : ScopedEnvironment("VEXORA_LANG",
                            code.isEmpty() ? std::optional<QByteArray>() : code.toUtf8()) {}
};

// VEXORA_LANG for an English frame: none on Unix, where this program runs on a German
// desktop (see main), so English comes as it comes for any language we do not speak.
// Elsewhere the desktop is the machine's own, and English is asked for.
QString englishSetting() {
#ifdef Q_OS_UNIX
    return {};
#else
    return QStringLiteral("en");
#endif
}

// The frame started in a language over a copy of the real data files, reading the
// exercises' data from the folder the program would choose for that language. Every
// message box must be Vexora's, with its one button in that language.
class Session {
public:
    explicit Session(const QString &code, std::unique_ptr<QTemporaryDir> copy = {})
        : texts(textsOf(code))
        , setting(code == u"en" ? englishSetting() : code)
        , data(copy ? std::move(copy) : testsupport::copyOfData())
        , frame(std::make_unique<Module1>(LanguageFolder(data->path(), code))) {
        driver.boxText = [this](const testsupport::SeenBox &box) {
            if (box.program && box.title == testsupport::text::kAppTitle &&
                box.buttons == QStringList{texts.ok})
                return box.text;
            return QStringLiteral("a box titled %1 with %2").arg(box.title, box.buttons.join(u','));
        };
        // Room for every window's layout as it is laid out, which the captions are
        // measured against.
        frame.resize(1280, 960);
        frame.show();
    }

    // Chooses an item of the menu bar as it stands; gives the messages it showed.
    QStringList menu(const QString &name) { return driver.chooseFromMenuBar(name); }
    QStringList click(const QString &window, const QString &name) {
        return driver.click(window, name);
    }
    ui::ChildWindow *window(const QString &name) { return driver.window(name); }
    template <typename T> T *control(const QString &window, const QString &name) {
        return driver.control<T>(window, name);
    }

    const Texts &texts;
    LanguageSetting setting; // before the frame, which reads it
    std::unique_ptr<QTemporaryDir> data;
    MDIForm1 frame;
    testsupport::FrameDriver driver{frame};
};

// The child mode of this program, for followsTheDesktop: the frame as the program
// starts it, reporting its menu and the data folder it chose.
constexpr const char *kStartReport = "--start-report";

int reportStart() {
    MDIForm1 frame;
    const QString folder = QDir(QCoreApplication::applicationDirPath())
                               .relativeFilePath(frame.module().programFolder());
    // The default locale is the language the accessibility tree reports (AT-SPI's
    // GetLocale), so a screen reader speaks the windows' language.
    const QString report =
        menuCaptions(frame).join(u'|') + u'\n' + folder + u'\n' + QLocale().name() + u'\n';
    std::fputs(report.toUtf8().constData(), stdout);
    return 0;
}

} // namespace

class tst_l10n : public QObject {
    Q_OBJECT
private slots:
    void languagesHaveTexts();
    void chooseLanguage_data();
    void chooseLanguage();
    void languageFolder_data();
    void languageFolder();
    void followsTheDesktop_data();
    void followsTheDesktop();
    void eachFrameReplacesTheTranslations();
    void windowCaptions_data() { addLanguageRows(); }
    void windowCaptions();
    void learn1_data() { addLanguageRows(); }
    void learn1();
    void learn2_data() { addLanguageRows(); }
    void learn2();
    void selfTest_data() { addLanguageRows(); }
    void selfTest();
    void damagedDataSet_data();
    void damagedDataSet();
    void punctuation_data();
    void punctuation();
    void infoWindowsFit_data() { addLanguageRows(); }
    void infoWindowsFit();
    void cleanup();
};

void tst_l10n::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_l10n::languagesHaveTexts() {
    // Every language of the build's list has its texts in allTexts(), and no other.
    QStringList codes;
    for (const Texts &texts : allTexts())
        codes.append(texts.code);
    for (const QString &code : kLanguages)
        QVERIFY2(codes.contains(code), qPrintable(QStringLiteral("no texts for %1").arg(code)));
    for (const QString &code : codes)
        QVERIFY2(kLanguages.contains(code),
                 qPrintable(QStringLiteral("%1 is no language of cmake/DataSet.cmake").arg(code)));
}

void tst_l10n::chooseLanguage_data() {
    QTest::addColumn<QString>("setting"); // VEXORA_LANG
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("language");

    const auto row = [](const char *name, const char *setting, QStringList desktop,
                        const char *language) {
        QTest::newRow(name) << QString::fromUtf8(setting) << desktop << QString::fromUtf8(language);
    };
    row("Mexico", "", {QStringLiteral("es-MX"), QStringLiteral("es-Latn-MX")}, "es");
    row("Quebec", "", {QStringLiteral("fr-CA"), QStringLiteral("fr-Latn-CA")}, "fr");
    row("United States", "", {QStringLiteral("en-US")}, "en");
    row("German: English", "", {QStringLiteral("de"), QStringLiteral("de-DE")}, "en");
    row("C locale: English", "", {QStringLiteral("C")}, "en");
    row("nothing known: English", "", {}, "en");
    row("first we speak wins", "",
        {QStringLiteral("de-DE"), QStringLiteral("fr-CA"), QStringLiteral("es-MX")}, "fr");
    row("English before Spanish", "", {QStringLiteral("en-GB"), QStringLiteral("es")}, "en");
    row("underscore and upper case", "", {QStringLiteral("ES_mx")}, "es");
    row("setting over the desktop", "es", {QStringLiteral("fr-CA")}, "es");
    row("English setting", "en", {QStringLiteral("es-MX")}, "en");
    row("setting with a region", "fr_CA", {QStringLiteral("es")}, "fr");
    row("setting in upper case", "ES", {QStringLiteral("en")}, "es");
    row("setting we do not speak", "de", {QStringLiteral("fr-CA")}, "fr");
    row("nonsense setting", "../es", {QStringLiteral("es")}, "es");
    row("blank setting", " ", {QStringLiteral("es")}, "es");
}

void tst_l10n::chooseLanguage() {
    QFETCH(QString, setting);
    QFETCH(QStringList, desktop);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(setting, desktop), language);
}

void tst_l10n::languageFolder_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries"); // what the language's folder holds
    QTest::addColumn<bool>("chosen");         // the folder, not the program folder

    const QString list = QStringLiteral("northamerica.txt");
    const QString large = QStringLiteral("Flags2/");
    const QString small = QStringLiteral("Flags6/");
    QTest::newRow("complete") << "es" << QStringList{list, large, small} << true;
    QTest::newRow("no list") << "es" << QStringList{large, small} << false;
    QTest::newRow("list is a folder") << "es" << QStringList{list + u'/', large, small} << false;
    QTest::newRow("no large flags") << "fr" << QStringList{list, small} << false;
    QTest::newRow("no small flags") << "fr" << QStringList{list, large} << false;
    QTest::newRow("no folder") << "fr" << QStringList{} << false;
    // English is the program folder's own set; a language we do not speak has none.
    QTest::newRow("English") << "en" << QStringList{list, large, small} << false;
    QTest::newRow("German") << "de" << QStringList{list, large, small} << false;
}

void tst_l10n::languageFolder() {
    QFETCH(QString, language);
    QFETCH(QStringList, entries);
    QFETCH(bool, chosen);
    QTemporaryDir program;
    const QString folder = program.filePath(language);
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/'))
            QVERIFY(QDir().mkpath(folder + u'/' + entry));
        else
            testsupport::writeFile(folder + u'/' + entry, "x\n");
    }
    QCOMPARE(LanguageFolder(program.path(), language), chosen ? folder : program.path());
}

void tst_l10n::followsTheDesktop_data() {
    QTest::addColumn<QString>("desktop"); // LANGUAGE; empty: LANG gives it
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("setting"); // VEXORA_LANG; empty: not set
    QTest::addColumn<QString>("language");

    QTest::newRow("Spanish desktop") << "es_MX"
                                     << "C.UTF-8"
                                     << ""
                                     << "es";
    QTest::newRow("French desktop") << "fr_CA:en"
                                    << "C.UTF-8"
                                    << ""
                                    << "fr";
    QTest::newRow("French by LANG") << ""
                                    << "fr_CA.UTF-8"
                                    << ""
                                    << "fr";
    QTest::newRow("German desktop") << "de_DE"
                                    << "C.UTF-8"
                                    << ""
                                    << "en";
    QTest::newRow("German, then Spanish") << "de_DE:es"
                                          << "C.UTF-8"
                                          << ""
                                          << "es";
    QTest::newRow("set to Spanish on French") << "fr_CA"
                                              << "C.UTF-8"
                                              << "es"
                                              << "es";
    QTest::newRow("set to English on Spanish") << "es_MX"
                                               << "C.UTF-8"
                                               << "en"
                                               << "en";
    QTest::newRow("set to German on French") << "fr_CA"
                                             << "C.UTF-8"
                                             << "de"
                                             << "fr";
}

void tst_l10n::followsTheDesktop() {
#ifndef Q_OS_UNIX
    QSKIP("The desktop's languages come from the environment on Unix only.");
#endif
    QFETCH(QString, desktop);
    QFETCH(QString, lang);
    QFETCH(QString, setting);
    QFETCH(QString, language);

    // The desktop's language is read once per process, so each start is a process of
    // its own: this program in its child mode.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "VEXORA_LANG"})
        env.remove(QString::fromLatin1(name));
    if (!desktop.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), desktop);
    env.insert(QStringLiteral("LANG"), lang);
    if (!setting.isEmpty())
        env.insert(QStringLiteral("VEXORA_LANG"), setting);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartReport)});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);

    const QStringList report =
        QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    const Texts &texts = textsOf(language);
    QCOMPARE(report.value(0), texts.frameMenu.join(u'|'));
    // The language's data set beside the program (the build puts it beside this test).
    QCOMPARE(report.value(1), language == u"en" ? QStringLiteral(".") : language);
    QCOMPARE(report.value(2), QLocale(language).name());
}

void tst_l10n::eachFrameReplacesTheTranslations() {
    // Translations left behind by an earlier frame would answer before the new ones,
    // or stand in for English.
    for (const char *code : {"es", "fr", "en", "es", "en"}) {
        // A named string: the table's entries live on, but GCC 14 cannot tell a
        // reference into them from one into the temporary argument.
        const QString language = QString::fromLatin1(code);
        const Texts &texts = textsOf(language);
        LanguageSetting setting(texts.code);
        MDIForm1 frame;
        QCOMPARE(menuCaptions(frame), texts.frameMenu);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), texts.ok);
    }
}

void tst_l10n::windowCaptions() {
    QFETCH(QString, language);
    Session s(language);
    QCOMPARE(menuCaptions(s.frame), s.texts.frameMenu);
    QCOMPARE(s.window(ui::window::frmWelcome)->windowTitle(),
             s.texts.captions[ui::window::frmWelcome]);
    const QList<std::pair<const char *, const char *>> windows{{"mnuHelp1", "frmHelp1"},
                                                               {"mnuField1", "Form2"},
                                                               {"mnufield2", "Form1"},
                                                               {"xself", "Form3"}};
    for (const auto &[item, name] : windows) {
        const QString window = QString::fromLatin1(name);
        QCOMPARE(s.menu(QString::fromLatin1(item)), QStringList());
        QCOMPARE(s.window(window)->windowTitle(), s.texts.captions[window]);
        QCOMPARE(menuCaptions(s.frame), QStringList{s.texts.exit});
        s.menu(s.frame.menuBar()->actions().first()->objectName()); // its own Exit
        QVERIFY(!s.window(window));
    }
    QCOMPARE(s.menu(QStringLiteral("mnuAbout")), QStringList());
    QCOMPARE(s.window(ui::window::frmAbout)->windowTitle(), s.texts.captions[ui::window::frmAbout]);
}

void tst_l10n::learn1() {
    QFETCH(QString, language);
    Session s(language);
    const QString form = ui::window::Form2;
    QCOMPARE(s.menu(QStringLiteral("mnuField1")), QStringList());
    auto *name = s.control<QLabel>(form, QStringLiteral("Label1"));

    QCOMPARE(s.click(form, QStringLiteral("Command1")), QStringList{s.texts.clickNext});
    QStringList shown;
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList());
        shown.append(name->text());
    }
    QCOMPARE(shown, s.texts.names); // the language's own names, in its own order
    QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList{s.texts.endAlphabetic});

    s.click(form, QStringLiteral("Option4")); // Random
    QCOMPARE(s.click(form, QStringLiteral("Command1")), QStringList{s.texts.clickNext});
    shown.clear();
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList());
        shown.append(name->text());
    }
    QCOMPARE(QSet<QString>(shown.begin(), shown.end()),
             QSet<QString>(s.texts.names.begin(), s.texts.names.end()));
    QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList{s.texts.endRandom});
}

void tst_l10n::learn2() {
    QFETCH(QString, language);
    Session s(language);
    const QString form = ui::window::Form1;
    QCOMPARE(s.menu(QStringLiteral("mnufield2")), QStringList());
    const auto flagTag = [&](int slot) {
        return ui::tag(s.control<QWidget>(form, ui::arrayName(QStringLiteral("Image1"), slot)));
    };
    const auto nameOption = [&](int k) {
        return s.control<QRadioButton>(form, ui::arrayName(QStringLiteral("Option2"), k));
    };

    QCOMPARE(s.click(form, QStringLiteral("Command4")), QStringList{s.texts.clickNext});
    // Pages in the language's alphabetical order; the last one fills up with two seen
    // before.
    const QList<QList<int>> pages{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 4, 5}};
    for (const QList<int> &page : pages) {
        QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList());
        QStringList flags, names, expected;
        for (int slot = 0; slot < 4; ++slot) {
            flags.append(flagTag(slot));
            names.append(nameOption(slot)->text());
            expected.append(s.texts.names[page[slot]]);
        }
        QCOMPARE(flags, expected);
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(names, expected);
    }

    // The first flag of the last page with its name, by the name as shown.
    s.click(form, ui::arrayName(QStringLiteral("Option1"), 0));
    int k = 0;
    while (nameOption(k)->text() != s.texts.names[8])
        ++k;
    QCOMPARE(s.click(form, ui::arrayName(QStringLiteral("Option2"), k)),
             QStringList{s.texts.corect});
    QCOMPARE(s.control<QLabel>(form, ui::arrayName(QStringLiteral("Label1"), 0))->text(),
             s.texts.names[8]);

    QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList{s.texts.endAlphabetic});
}

void tst_l10n::selfTest() {
    QFETCH(QString, language);
    Session s(language);
    const QString form = ui::window::Form3;
    QCOMPARE(s.menu(QStringLiteral("xself")), QStringList());
    auto *flag = s.control<QWidget>(form, QStringLiteral("Image2"));
    const auto answer = [&](int k) {
        return s.control<QRadioButton>(form, ui::arrayName(QStringLiteral("Option5"), k));
    };

    QCOMPARE(s.click(form, QStringLiteral("Command1")), QStringList{s.texts.selfTestPrompt});
    for (int position = 0; position < 10; ++position) {
        QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList());
        const QString country = s.texts.names[position];
        QCOMPARE(ui::tag(flag), country);
        // Each answer by its name as shown: one right, three wrong.
        int right = 0;
        for (int k = 0; k < 4; ++k) {
            const QString shown = answer(k)->text();
            QVERIFY2(s.texts.names.contains(shown), qPrintable(shown));
            const QStringList said = s.click(form, ui::arrayName(QStringLiteral("Option5"), k));
            QCOMPARE(said, QStringList{shown == country ? s.texts.correct : s.texts.tryAgain});
            right += shown == country;
        }
        QCOMPARE(right, 1);
    }
    QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList{s.texts.endAlphabetic});
}

void tst_l10n::damagedDataSet_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");     // in the language's folder
    QTest::addColumn<QByteArray>("bytes"); // its new content; empty: removed
    QTest::addColumn<int>("nexts");        // Learn 1's Nexts up to the message; -1: at opening
    QTest::addColumn<QString>("message");  // %1 stands for the file's full path

    const QByteArray nine = textsOf(QStringLiteral("es")).names.mid(0, 9).join(u'\n').toUtf8();
    QTest::newRow("es: list too short")
        << "es"
        << "northamerica.txt" << nine << -1
        << QStringLiteral("No se puede usar el archivo «%1»:\nsolo contiene 9 nombres; hacen "
                          "falta 10.");
    QTest::newRow("es: picture with an accent missing")
        << "es"
        << "Flags2/Canadá2.bmp" << QByteArray() << 2
        << QStringLiteral("No se puede usar el archivo «%1»:\nel archivo no existe.");
    QTest::newRow("es: picture not a BMP")
        << "es"
        << "Flags2/Belice2.bmp" << QByteArray("GIF89a") << 1
        << QStringLiteral("No se puede usar el archivo «%1»:\nno es una imagen BMP.");
    QStringList twice = textsOf(QStringLiteral("fr")).names;
    twice[2] = twice[1];
    QTest::newRow("fr: a name twice")
        << "fr"
        << "northamerica.txt" << twice.join(u'\n').toUtf8() << -1
        << QStringLiteral("Le fichier «\u00A0%1\u00A0» est inutilisable\u00A0:\nle nom "
                          "«\u00A0Canada\u00A0» apparaît deux fois (éléments 2 et "
                          "3); les noms doivent être différents.");
    QTest::newRow("fr: picture with an accent missing")
        << "fr"
        << "Flags2/États-Unis2.bmp" << QByteArray() << 4
        << QStringLiteral("Le fichier «\u00A0%1\u00A0» est inutilisable\u00A0:\nle fichier est "
                          "introuvable.");
}

void tst_l10n::damagedDataSet() {
    QFETCH(QString, language);
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, nexts);
    QFETCH(QString, message);

    auto copy = testsupport::copyOfData();
    const QString path = copy->filePath(language + u'/' + file);
    QVERIFY(QFile::remove(path));
    if (!bytes.isEmpty())
        testsupport::writeFile(path, bytes);
    Session s(language, std::move(copy));
    const QString form = ui::window::Form2;
    const QString expected = message.arg(QDir::toNativeSeparators(path));

    const QStringList opening = s.menu(QStringLiteral("mnuField1"));
    if (nexts < 0) {
        QCOMPARE(opening, QStringList{expected});
        QVERIFY(!s.window(form));
    } else {
        QCOMPARE(opening, QStringList());
        s.click(form, QStringLiteral("Command1"));
        for (int i = 1; i < nexts; ++i)
            QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList());
        QCOMPARE(s.click(form, QStringLiteral("Command2")), QStringList{expected});
    }
}

void tst_l10n::punctuation_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("wrong"); // what no translation or flag description may contain

    const auto row = [](const char *name, const char *language, const char *wrong) {
        QTest::newRow(name) << QString::fromUtf8(language) << QString::fromUtf8(wrong);
    };
    // Canadian French (the Translation Bureau): no space before ! ? and ;, a no-break one
    // before a colon and inside « » (a plain one would let the line break there).
    row("fr: a space before ! ? ;", "fr", R"(\s[!?;])");
    row("fr: a colon without a no-break space", "fr", R"([^\x{00A0}]:)");
    row("fr: opening guillemet without a no-break space", "fr", R"(«(?!\x{00A0}))");
    row("fr: closing guillemet without a no-break space", "fr", R"((?<!\x{00A0})»)");
    // One apostrophe, the typographic one.
    row("fr: a straight apostrophe", "fr", "'");
    // Spanish puts no space before any mark, nor inside « ».
    row("es: a space before a mark", "es", R"(\s[!?;:»])");
    row("es: a space after the opening guillemet", "es", R"(«\s)");
}

void tst_l10n::punctuation() {
    QFETCH(QString, language);
    QFETCH(QString, wrong);
    const QRegularExpression pattern(wrong, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));

    QFile file(QStringLiteral(VEXORA_TRANSLATIONS_DIR "/vexora_%1.ts").arg(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader ts(&file);
    QStringList texts;
    while (!ts.atEnd())
        if (ts.readNext() == QXmlStreamReader::StartElement && ts.name() == u"translation")
            texts.append(ts.readElementText(QXmlStreamReader::IncludeChildElements));
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    QVERIFY(!texts.isEmpty());

    // The language's flag descriptions, notes and all, follow the same rules.
    QFile descriptions(
        QStringLiteral(VEXORA_SOURCE_DATA_DIR "/%1/flagdescriptions.txt").arg(language));
    QVERIFY2(descriptions.open(QIODevice::ReadOnly), qPrintable(descriptions.fileName()));
    const QStringList lines =
        QString::fromUtf8(descriptions.readAll()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 10);
    texts += lines;

    QStringList found;
    for (const QString &text : texts)
        if (pattern.match(text).hasMatch())
            found.append(text);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void tst_l10n::infoWindowsFit() {
    QFETCH(QString, language);
    // The layout's sizes fit "MS Sans Serif" or a face of the same measures; a wider
    // stand-in face cuts off the longer lines in any language.
    if (!QFontInfo(ui::sansFont(12)).family().startsWith(QStringLiteral("Liberation")))
        QSKIP("no face of the measures of MS Sans Serif on this desktop");
    Session s(language);
    // The window the menu item opens, by the names of its clipped captions.
    const auto clipped = [&s](const char *item, const char *name) {
        s.menu(QString::fromLatin1(item));
        ui::ChildWindow *window = s.window(QString::fromLatin1(name));
        return window ? testsupport::clippedCaptions(window) : QStringList{QStringLiteral("none")};
    };
    const QStringList help = clipped("mnuHelp1", "frmHelp1");
    QVERIFY2(help.isEmpty(), qPrintable(help.join(u' ')));
    s.menu(s.frame.menuBar()->actions().first()->objectName()); // Help's own Exit
    const QStringList about = clipped("mnuAbout", "frmAbout");
    QVERIFY2(about.isEmpty(), qPrintable(about.join(u' ')));
}

int main(int argc, char *argv[]) {
    const bool child = argc == 2 && qstrcmp(argv[1], kStartReport) == 0;
    // The tests run on a German desktop, a language Vexora does not speak; Qt reads it
    // once, before the first frame.
    if (!child)
        qputenv("LANGUAGE", "de_DE");
    QApplication app(argc, argv);
    if (child)
        return reportStart();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_l10n test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_l10n.moc"
