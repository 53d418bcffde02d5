// Damaged data files, met through the real windows of each exercise in either order: a
// country list that cannot be used when the window opens, a flag picture that cannot be
// used when Next needs it. Each damage must give one message naming the file and the
// problem, leave the window, the menu bar and the shared state as they were, draw
// nothing from the generator, cost no unbounded memory, and stop mattering once the
// file is mended: the window then shows what it shows where nothing was ever damaged.
// Also replays every input the fuzzers have kept, through the same readers.
#include "app/MDIForm1.h"
#include "data/CountryList.h"
#include "data/FlagDescriptions.h"
#include "data/FlagPaths.h"
#include "exercisewindow.h"
#include "framedriver.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/Controls.h"
#include "ui/PictureFile.h"
#include "ui/WindowNames.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef _WIN32
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

namespace {

using testsupport::FlagSet;
using testsupport::kNames;
namespace text = testsupport::text;

// What is damaged: the country list, or one flag picture.
enum class Target { List, Picture };

enum class Kind { Learn1, Learn2, SelfTest };

// How one exercise window is reached and driven.
struct Exercise {
    Kind kind;
    const char *title;
    QString menuItem; // in the frame's menu
    QString window;
    QString start;
    QString startMessage;
    QString exit; // the window's own menu item
    FlagSet flags;
    QString generatorBeforeList; // what opening asks of the generator before the list
    int shown;                   // cards, pages or questions shown before a damage
};

const QList<Exercise> &exercises() {
    static const QList<Exercise> all{
        {Kind::Learn1, "Learn 1", QStringLiteral("mnuField1"), ui::window::Form2,
         QStringLiteral("Command1"), text::kClickNext, QStringLiteral("xForm2"), FlagSet::Large,
         QStringLiteral("R"), 2},
        {Kind::Learn2, "Learn 2", QStringLiteral("mnufield2"), ui::window::Form1,
         QStringLiteral("Command4"), text::kClickNext, QStringLiteral("xform1"), FlagSet::Small,
         QString(), 1},
        {Kind::SelfTest, "Self Test", QStringLiteral("xself"), ui::window::Form3,
         QStringLiteral("Command1"), text::kSelfTestPrompt, QStringLiteral("xform3"),
         FlagSet::Large, QString(), 2},
    };
    return all;
}

// The damaged file, as a row names it.
QString fileName(const Exercise &e, Target target, int slot) {
    if (target == Target::List)
        return QStringLiteral("list");
    return e.kind == Kind::Learn2 ? QStringLiteral("small flag %1").arg(slot)
                                  : QStringLiteral("large flag");
}

// Flag pictures tell their entry by their width.
constexpr int kBaseWidth = 100;

// Growth of the peak resident size that one click may cause. Reading a 100 MB list or
// decoding a 60000 x 60000 picture would go far past it; a window's own needs do not.
constexpr long kMaxGrowthKiB = 64 * 1024;

long peakResidentKiB() {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
#endif
}

QString describe(const Module1 &m) {
    QStringList parts;
    QStringList names;
    for (const QString &name : m.CountryNames)
        names.append(name);
    parts.append(QStringLiteral("names [%1]").arg(names.join(u',')));
    parts.append(QStringLiteral("AlphaIndex %1 RandomIndex %2 FlagPick %3 NamePick %4")
                     .arg(m.AlphaIndex)
                     .arg(m.RandomIndex)
                     .arg(m.FlagPick)
                     .arg(m.NamePick));
    QStringList ten;
    for (std::int16_t v : m.TenOrder)
        ten.append(QString::number(v));
    QStringList four;
    for (std::int16_t v : m.FourOrder)
        four.append(QString::number(v));
    parts.append(QStringLiteral("TenOrder %1 FourOrder %2").arg(ten.join(u' '), four.join(u' ')));
    return parts.join(QStringLiteral("; "));
}

QByteArray withClaimedSize(QByteArray bmp, qint32 width, qint32 height) {
    // BITMAPINFOHEADER width and height sit at offsets 18 and 22, little-endian.
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = char((width >> (8 * i)) & 0xFF);
        bmp[22 + i] = char((height >> (8 * i)) & 0xFF);
    }
    return bmp;
}

QByteArray asPng(const QByteArray &bmp) {
    QImage image;
    image.loadFromData(bmp, "BMP");
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray readAll(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void removeEntry(const QString &path) {
    if (QFileInfo(path).isDir())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

// Puts `damage` in place of the good file at `path`.
void damageFile(const QString &path, const QString &damage) {
    const QByteArray good = readAll(path);
    removeEntry(path);
    const QStringList lines = QString::fromUtf8(good).split(u'\n', Qt::SkipEmptyParts);
    const auto list = [](QStringList names) { return names.join(u'\n').toUtf8() + '\n'; };
    if (damage == u"missing") {
        return;
    } else if (damage == u"folder") {
        QDir().mkpath(path);
    } else if (damage == u"empty") {
        testsupport::writeFile(path, {});
    } else if (damage == u"nine items") {
        testsupport::writeFile(path, list(lines.mid(0, 9)));
    } else if (damage == u"duplicates") {
        QStringList names = lines;
        names[6] = names[2];
        testsupport::writeFile(path, list(names));
    } else if (damage == u"path separator") {
        QStringList names = lines;
        names[4] = QStringLiteral("../../etc/passwd");
        testsupport::writeFile(path, list(names));
    } else if (damage == u"binary garbage") {
        QRandomGenerator bytes(8);
        QByteArray garbage(4096, '\0');
        for (char &c : garbage)
            c = char(bytes.bounded(256));
        testsupport::writeFile(path, garbage);
    } else if (damage == u"100 MB") {
        // A megabyte of letters, then a sparse hole: quick to make, 100 MB to a reader.
        testsupport::writeFile(path, QByteArray(1024 * 1024, 'A'));
        QFile file(path);
        if (!file.resize(qint64(100) * 1024 * 1024))
            qFatal("cannot grow %s", qPrintable(path));
    } else if (damage == u"empty item") {
        QStringList names = lines;
        names[1].clear();
        testsupport::writeFile(path, names.join(u',').toUtf8() + '\n');
    } else if (damage == u"truncated") {
        testsupport::writeFile(path, good.left(good.size() / 2));
    } else if (damage == u"header only") {
        testsupport::writeFile(path, good.left(34)); // the size is there, the pixels are not
    } else if (damage == u"three bytes") {
        testsupport::writeFile(path, good.left(3));
    } else if (damage == u"text") {
        testsupport::writeFile(path, "Mexico\n");
    } else if (damage == u"PNG renamed") {
        testsupport::writeFile(path, asPng(good));
    } else if (damage == u"60000 x 60000") {
        testsupport::writeFile(path, withClaimedSize(good, 60000, 60000));
    } else {
        qFatal("unknown damage %s", qPrintable(damage));
    }
}

// Everything a damaged file could change by mistake.
struct Snapshot {
    QString shared;      // the state the exercises share
    QStringList window;  // what the exercise's window shows
    QStringList menuBar; // the captions in the menu bar
    QStringList windows; // the windows open
};

// The frame with one exercise over a fixture folder, with a generator that draws the
// same in every run, so that two runs of the same clicks can be compared.
class Run : public testsupport::ExerciseWindow {
public:
    explicit Run(const Exercise &e)
        : ExerciseWindow(e.menuItem, e.window, e.flags, kBaseWidth, 60,
                         testsupport::makeReplayableRandom())
        , e_(e) {}

    // Opens the window and goes some way into a series, so that the state a failed step
    // must keep is not the start state: `shown` cards, pages or questions, then a choice
    // that the next good step would undo.
    void goSomeWay(bool random, int shown) {
        QCOMPARE(open(), QStringList());
        QVERIFY(window());
        QCOMPARE(clickButton(e_.start), QStringList{e_.startMessage});
        if (random)
            click(control<QRadioButton>(QStringLiteral("Option4")));
        for (int i = 0; i < shown; ++i)
            QCOMPARE(next(), QStringList());
        switch (e_.kind) {
        case Kind::Learn1: // "Hide Name": a good Next would hide the name
            QCOMPARE(click(control<QRadioButton>(QStringLiteral("Option2"))), QStringList());
            break;
        case Kind::Learn2: // a pair matched, a wrong pair selected
            QCOMPARE(click(nameOf(0)), QStringList());
            QCOMPARE(click(flag(0)), QStringList{text::kCorect});
            QCOMPARE(click(flag(1)), QStringList());
            QCOMPARE(click(nameOf(2)), QStringList());
            break;
        case Kind::SelfTest: // a wrong answer chosen
            QCOMPARE(click(control<QRadioButton>(
                         ui::arrayName(QStringLiteral("Option5"), module().FourOrder[1]))),
                     QStringList{text::kTryAgain});
            break;
        }
    }

    QStringList next() { return clickButton(QStringLiteral("Command2")); }
    // Closes the window by its own menu item and opens it again.
    void reopen() {
        QCOMPARE(chooseFromMenuBar(e_.exit), QStringList());
        QVERIFY(!window());
        QCOMPARE(open(), QStringList());
    }

    // Where the picture that the next Next reads stands in the order in use; `slot` is
    // its place on Learn 2's page, which begins at the counter.
    int nextPosition(bool random, int slot) {
        const Module1 &m = module();
        const int counter = random ? m.RandomIndex : m.AlphaIndex;
        switch (e_.kind) {
        case Kind::Learn1:
            return counter + 1;
        case Kind::Learn2:
            return counter + slot;
        case Kind::SelfTest:
            return m.AlphaIndex + 1; // one counter for both orders
        }
        return -1;
    }
    QString picturePath(int entry) {
        return e_.flags == FlagSet::Large ? LargeFlagPath(data.path(), kNames[entry])
                                          : SmallFlagPath(data.path(), kNames[entry]);
    }
    // The entry whose flag the box of `slot` shows, -1 for none.
    int shownEntry(int slot) {
        const auto *box =
            control<QLabel>(e_.kind == Kind::Learn2 ? ui::arrayName(QStringLiteral("Image1"), slot)
                                                    : QStringLiteral("Image2"));
        return box->pixmap().isNull() ? -1 : box->pixmap().width() - kBaseWidth;
    }

    Snapshot snapshot() {
        return {describe(module()), window() ? testsupport::windowState(window()) : QStringList(),
                testsupport::menuCaptions(frame), frame.windows().loadedNames()};
    }

private:
    QRadioButton *flag(int slot) {
        return control<QRadioButton>(ui::arrayName(QStringLiteral("Option1"), slot));
    }
    QRadioButton *nameOf(int slot) {
        return control<QRadioButton>(
            ui::arrayName(QStringLiteral("Option2"), module().FourOrder[slot]));
    }

    const Exercise &e_;
};

} // namespace

Q_DECLARE_METATYPE(Target)

class tst_damaged : public QObject {
    Q_OBJECT
private slots:
    void damagedFile_data();
    void damagedFile();
    void fuzzerFindings_data();
    void fuzzerFindings();
    void cleanup();
};

void tst_damaged::cleanup() {
    // No test leaves a window behind for the next one.
    QTRY_VERIFY(testsupport::noWindowShown());
}

void tst_damaged::damagedFile_data() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("random");
    QTest::addColumn<int>("shown"); // cards, pages or questions shown before
    QTest::addColumn<Target>("target");
    QTest::addColumn<int>("slot"); // Learn 2: the place on the next page of the damaged flag
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem"); // words the message must hold

    const QList<std::pair<QString, QString>> listDamage{
        {QStringLiteral("missing"), QStringLiteral("missing")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("empty"), QStringLiteral("no names")},
        {QStringLiteral("nine items"), QStringLiteral("only 9 names")},
        {QStringLiteral("empty item"), QStringLiteral("item 2 is empty")},
        {QStringLiteral("duplicates"), QStringLiteral("appears twice")},
        {QStringLiteral("path separator"), QStringLiteral("slash")},
        {QStringLiteral("binary garbage"), QStringLiteral("item 2 is empty")},
        {QStringLiteral("100 MB"), QStringLiteral("far too long")},
    };
    const QList<std::pair<QString, QString>> pictureDamage{
        {QStringLiteral("missing"), QStringLiteral("missing")},
        {QStringLiteral("folder"), QStringLiteral("not a file")},
        {QStringLiteral("empty"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("three bytes"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("text"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("PNG renamed"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("header only"), QStringLiteral("cut short")},
        {QStringLiteral("truncated"), QStringLiteral("cut short")},
        {QStringLiteral("60000 x 60000"), QStringLiteral("60000 x 60000 pixels")},
    };
    for (int e = 0; e < exercises().size(); ++e) {
        const Exercise &exercise = exercises()[e];
        for (const Target target : {Target::List, Target::Picture}) {
            const bool picture = target == Target::Picture;
            // A flag that cannot be read also when it is Learn 1's first card after
            // Start; on Learn 2's page, whichever of the four flags it is.
            const QList<int> depths = picture && exercise.kind == Kind::Learn1
                                          ? QList<int>{exercise.shown, 0}
                                          : QList<int>{exercise.shown};
            const QList<int> places =
                picture && exercise.kind == Kind::Learn2 ? QList<int>{0, 1, 2, 3} : QList<int>{0};
            for (const bool random : {false, true})
                for (const auto &[damage, problem] : picture ? pictureDamage : listDamage)
                    for (const int shown : depths)
                        for (const int slot : places)
                            QTest::addRow("%s, %s, %d shown: %s %s", exercise.title,
                                          random ? "random" : "alphabetic", shown,
                                          qPrintable(fileName(exercise, target, slot)),
                                          qPrintable(damage))
                                << e << random << shown << target << slot << damage << problem;
        }
    }
}

void tst_damaged::damagedFile() {
    QFETCH(int, exercise);
    QFETCH(bool, random);
    QFETCH(int, shown);
    QFETCH(Target, target);
    QFETCH(int, slot);
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    const Exercise &e = exercises()[exercise];
    Run t(e);
    t.goSomeWay(random, shown);
    if (QTest::currentTestFailed())
        return;

    QString path;
    int entry = -1;
    if (target == Target::List) {
        // The list is read when the window opens.
        QCOMPARE(t.chooseFromMenuBar(e.exit), QStringList());
        QVERIFY(!t.window());
        // Names of an earlier reading, which a list read in part would overwrite.
        for (int i = 0; i < 10; ++i)
            t.module().CountryNames[i] = QStringLiteral("Old %1").arg(i);
        path = QDir(t.data.path()).filePath(QStringLiteral("northamerica.txt"));
    } else {
        const int position = t.nextPosition(random, slot);
        entry = random ? t.module().TenOrder[position] : position;
        path = t.picturePath(entry);
    }
    const QByteArray good = readAll(path);
    damageFile(path, damage);

    const Snapshot before = t.snapshot();
    t.generatorLog.clear();
    const long peakBefore = peakResidentKiB();
    const auto tryIt = [&] { return target == Target::List ? t.open() : t.next(); };
    const QStringList messages = tryIt();
    const long growth = peakResidentKiB() - peakBefore;

    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(messages[0]));
    QVERIFY2(messages[0].contains(problem), qPrintable(messages[0]));
    const Snapshot after = t.snapshot();
    QCOMPARE(after.shared, before.shared);
    QCOMPARE(after.window, before.window);
    QCOMPARE(after.menuBar, before.menuBar);
    QCOMPARE(after.windows, before.windows);
    if (target == Target::List) {
        QVERIFY(!t.window());
        QCOMPARE(after.menuBar, text::kFrameMenu); // the frame's own menu is back
    } else {
        QVERIFY(t.window());
    }
    // Learn 1 reseeds before it reads the list; nothing is drawn before a file is read.
    QCOMPARE(t.generatorLog, target == Target::List ? e.generatorBeforeList : QString());
    QVERIFY(t.frame.isVisible());
    QVERIFY2(growth < kMaxGrowthKiB, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(growth)));

    // Still running and still answering: with the file mended the same step works, and
    // the window shows what it shows after the same clicks where nothing was damaged.
    removeEntry(path);
    testsupport::writeFile(path, good);
    QCOMPARE(tryIt(), QStringList());
    QVERIFY(t.window());
    if (target == Target::List) {
        for (int i = 0; i < 10; ++i)
            QCOMPARE(t.module().CountryNames[i], kNames[i]);
    } else {
        QVERIFY(describe(t.module()) != before.shared); // the series moved on
        QCOMPARE(t.shownEntry(slot), entry);
    }
    const Snapshot mended = t.snapshot();

    Run undamaged(e);
    undamaged.goSomeWay(random, shown);
    if (target == Target::List)
        undamaged.reopen();
    else
        QCOMPARE(undamaged.next(), QStringList());
    const Snapshot expected = undamaged.snapshot();
    QCOMPARE(mended.shared, expected.shared);
    QCOMPARE(mended.window, expected.window);
    QCOMPARE(mended.menuBar, expected.menuBar);
    QCOMPARE(mended.windows, expected.windows);
}

void tst_damaged::fuzzerFindings_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("path");
    // Inputs a fuzzer once tripped over, and the seeds it starts from.
    for (const QString &target : {QStringLiteral("countrylist"), QStringLiteral("flagdescriptions"),
                                  QStringLiteral("picture")}) {
        for (const QString &folder : {QStringLiteral(VEXORA_FUZZ_DIR "/regressions/"),
                                      QStringLiteral(VEXORA_FUZZ_DIR "/corpus/")}) {
            QDirIterator it(folder + target, QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                QTest::addRow(
                    "%s/%s", qPrintable(target),
                    qPrintable(QDir(QStringLiteral(VEXORA_FUZZ_DIR)).relativeFilePath(path)))
                    << target << path;
            }
        }
    }
}

void tst_damaged::fuzzerFindings() {
    QFETCH(QString, target);
    QFETCH(QString, path);
    const QByteArray bytes = readAll(path);
    // As an installed file, read the way the windows read it: the answer must be the
    // one the bytes give, and a refusal comes with nothing half-read.
    QTemporaryDir folder;
    if (target == u"countrylist") {
        testsupport::writeFile(folder.filePath(QStringLiteral("northamerica.txt")), bytes);
        const CountryListResult parsed = ParseCountryList(bytes);
        Module1 m(folder.path());
        m.CountryNames[0] = QStringLiteral("before");
        const auto problem = m.ReadCountryList();
        QCOMPARE(problem ? problem->problem : QString(), parsed.problem);
        if (problem) {
            QCOMPARE(m.CountryNames[0], QStringLiteral("before"));
        } else {
            for (int i = 0; i < 10; ++i)
                QCOMPARE(m.CountryNames[i], parsed.names[i]);
        }
    } else if (target == u"flagdescriptions") {
        testsupport::writeFile(folder.filePath(QLatin1StringView(kFlagDescriptionsFile)), bytes);
        QCOMPARE(ReadFlagDescriptionsFile(folder.path()), ParseFlagDescriptions(bytes));
    } else {
        const QString file = folder.filePath(QStringLiteral("Flag.bmp"));
        testsupport::writeFile(file, bytes);
        const ui::Picture fromFile = ui::readPicture(file);
        const ui::Picture fromBytes = ui::readPictureBytes(bytes);
        QCOMPARE(fromFile.problem, fromBytes.problem);
        QCOMPARE(fromFile.pixmap.toImage(), fromBytes.pixmap.toImage());
        if (fromFile.ok()) {
            QVERIFY(!fromFile.pixmap.isNull());
            QVERIFY(fromFile.pixmap.width() <= ui::kMaxPictureSide);
            QVERIFY(fromFile.pixmap.height() <= ui::kMaxPictureSide);
        } else {
            QVERIFY(fromFile.pixmap.isNull());
        }
    }
}

QTEST_MAIN(tst_damaged)
#include "tst_damaged.moc"
