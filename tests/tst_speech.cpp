// Spoken names heard through a stand-in for the system's speech, handed to the frame as
// the system's would be: what each exercise says and when, each name once, in the
// program's language; and that the windows behave exactly alike with spoken names off.
#include "app/MDIForm1.h"
#include "data/Languages.h"
#include "framedriver.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/WindowNames.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Writes down every text it is asked to say, with its language: "es: Canadá".
class RecordingSpeech final : public platform::Speech {
public:
    void startAfterFirstPaint(QWidget &) override {}
    void say(const QString &text, const QString &language) override {
        said.append(language + QStringLiteral(": ") + text);
    }
    QStringList said;
};

// Generous: only a machine far busier than any we run on waits this long for a rest.
constexpr int kWaitMs = 60000;

// The frame in one language over a copy of the real data files, from the language's own
// data folder, with spoken names on (a recording speech) or off. Its shuffles draw
// alike in every run.
class Session {
public:
    Session(const QString &language, bool speak)
        : setting("VEXORA_LANG", language.toUtf8())
        , data(testsupport::copyOfData())
        , speech(speak ? std::make_shared<RecordingSpeech>() : nullptr)
        , frame(std::make_unique<Module1>(LanguageFolder(data->path(), language),
                                          testsupport::makeReplayableRandom()),
                services(speech))
        , language_(language) {
        frame.resize(1280, 960);
        frame.show();
        frame.activateWindow();
    }

    // What was said since the last time this was asked.
    QStringList heard() {
        const QStringList said = speech->said;
        speech->said.clear();
        return said;
    }
    // `texts` as said in this session's language.
    QStringList inLanguage(const QStringList &texts) const {
        QStringList lines;
        for (const QString &text : texts)
            lines.append(language_ + QStringLiteral(": ") + text);
        return lines;
    }

    QStringList open(const QString &menuItem) { return driver.open(menuItem); }
    template <typename T> T *control(const QString &window, const QString &name) {
        return driver.control<T>(window, name);
    }
    template <typename T> T *element(const QString &window, const QString &name, int index) {
        return control<T>(window, ui::arrayName(name, index));
    }
    QStringList click(const QString &window, const QString &name) {
        return driver.click(window, name);
    }
    QStringList click(QAbstractButton *button) { return driver.click(button); }

    // Brings the keyboard's focus to `control`, as Tab does.
    bool tabTo(QWidget *control) {
        // A message box closed takes the frame's activation with it, as a window
        // manager may.
        if (QApplication::activeWindow() != &frame) {
            frame.activateWindow();
            if (!QTest::qWaitForWindowActive(&frame, kWaitMs))
                return false;
        }
        control->setFocus(Qt::TabFocusReason);
        return control->hasFocus();
    }
    // Rests the mouse on `control`, coming from the frame's corner: a pointer already
    // there would not enter it.
    void restOn(QWidget *control) {
        QTest::mouseMove(&frame, QPoint(1, 1));
        QTest::mouseMove(control, control->rect().center());
    }

    testsupport::ScopedEnvironment setting; // before the frame, which reads it
    std::unique_ptr<QTemporaryDir> data;
    std::shared_ptr<RecordingSpeech> speech;
    MDIForm1 frame;
    testsupport::FrameDriver driver{frame};

private:
    static FrameServices services(std::shared_ptr<platform::Speech> speech) {
        FrameServices services;
        services.speech = std::move(speech);
        return services;
    }

    QString language_;
};

const QString kLearn1 = ui::window::Form2;
const QString kLearn2 = ui::window::Form1;
const QString kSelfTest = ui::window::Form3;

} // namespace

class tst_speech : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::hideSystemInformationTools(); }

    void learn1SaysEachNameShown_data() { languageRows(); }
    void learn1SaysEachNameShown();
    void learn2SaysNamesAndMatches_data() { languageRows(); }
    void learn2SaysNamesAndMatches();
    void selfTestSaysAnswersAndBoxes_data();
    void selfTestSaysAnswersAndBoxes();
    void windowsAlikeWithoutSpeech_data();
    void windowsAlikeWithoutSpeech();

private:
    static void languageRows() {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }
};

void tst_speech::learn1SaysEachNameShown() {
    QFETCH(QString, language);
    Session s(language, true);
    s.open(QStringLiteral("mnuField1"));
    auto *name = s.control<QLabel>(kLearn1, QStringLiteral("Label1"));
    const auto &names = s.frame.module().CountryNames;

    QCOMPARE(s.click(kLearn1, QStringLiteral("Command1")).size(), 1); // Start's box
    QCOMPARE(s.heard(), QStringList());
    // "Show Name": each card's name as it shows.
    s.click(kLearn1, QStringLiteral("Command2"));
    QCOMPARE(name->text(), names[0]);
    QCOMPARE(s.heard(), s.inLanguage({names[0]}));
    s.click(kLearn1, QStringLiteral("Command2"));
    QCOMPARE(s.heard(), s.inLanguage({names[1]}));
    // "Hide Name": nothing, until the button shows it.
    s.click(kLearn1, QStringLiteral("Option2"));
    s.click(kLearn1, QStringLiteral("Command2"));
    QVERIFY(!name->isVisible());
    QCOMPARE(s.heard(), QStringList());
    s.click(kLearn1, QStringLiteral("Command3"));
    QVERIFY(name->isVisible());
    QCOMPARE(s.heard(), s.inLanguage({names[2]}));
    // Start empties the card: the button has no name to say.
    s.click(kLearn1, QStringLiteral("Command1"));
    s.click(kLearn1, QStringLiteral("Command3"));
    QCOMPARE(s.heard(), QStringList());
}

void tst_speech::learn2SaysNamesAndMatches() {
    QFETCH(QString, language);
    Session s(language, true);
    s.open(QStringLiteral("mnufield2"));
    const auto nameOption = [&](int k) {
        return s.element<QRadioButton>(kLearn2, QStringLiteral("Option2"), k);
    };
    s.click(kLearn2, QStringLiteral("Command4"));
    s.click(kLearn2, QStringLiteral("Command2"));
    QCOMPARE(s.heard(), QStringList()); // a new page says nothing by itself

    QVERIFY(s.tabTo(nameOption(1)));
    QCOMPARE(s.heard(), s.inLanguage({nameOption(1)->text()}));
    s.restOn(nameOption(3));
    QTRY_COMPARE_WITH_TIMEOUT(s.speech->said, s.inLanguage({nameOption(3)->text()}), kWaitMs);
    s.heard();

    // The first flag's pair: its name once, as the box comes; the click on the name
    // says nothing more, nor does the focus coming back once the box closes.
    const QString country = ui::tag(s.element<ui::ImageBox>(kLearn2, QStringLiteral("Image1"), 0));
    int match = 0;
    while (match < 4 && nameOption(match)->text() != country)
        ++match;
    QVERIFY(match < 4);
    QCOMPARE(s.click(s.element<QRadioButton>(kLearn2, QStringLiteral("Option1"), 0)),
             QStringList());
    QCOMPARE(s.click(nameOption(match)).size(), 1); // "Corect"
    QCOMPARE(s.heard(), s.inLanguage({country}));
    QVERIFY(nameOption(match)->isHidden());
}

void tst_speech::selfTestSaysAnswersAndBoxes_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("correct");
    QTest::addColumn<QString>("tryAgain");
    // Said without the blanks that place "Correct" in its box.
    QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Correct")
                        << QStringLiteral("Try Again");
    QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("¡Correcto!")
                        << QStringLiteral("¡Inténtalo de nuevo!");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Bonne réponse!")
                        << QStringLiteral("Essaie encore!");
}

void tst_speech::selfTestSaysAnswersAndBoxes() {
    QFETCH(QString, language);
    QFETCH(QString, correct);
    QFETCH(QString, tryAgain);
    Session s(language, true);
    s.open(QStringLiteral("xself"));
    const auto answer = [&](int k) {
        return s.element<QRadioButton>(kSelfTest, QStringLiteral("Option5"), k);
    };
    QCOMPARE(s.click(kSelfTest, QStringLiteral("Command1")).size(), 1);
    s.click(kSelfTest, QStringLiteral("Command2"));
    QCOMPARE(s.heard(), QStringList()); // the question says nothing by itself

    // The four answers, one after the other, as the keyboard reaches them.
    QStringList answers;
    for (int k = 0; k < 4; ++k) {
        QVERIFY(s.tabTo(answer(k)));
        answers.append(answer(k)->text());
    }
    QCOMPARE(s.heard(), s.inLanguage(answers));
    s.restOn(answer(2));
    QTRY_COMPARE_WITH_TIMEOUT(s.speech->said, s.inLanguage({answers[2]}), kWaitMs);
    s.heard();

    const QString country = ui::tag(s.control<ui::ImageBox>(kSelfTest, QStringLiteral("Image2")));
    const int right = int(answers.indexOf(country));
    QVERIFY(right >= 0);
    const int wrong = (right + 1) % 4;
    QCOMPARE(s.click(answer(wrong)).size(), 1);
    QCOMPARE(s.heard(), s.inLanguage({tryAgain}));
    QCOMPARE(s.click(answer(right)).size(), 1);
    QCOMPARE(s.heard(), s.inLanguage({correct}));
}

void tst_speech::windowsAlikeWithoutSpeech_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("steps"); // controls clicked, in order
    QTest::newRow("Learn 1") << QStringLiteral("mnuField1") << kLearn1
                             << QStringList{QStringLiteral("Command1"), QStringLiteral("Command2"),
                                            QStringLiteral("Option2"), QStringLiteral("Command2"),
                                            QStringLiteral("Command3")};
    QTest::newRow("Learn 2") << QStringLiteral("mnufield2") << kLearn2
                             << QStringList{
                                    QStringLiteral("Command4"),   QStringLiteral("Command2"),
                                    QStringLiteral("Option1(0)"), QStringLiteral("Option2(0)"),
                                    QStringLiteral("Option2(1)"), QStringLiteral("Option2(2)"),
                                    QStringLiteral("Option2(3)")};
    QTest::newRow("Self Test") << QStringLiteral("xself") << kSelfTest
                               << QStringList{
                                      QStringLiteral("Command1"),   QStringLiteral("Command2"),
                                      QStringLiteral("Option5(0)"), QStringLiteral("Option5(1)"),
                                      QStringLiteral("Option5(2)"), QStringLiteral("Option5(3)"),
                                      QStringLiteral("Command2")};
}

void tst_speech::windowsAlikeWithoutSpeech() {
    QFETCH(QString, menuItem);
    QFETCH(QString, window);
    QFETCH(QStringList, steps);
    Session on(QStringLiteral("en"), true);
    Session off(QStringLiteral("en"), false);
    QCOMPARE(on.open(menuItem), off.open(menuItem));
    for (const QString &step : steps) {
        // Resting on the control first, so that spoken names have their say.
        auto *button = on.control<QAbstractButton>(window, step);
        on.restOn(button);
        off.restOn(off.control<QAbstractButton>(window, step));
        QCOMPARE(on.click(window, step), off.click(window, step));
        QCOMPARE(testsupport::windowState(on.driver.window(window)),
                 testsupport::windowState(off.driver.window(window)));
    }
    QVERIFY(!on.speech->said.isEmpty());
}

QTEST_MAIN(tst_speech)
#include "tst_speech.moc"
