// Damaged installations: a country list or flag pictures that cannot be used, met
// through the real windows. Each damage must give one clear message naming the file,
// leave the program running and the shared state as it was, cost no unbounded memory,
// and stop mattering once the file is mended. Also replays every input the fuzzers
// have kept, through the same readers.
#include "app/MDIForm1.h"
#include "data/CountryList.h"
#include "data/FlagDescriptions.h"
#include "testsupport.h"
#include "ui/ChildWindow.h"
#include "ui/ImageBox.h"
#include "ui/PictureFile.h"
#include "ui/WindowNames.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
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

#include <algorithm>

namespace {

// What is damaged: the country list, every large flag or every small flag.
enum class Target { List, LargeFlags, SmallFlags };

// How one exercise window is reached and driven.
struct Exercise {
    QString menuItem; // in the frame's menu
    QString window;
    QString start;
    QString next;
    QString exit; // the window's own menu item
};

const QHash<QString, Exercise> kExercises{
    {QStringLiteral("Learn 1"),
     {QStringLiteral("mnuField1"), ui::window::Form2, QStringLiteral("Command1"),
      QStringLiteral("Command2"), QStringLiteral("xForm2")}},
    {QStringLiteral("Learn 2"),
     {QStringLiteral("mnufield2"), ui::window::Form1, QStringLiteral("Command4"),
      QStringLiteral("Command2"), QStringLiteral("xform1")}},
    {QStringLiteral("Self Test"),
     {QStringLiteral("xself"), ui::window::Form3, QStringLiteral("Command1"),
      QStringLiteral("Command2"), QStringLiteral("xform3")}},
};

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
    } else if (damage == u"truncated") {
        testsupport::writeFile(path, good.left(good.size() / 2));
    } else if (damage == u"PNG renamed") {
        testsupport::writeFile(path, asPng(good));
    } else if (damage == u"60000 x 60000") {
        testsupport::writeFile(path, withClaimedSize(good, 60000, 60000));
    } else {
        qFatal("unknown damage %s", qPrintable(damage));
    }
}

// Puts the installed program's own file back.
void mend(const QString &fixture, const QString &path) {
    removeEntry(path);
    const QString source =
        QStringLiteral(VEXORA_SOURCE_DATA_DIR) + u'/' + QDir(fixture).relativeFilePath(path);
    if (!QFile::copy(source, path))
        qFatal("cannot mend %s", qPrintable(path));
}

// The frame over a copy of the real data files.
class Installation {
public:
    Installation() { frame.show(); }

    Module1 &module() { return frame.module(); }

    QStringList menu(const QString &name) {
        for (QAction *item : frame.menuBar()->actions())
            if (item->objectName() == name)
                return testsupport::answerMessageBoxes([item] { item->trigger(); });
        qFatal("%s is not in the menu bar", qPrintable(name));
    }
    ui::ChildWindow *window(const Exercise &e) { return frame.windows().find(e.window); }
    QStringList click(const Exercise &e, const QString &name) {
        auto *button = window(e)->findChild<QAbstractButton *>(name);
        if (!button)
            qFatal("no control %s", qPrintable(name));
        return testsupport::answerMessageBoxes([button] { button->click(); });
    }

    std::unique_ptr<QTemporaryDir> data = testsupport::copyOfData();
    MDIForm1 frame{std::make_unique<Module1>(data->path())};
};

} // namespace

Q_DECLARE_METATYPE(Target)

class tst_damaged : public QObject {
    Q_OBJECT
private slots:
    void damagedInstallation_data();
    void damagedInstallation();
    void fuzzerFindings_data();
    void fuzzerFindings();
};

void tst_damaged::damagedInstallation_data() {
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("problem"); // words the message must hold

    const QList<std::pair<QString, QString>> listDamage{
        {QStringLiteral("missing"), QStringLiteral("missing")},
        {QStringLiteral("folder"), QStringLiteral("folder")},
        {QStringLiteral("empty"), QStringLiteral("no names")},
        {QStringLiteral("nine items"), QStringLiteral("only 9 names")},
        {QStringLiteral("duplicates"), QStringLiteral("appears twice")},
        {QStringLiteral("path separator"), QStringLiteral("slash")},
        {QStringLiteral("binary garbage"), QStringLiteral("item 2 is empty")},
        {QStringLiteral("100 MB"), QStringLiteral("far too long")},
    };
    const QList<std::pair<QString, QString>> pictureDamage{
        {QStringLiteral("missing"), QStringLiteral("missing")},
        {QStringLiteral("empty"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("truncated"), QStringLiteral("cut short")},
        {QStringLiteral("PNG renamed"), QStringLiteral("not a BMP picture")},
        {QStringLiteral("60000 x 60000"), QStringLiteral("60000 x 60000 pixels")},
        {QStringLiteral("folder"), QStringLiteral("not a file")},
    };
    for (const QString &exercise :
         {QStringLiteral("Learn 1"), QStringLiteral("Learn 2"), QStringLiteral("Self Test")}) {
        for (const auto &[damage, problem] : listDamage)
            QTest::addRow("%s: list %s", qPrintable(exercise), qPrintable(damage))
                << exercise << Target::List << damage << problem;
        const Target flags = exercise == u"Learn 2" ? Target::SmallFlags : Target::LargeFlags;
        for (const auto &[damage, problem] : pictureDamage)
            QTest::addRow("%s: %s flags %s", qPrintable(exercise),
                          flags == Target::SmallFlags ? "small" : "large", qPrintable(damage))
                << exercise << flags << damage << problem;
    }
}

void tst_damaged::damagedInstallation() {
    QFETCH(QString, exercise);
    QFETCH(Target, target);
    QFETCH(QString, damage);
    QFETCH(QString, problem);
    const Exercise &e = kExercises[exercise];
    Installation t;

    // Some way into a series first, with the installation whole, so that the state a
    // failed click must keep is not just the start state.
    QCOMPARE(t.menu(e.menuItem), QStringList());
    QVERIFY(t.window(e));
    QCOMPARE(t.click(e, e.start).size(), 1);
    QCOMPARE(t.click(e, e.next), QStringList());
    if (e.window == u"Form1")
        t.click(e, QStringLiteral("Option1(2)")); // a flag picked; Next would drop it
    else
        QCOMPARE(t.click(e, e.next), QStringList());

    QStringList damaged;
    if (target == Target::List) {
        t.menu(e.exit); // the list is read when the window opens
        QVERIFY(!t.window(e));
        damaged.append(QDir(t.data->path()).filePath(QStringLiteral("northamerica.txt")));
    } else {
        const QString folder =
            target == Target::LargeFlags ? QStringLiteral("Flags2") : QStringLiteral("Flags6");
        QDirIterator it(QDir(t.data->path()).filePath(folder), QDir::Files);
        while (it.hasNext())
            damaged.append(it.next());
        QCOMPARE(damaged.size(), 10);
    }
    for (const QString &path : damaged)
        damageFile(path, damage);

    const QString stateBefore = describe(t.module());
    const QStringList windowsBefore = t.frame.windows().loadedNames();
    const long peakBefore = peakResidentKiB();
    const auto tryIt = [&] {
        return target == Target::List ? t.menu(e.menuItem) : t.click(e, e.next);
    };
    const QStringList messages = tryIt();
    const long growth = peakResidentKiB() - peakBefore;

    QCOMPARE(messages.size(), 1);
    const QString &message = messages.first();
    QVERIFY2(message.contains(problem), qPrintable(message));
    const auto named = std::find_if(damaged.cbegin(), damaged.cend(), [&](const QString &path) {
        return message.contains(QDir::toNativeSeparators(path));
    });
    QVERIFY2(named != damaged.cend(), qPrintable(message));
    QCOMPARE(describe(t.module()), stateBefore);
    QCOMPARE(t.frame.windows().loadedNames(), windowsBefore);
    QVERIFY(t.frame.isVisible());
    QVERIFY2(growth < kMaxGrowthKiB, qPrintable(QStringLiteral("peak grew by %1 KiB").arg(growth)));

    // Still running and still answering: with the file mended the same click works.
    for (const QString &path : damaged)
        mend(t.data->path(), path);
    QCOMPARE(tryIt(), QStringList());
    QVERIFY(t.window(e));
    if (target != Target::List)
        QVERIFY(describe(t.module()) != stateBefore); // the series moved on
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
