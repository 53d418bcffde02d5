// The data layer: reading the country list, picture paths, the generator and the shuffles,
// and the rules by which the exercises choose what to show.
#include "data/CountryList.h"
#include "data/ExerciseRules.h"
#include "data/FlagDescriptions.h"
#include "data/FlagPaths.h"
#include "data/Languages.h"
#include "data/Module1.h"
#include "testnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// Hands out the given fractions in turn and records what was asked of it.
class ScriptedRandom : public RandomSource {
public:
    // The fractions are handed out as given, with no check that they lie in 0 up to 1, so a test
    // row must keep to that range itself.
    explicit ScriptedRandom(QList<float> fractions)
        : fractions_(std::move(fractions)) {}

    // Each call is logged before the script is looked at, so the number of "draw" entries is the
    // number of fractions asked for, including those past the end of the script.
    float draw() override {
        log.append(QStringLiteral("draw"));
        if (next_ < fractions_.size())
            return fractions_[next_++];
        // Out of script: keep a shuffle finishing (0.05, 0.15 .. 0.95 reach every
        // place among 4 or 10) so the test fails on ranOut instead of hanging.
        ranOut = true;
        return (static_cast<float>(extra_++ % 10) + 0.5f) / 10.0f;
    }
    // Only recorded: the script is not rewound, so the next draw carries on where the last one
    // stopped. Reseeds share one log with the draws, which lets a test check their order as well
    // as their number.
    void reseedFromClock() override {
        ++reseeds;
        log.append(QStringLiteral("reseed"));
    }

    int reseeds = 0;
    bool ranOut = false;
    QStringList log;

private:
    QList<float> fractions_;
    qsizetype next_ = 0;
    int extra_ = 0;
};

// The real generator with its reseeds counted but not done: ShuffleFour reseeds from
// a millisecond clock every time, so thousands of shuffles in a row would mostly
// repeat one order and say nothing about the draws themselves.
class SeededOnceRandom : public RandomSource {
public:
    // Draws come straight from the real generator, so its range and spread are what the tests
    // measure.
    float draw() override { return real_->draw(); }
    void reseedFromClock() override {}

private:
    std::unique_ptr<RandomSource> real_ = makeClockRandomSource();
};

using testsupport::kNames;

// The result is UTF-8, so an accented name takes more bytes than it has letters. The separator
// goes between names only; a row that needs a final line break adds it itself.
QByteArray joined(const QStringList &names, const char *separator) {
    return names.join(QLatin1StringView(separator)).toUtf8();
}

// The index counts from 0 while the reader's messages count items from 1: withEntry(4, ...)
// changes what a problem text calls item 5.
QStringList withEntry(int index, const QString &name) {
    QStringList names = kNames;
    names[index] = name;
    return names;
}

// The text differs for each index, so a name moved to another place shows just as an overwritten
// one does.
QString sentinel(int i) {
    return QStringLiteral("sentinel %1").arg(i);
}

// A module whose list lives in a fresh folder and whose names are all sentinels, so
// that any write, wanted or not, shows.
struct ListFixture {
    // Must stay declared before module: members are built in this order, and module is given the
    // folder's path. Destruction runs the other way, so the folder is removed last.
    QTemporaryDir dir;
    Module1 module{dir.path(), std::make_unique<ScriptedRandom>(QList<float>{})};

    // Fills all 53 places, though a list supplies just ten names, so that a write past the tenth
    // is seen too.
    ListFixture() {
        for (int i = 0; i < 53; ++i)
            module.CountryNames[i] = sentinel(i);
    }
    QString listPath() const { return dir.path() + QStringLiteral("/northamerica.txt"); }
    // False when the file cannot be opened or takes fewer bytes than given. The QFile closes on
    // return, so the bytes are on disk before the module reads them.
    bool write(const QByteArray &bytes) const {
        QFile file(listPath());
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // Checks from the given index to the last place: 10 after a good list, 0 after a refused one,
    // which must leave no name behind.
    bool restUntouched(int from) const {
        for (int i = from; i < 53; ++i)
            if (module.CountryNames[i] != sentinel(i))
                return false;
        return true;
    }
};

// Widens the 16-bit places to int so they can be compared with the lists in the test rows. n must
// not exceed N, as the end of the range is not checked.
template <std::size_t N> QList<int> firstPlaces(const std::array<std::int16_t, N> &a, int n) {
    return QList<int>(a.begin(), a.begin() + n);
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data supplies the rows
// for the slot of the same name, which then runs once per row and fetches the columns by name and
// type.
class tst_data : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void goodList_data();
    void goodList();
    void badList_data();
    void badList();
    void picturePaths();
    void flagDescriptions_data();
    void flagDescriptions();
    void flagDescriptionsFile();
    void shippedDescriptions_data();
    void shippedDescriptions();
    void shuffle_data();
    void shuffle();
    void reseeds();
    void realGeneratorDrawsBelowOne();
    void realShuffleFourIsUniform();
    void realShuffleTenIsPermutation();
    void learn2Page_data();
    void learn2Page();
    void selfTestWrongAnswers_data();
    void selfTestWrongAnswers();
};

// Pins the values a new module starts with; realShuffleTenIsPermutation relies on the zeros in
// TenOrder.
void tst_data::startState() {
    const Module1 module(QStringLiteral("/opt/vexora"),
                         std::make_unique<ScriptedRandom>(QList<float>{}));
    QVERIFY(std::all_of(module.CountryNames.begin(), module.CountryNames.end(),
                        [](const QString &name) { return name.isEmpty(); }));
    QCOMPARE(module.AlphaIndex, 0);
    QCOMPARE(module.RandomIndex, 0);
    QCOMPARE(module.FlagPick, 0);
    QCOMPARE(module.NamePick, 0);
    QVERIFY(std::all_of(module.FourOrder.begin(), module.FourOrder.end(),
                        [](std::int16_t v) { return v == 0; }));
    QVERIFY(std::all_of(module.TenOrder.begin(), module.TenOrder.end(),
                        [](std::int16_t v) { return v == 0; }));
    QCOMPARE(module.programFolder(), QStringLiteral("/opt/vexora"));
}

void tst_data::goodList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QByteArray crlf = joined(kNames, "\r\n");
    QTest::newRow("one per line") << joined(kNames, "\n") + '\n' << kNames;
    QTest::newRow("one line of commas") << joined(kNames, ",") << kNames;
    // Comma, LF, CRLF and a lone CR each end one item. The CRLF after El Salvador must count as a
    // single break, or an empty item would stand before Guatemala.
    QTest::newRow("mixed separators")
        << QByteArray("Belize,Canada\nCosta Rica,El Salvador\r\nGuatemala\rHonduras,Mexico\n"
                      "Nicaragua,Panama\nUnited States")
        << kNames;
    QTest::newRow("CRLF") << crlf + "\r\n" << kNames;
    QTest::newRow("CR only") << joined(kNames, "\r") + '\r' << kNames;
    // Blanks and tabs at either end of an item go, while the one inside "Costa Rica" stays.
    QTest::newRow("blanks around names")
        << QByteArray(" \tBelize ,Canada\t\n  Costa Rica  \n\tEl Salvador\t, Guatemala\n"
                      "Honduras \nMexico\nNicaragua\nPanama\n  United States\t \n")
        << kNames;
    // Inside double quotes a comma is part of the name, and the quotes themselves are dropped.
    // Blanks around the quoted item are allowed, and the end of the file may follow the last
    // closing quote directly.
    QTest::newRow("quoted name with a comma")
        << QByteArray("Belize\n  \"Korea, South\"  \nCosta Rica,\"El Salvador\",Guatemala\n"
                      "Honduras\nMexico\nNicaragua\nPanama\n\"United States\"")
        << withEntry(1, QStringLiteral("Korea, South"));
    // A double quote has its special meaning only at the start of an item; further in it is an
    // ordinary character of the name.
    QTest::newRow("double quote inside an unquoted name")
        << joined(withEntry(4, QStringLiteral("Gua\"temala")), "\n")
        << withEntry(4, QStringLiteral("Gua\"temala"));
    // Reading stops at the tenth item, so neither the empty items nor the unclosed quote after it
    // count as problems.
    QTest::newRow("eleventh item and junk after the tenth ignored")
        << joined(kNames, "\n") + "\nCuba\n,,\n\"unclosed \x01 \xff\xfe / .. \\ Canada\n"
        << kNames;
    // The comma ends the tenth name, so the two bytes after it are not part of any name and must
    // not affect how the names are decoded.
    QTest::newRow("tenth item ends at a comma, invalid text after it")
        << joined(kNames, ",") + ",\xe9\xff" << kNames;
    // The three bytes of the mark must be dropped, or they would stick to the first name and
    // Belize would no longer match.
    QTest::newRow("BOM") << "\xEF\xBB\xBF" +
                                joined(withEntry(6, QStringLiteral("M\u00e9xico")), "\n")
                         << withEntry(6, QStringLiteral("M\u00e9xico"));
    // A lone 0xE9 is not valid UTF-8, so the names are decoded as Windows-1252. Byte 0x9E tells
    // that code page from Latin-1: it is a z with caron in the former and a control character in
    // the latter.
    QTest::newRow("Windows-1252")
        << joined(kNames, "\n").replace("Mexico", "M\xe9xico").replace("Panama", "Pan\x9e")
        << withEntry(6, QStringLiteral("M\u00e9xico"))
               .replaceInStrings(QStringLiteral("Panama"), QStringLiteral("Pan\u017e"));
    // Invalid UTF-8 after the tenth item must not turn the names into Windows-1252.
    QTest::newRow("UTF-8 names, invalid bytes after them")
        << joined(withEntry(6, QStringLiteral("M\u00e9xico")), "\n") + "\nJunk \xe9\xff"
        << withEntry(6, QStringLiteral("M\u00e9xico"));

    // Far beyond the read bound, with the bound cutting a two-byte character in half.
    QByteArray cut = joined(withEntry(6, QStringLiteral("M\u00e9xico")), "\n") + '\n';
    // Fills up to one byte short of the bound, so 0xC3 is the last byte inside it and 0xA9 the
    // first outside. The half character must not make the UTF-8 names look invalid.
    cut.append(QByteArray(kCountryListMaxBytes - 1 - cut.size(), 'x'));
    cut.append("\xc3\xa9");
    cut.append(QByteArray(100 * 1024, 'y'));
    QTest::newRow("long file, bound cuts a character after the tenth item")
        << cut << withEntry(6, QStringLiteral("M\u00e9xico"));

    // Leading blanks bring the size to the bound exactly. With no break after the tenth name, the
    // true end of the file has to end it, unlike the badList row where more bytes follow the
    // bound.
    QByteArray exact = QByteArray(kCountryListMaxBytes - crlf.size(), ' ') + crlf;
    QTest::newRow("tenth item ends the file exactly at the bound") << exact << kNames;
}

void tst_data::goodList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    ListFixture f;
    QVERIFY(f.write(bytes));

    const std::optional<FileProblem> problem = f.module.ReadCountryList();

    // The message may be evaluated even when the check passes, so the optional is tested again
    // before its text is read.
    QVERIFY2(!problem, qPrintable(problem ? problem->problem : QString()));
    QCOMPARE(QStringList(f.module.CountryNames.begin(), f.module.CountryNames.begin() + 10),
             expected);
    QVERIFY(f.restUntouched(10));
}

void tst_data::badList_data() {
    QTest::addColumn<QByteArray>("bytes"); // written as the list unless kind says otherwise
    QTest::addColumn<QString>("kind");     // "missing" or "directory"
    QTest::addColumn<QStringList>("mentions");

    // Leaves kind empty, which makes badList write the bytes as the list file.
    const auto row = [](const char *name, const QByteArray &bytes, QStringList mentions) {
        QTest::newRow(name) << bytes << QString() << mentions;
    };
    // Ends with a line break, so these rows also show that a final break does not start another
    // item.
    const auto lines = [](const QStringList &names) { return joined(names, "\n") + '\n'; };

    QTest::newRow("missing file") << QByteArray() << QStringLiteral("missing")
                                  << QStringList{QStringLiteral("missing")};
    QTest::newRow("directory instead of file")
        << QByteArray() << QStringLiteral("directory") << QStringList{QStringLiteral("folder")};
    row("empty file", QByteArray(), {QStringLiteral("no names"), QStringLiteral("10")});
    // The break after the ninth name adds no empty tenth item, so the complaint is about the
    // count. A trailing comma, in a row further down, does start a tenth item and is reported as
    // empty.
    row("nine items", lines(kNames.first(9)), {QStringLiteral("only 9 names; 10 are needed")});
    row("one item", "Belize", {QStringLiteral("only 1 name;")});
    // Costa Rica is item 3, so the gap between the two commas is item 4.
    row("empty item between commas", joined(kNames, ",").replace(",El", ",,El"),
        {QStringLiteral("item 4 is empty")});
    // Four names come first, so the empty line is item 5. The line of two blanks after it would be
    // empty as well, but the first one is what gets reported.
    row("blank line", lines(kNames).replace("Guatemala\n", "\n  \nGuatemala\n"),
        {QStringLiteral("item 5 is empty")});
    // The comma ends Canada as item 2, and the line break right after it ends an empty item 3. The
    // two separators are not merged as CR and LF are.
    row("comma then line break", lines(kNames).replace("Canada\n", "Canada,\n"),
        {QStringLiteral("item 3 is empty")});
    row("trailing comma on nine", joined(kNames.first(9), ",") + ',',
        {QStringLiteral("item 10 is empty")});
    row("empty quoted item", lines(withEntry(2, QStringLiteral("\"\""))),
        {QStringLiteral("item 3 is empty")});
    // Index 8 is item 9, and Canada already stands as item 2; the message names both places.
    row("duplicate names", lines(withEntry(8, QStringLiteral("Canada"))),
        {QStringLiteral("\"Canada\""), QStringLiteral("items 2 and 9")});
    // Names become parts of picture paths, as picturePaths shows, so a slash in one would point
    // into another folder.
    row("slash", lines(withEntry(4, QStringLiteral("Trinidad/Tobago"))),
        {QStringLiteral("item 5"), QStringLiteral("slash")});
    row("backslash", lines(withEntry(9, QStringLiteral("..\\United States"))),
        {QStringLiteral("item 10"), QStringLiteral("backslash")});
    row("dot dot", lines(withEntry(5, QStringLiteral(".."))),
        {QStringLiteral("item 6"), QStringLiteral("\"..\""), QStringLiteral("folder")});
    row("dot", lines(withEntry(0, QStringLiteral("."))),
        {QStringLiteral("item 1"), QStringLiteral("\".\"")});
    // A tab is trimmed only at the ends of an item; inside a name it is refused as control code 9.
    row("tab inside a name", lines(withEntry(3, QStringLiteral("El\tSalvador"))),
        {QStringLiteral("item 4"), QStringLiteral("control character (code 9)")});
    // The quotes keep the break from splitting the item, so it reaches the check of the name and
    // is refused there as code 10.
    row("line break inside quotes", lines(withEntry(3, QStringLiteral("\"El\nSalvador\""))),
        {QStringLiteral("item 4"), QStringLiteral("control character (code 10)")});
    row("DEL", lines(withEntry(7, QStringLiteral("Nica\x7fragua"))),
        {QStringLiteral("item 8"), QStringLiteral("code 127")});
    // A lone 0x81 is not valid UTF-8, so the text is taken as Windows-1252, which assigns that
    // byte no character. It comes through as code 129 and is refused.
    row("undefined Windows-1252 byte", lines(kNames).replace("Panama", "Pan\x81ma"),
        {QStringLiteral("item 9"), QStringLiteral("code 129")});
    // The length is given because the bytes hold a NUL; without it the replacement would stop at
    // "Hond" and the row would test an ordinary name.
    row("NUL", lines(kNames).replace("Honduras", QByteArray("Hond\0uras", 9)),
        {QStringLiteral("item 6"), QStringLiteral("NUL")});
    row("unterminated quote", lines(kNames.first(9)) + "\"United States\n",
        {QStringLiteral("item 10"), QStringLiteral("never closed")});
    // The quote after "Can" closes the item, so only blanks or a separator may follow, not "ada".
    row("text after closing quote", lines(withEntry(1, QStringLiteral("\"Can\"ada"))),
        {QStringLiteral("item 2"), QStringLiteral("after its closing double quote")});

    // Longer than the bound by itself and without a separator, so whatever item it belongs to is
    // still open when the bound is reached.
    const QByteArray huge(kCountryListMaxBytes + 10, 'x');
    // The reader cannot tell how many names lie past the bound, so it must name the size limit and
    // not claim a count.
    row("over-long file without ten items", lines(kNames.first(5)) + huge,
        {QStringLiteral("64 KiB")});
    // All ten names are in the file, but the blanks push the last one past the bound, where it is
    // not read.
    row("over-long blanks before the tenth item",
        lines(kNames.first(9)) + QByteArray(kCountryListMaxBytes, ' ') + "United States\n",
        {QStringLiteral("64 KiB")});
    // Worded differently from the unterminated quote above: a closing quote might still follow
    // past the bound, so the message says "not closed" along with the limit.
    row("over-long unterminated quote", lines(kNames.first(9)) + '"' + huge,
        {QStringLiteral("item 10"), QStringLiteral("not closed"), QStringLiteral("64 KiB")});
    // The file goes on past the bound, so the bytes read do not end the tenth item.
    row("tenth item cut by the bound",
        QByteArray(kCountryListMaxBytes - 100, ' ') + joined(kNames, ",") + huge,
        {QStringLiteral("64 KiB")});
}

// For "missing" neither branch below applies and the folder stays empty.
void tst_data::badList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QStringList, mentions);
    ListFixture f;
    if (kind == u"directory")
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("northamerica.txt")));
    else if (kind.isEmpty())
        QVERIFY(f.write(bytes));

    const std::optional<FileProblem> problem = f.module.ReadCountryList();

    QVERIFY(problem);
    // The problem carries the full path of the list, not just its file name.
    QCOMPARE(problem->file, f.listPath());
    for (const QString &mention : mentions)
        QVERIFY2(problem->problem.contains(mention), qPrintable(problem->problem));
    // Nothing may be stored until the whole list has passed: a fault in item 10 leaves even the
    // nine good names before it out of the module.
    QVERIFY(f.restUntouched(0));
}

void tst_data::picturePaths() {
    const QString folder = QStringLiteral("/opt/vexora");
    // The large picture's file name has a 2 after the country; the small one's has not. A blank in
    // the name goes into the path as it is.
    QCOMPARE(LargeFlagPath(folder, QStringLiteral("Costa Rica")),
             QStringLiteral("/opt/vexora/Flags2/Costa Rica2.bmp"));
    QCOMPARE(SmallFlagPath(folder, QStringLiteral("Costa Rica")),
             QStringLiteral("/opt/vexora/Flags6/Costa Rica.bmp"));
}

void tst_data::flagDescriptions_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // name=description pairs, in any order

    QTest::newRow("plain") << QByteArray("Canada = A red leaf.\nPanama=Four quarters.\n")
                           << QStringList{u"Canada=A red leaf."_s, u"Panama=Four quarters."_s};
    // The literal is split after the mark because C is a hexadecimal digit: joined up, the last
    // escape would run on into "Canada".
    QTest::newRow("BOM, CRLF, no final break")
        << QByteArray("\xEF\xBB\xBF"
                      "Canada = A red leaf.\r\nPanama = Four quarters.")
        << QStringList{u"Canada=A red leaf."_s, u"Panama=Four quarters."_s};
    // A line starting with # is a note even if it holds an equals sign.
    QTest::newRow("notes and blank lines")
        << QByteArray("# Canada = not this\n\n   \nCanada = A red leaf.\n")
        << QStringList{u"Canada=A red leaf."_s};
    QTest::newRow("names with blanks and accents")
        << QByteArray("Costa Rica = Five stripes.\n\xC3\x89tats-Unis = Stripes and stars.\n")
        << QStringList{u"Costa Rica=Five stripes."_s,
                       QString::fromUtf8("\xC3\x89tats-Unis=Stripes and stars.")};
    // Only the first equals sign separates; later ones belong to the description.
    QTest::newRow("an equals sign in the description")
        << QByteArray("Canada = red = white\n") << QStringList{u"Canada=red = white"_s};
    // Each bad line is dropped on its own: one without an equals sign, one without a name, one
    // whose description is only blanks. None of them makes the file fail.
    QTest::newRow("unusable lines skipped, the rest kept")
        << QByteArray("no equals sign\n= no name\nCanada =   \nPanama = Four quarters.\n")
        << QStringList{u"Panama=Four quarters."_s};
    QTest::newRow("first line for a name wins")
        << QByteArray("Canada = first\nCanada = second\n") << QStringList{u"Canada=first"_s};
    // Decoding is judged line by line and, unlike the country list, does not fall back to
    // Windows-1252. The 0xE9 costs Canada its line but not Panama.
    QTest::newRow("a line that is not UTF-8 is skipped")
        << QByteArray("Canada = caf\xE9\nPanama = Four quarters.\n")
        << QStringList{u"Panama=Four quarters."_s};
    // The control character and the tab after it turn into one blank, not two, and the tab before
    // the text is trimmed away.
    QTest::newRow("tabs and controls become blanks")
        << QByteArray("Canada =\tA red\x01\tleaf.\n") << QStringList{u"Canada=A red leaf."_s};
    // French holds a colon to its word with a no-break space; a blank would let the line
    // break before the colon.
    QTest::newRow("a no-break space stays, the blanks around it become one")
        << QByteArray("Panama = Quatre quartiers\xC2\xA0: deux  \xC2\xA0 blancs\n")
        << QStringList{u"Panama=Quatre quartiers\u00A0: deux \u00A0 blancs"_s};
    QTest::newRow("no-break spaces alone describe nothing")
        << QByteArray("Canada = \xC2\xA0\xC2\xA0\nPanama = Four quarters.\n")
        << QStringList{u"Panama=Four quarters."_s};
    QTest::newRow("empty") << QByteArray() << QStringList{};
    // The explicit length of 6 keeps the bytes after the leading NUL; without it the row would be
    // empty like the one above.
    QTest::newRow("binary") << QByteArray("\x00\xFF\xFE=\x80\n", 6) << QStringList{};

    // Past the bound nothing is read; the line the bound cuts is left out.
    QByteArray longFile("Canada = A red leaf.\n");
    // Pads to five bytes short of the bound, so just the line break and "Pana" of the next line
    // fall inside it. The padding starts with # and counts as a note, which leaves Canada alone.
    longFile.append(QByteArray(kFlagDescriptionsMaxBytes - longFile.size() - 5, '#'));
    longFile.append("\nPanama = Four quarters.\n");
    QTest::newRow("too long") << longFile << QStringList{u"Canada=A red leaf."_s};
}

void tst_data::flagDescriptions() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const FlagDescriptions read = ParseFlagDescriptions(bytes);
    QStringList got;
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        got.append(it.key() + u'=' + it.value());
    // Both sides are sorted so that the order in which the container is walked does not matter.
    got.sort();
    expected.sort();
    QCOMPARE(got, expected);
}

// A file that cannot be read gives an empty result and no problem text, unlike the country list,
// so descriptions are optional to a caller.
void tst_data::flagDescriptionsFile() {
    QTemporaryDir dir;
    QVERIFY(ReadFlagDescriptionsFile(dir.path()).isEmpty()); // missing
    QVERIFY(QDir(dir.path()).mkdir(QLatin1StringView(kFlagDescriptionsFile)));
    QVERIFY(ReadFlagDescriptionsFile(dir.path()).isEmpty()); // a folder in its place

    QTemporaryDir other;
    QFile file(other.filePath(QLatin1StringView(kFlagDescriptionsFile)));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A huge file is read only up to the bound.
    file.write("Canada = A red leaf.\n");
    file.write(QByteArray(4 * kFlagDescriptionsMaxBytes, '#'));
    // Closed before the read below, since buffered bytes might otherwise not be on disk yet.
    file.close();
    QCOMPARE(ReadFlagDescriptionsFile(other.path()),
             (FlagDescriptions{{QStringLiteral("Canada"), QStringLiteral("A red leaf.")}}));
}

void tst_data::shippedDescriptions_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("entry");
    // Words besides the countries' names that give a flag away, in the data set's
    // language: the people, the capital, the proper name of an emblem. Each is refused
    // with any ending ("canadiense", "mexicaines").
    QTest::addColumn<QStringList>("giveaways");
    // Rows are made from this map alone, ten for each language in it, so a new data set is tested
    // only once it has an entry here. All words of a language are tried on each of its ten
    // descriptions, not just on the country they belong to.
    const std::map<QString, QStringList> giveaways{
        {u"en"_s,
         {u"Belizean"_s,    u"Belmopan"_s,   u"Canadian"_s,   u"Ottawa"_s,      u"maple"_s,
          u"Costa Rican"_s, u"San José"_s,   u"Salvadoran"_s, u"Salvadorean"_s, u"San Salvador"_s,
          u"Guatemalan"_s,  u"quetzal"_s,    u"Honduran"_s,   u"Tegucigalpa"_s, u"Mexican"_s,
          u"Aztec"_s,       u"Nicaraguan"_s, u"Managua"_s,    u"Panamanian"_s,  u"American"_s,
          u"Washington"_s}},
        {u"es"_s, {u"beliceñ"_s,      u"Belmopán"_s,      u"canadiense"_s,     u"Ottawa"_s,
                   u"arce"_s,         u"costarricense"_s, u"San José"_s,       u"salvadoreñ"_s,
                   u"San Salvador"_s, u"guatemaltec"_s,   u"quetzal"_s,        u"hondureñ"_s,
                   u"Tegucigalpa"_s,  u"mexican"_s,       u"azteca"_s,         u"nicaragüense"_s,
                   u"Managua"_s,      u"panameñ"_s,       u"estadounidense"_s, u"norteamerican"_s,
                   u"Washington"_s}},
        {u"fr"_s, {u"bélizien"_s,     u"Belmopan"_s,     u"canadien"_s,      u"Ottawa"_s,
                   u"érable"_s,       u"costaricien"_s,  u"costaricain"_s,   u"San José"_s,
                   u"salvadorien"_s,  u"San Salvador"_s, u"guatémaltèque"_s, u"quetzal"_s,
                   u"hondurien"_s,    u"Tegucigalpa"_s,  u"mexicain"_s,      u"aztèque"_s,
                   u"nicaraguayen"_s, u"Managua"_s,      u"panaméen"_s,      u"américain"_s,
                   u"étatsunien"_s,   u"états-unien"_s,  u"Washington"_s}},
    };
    for (const auto &[language, words] : giveaways)
        for (int entry = 0; entry < 10; ++entry)
            QTest::addRow("%s %d", qPrintable(language), entry)
                << QStringLiteral(VEXORA_SOURCE_DATA_DIR "/") +
                       (language == u"en" ? QString() : language)
                << entry << words;
}

// Every flag of every shipped data set is described, and no description gives the answer
// away: none names a country in any of our languages, nor its people, its capital or its
// emblem in its own language, and no two are the same.
void tst_data::shippedDescriptions() {
    QFETCH(QString, folder);
    QFETCH(int, entry);
    QFETCH(QStringList, giveaways);
    // Names are gathered from every language in kLanguages, so an English description may not use
    // a country's French or Spanish name either.
    QStringList everyName;
    for (const QString &language : kLanguages) {
        // The base language's files lie in the data folder itself, the others in a subfolder named
        // after the language.
        const auto list = ReadCountryListFile(QStringLiteral(VEXORA_SOURCE_DATA_DIR "/") +
                                              (language == kBaseLanguage ? QString() : language));
        // The reader returns either the names or something else in one variant; std::get on the
        // wrong alternative would throw instead of failing the test with a message.
        QVERIFY(std::holds_alternative<CountryNameList>(list));
        for (const QString &name : std::get<CountryNameList>(list))
            everyName.append(name);
    }
    const auto list = std::get<CountryNameList>(ReadCountryListFile(folder));
    const FlagDescriptions descriptions = ReadFlagDescriptionsFile(folder);
    const QString name = list[entry];
    // A name without a description gives an empty string here, which the length check below then
    // catches.
    const QString description = descriptions.value(name);

    QVERIFY2(description.size() > 40, qPrintable(name + QStringLiteral(": ") + description));
    // The Unicode option makes \b and \w treat accented letters as letters. Without it there would
    // be no word boundary before the first letter of "érable" after a blank, and the word would
    // slip through.
    const auto says = [&description](const QString &pattern) {
        return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::UseUnicodePropertiesOption)
            .match(description)
            .hasMatch();
    };
    // The boundary at both ends matches whole names only. Escaping keeps punctuation in a name
    // from being read as part of the pattern.
    for (const QString &country : everyName)
        QVERIFY2(!says(u"\\b%1\\b"_s.arg(QRegularExpression::escape(country))),
                 qPrintable(name + QStringLiteral(" names ") + country));
    // Here the end is open: "canadien" also catches "canadienne", while the boundary in front
    // still keeps it from matching in the middle of a word.
    for (const QString &giveaway : giveaways)
        QVERIFY2(!says(u"\\b%1\\w*"_s.arg(QRegularExpression::escape(giveaway))),
                 qPrintable(name + QStringLiteral(" says ") + giveaway));
    for (const QString &other : list)
        if (other != name)
            QVERIFY2(descriptions.value(other) != description, qPrintable(name + u'/' + other));
}

void tst_data::shuffle_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QList<float>>("fractions");
    QTest::addColumn<QList<int>>("expected");

    // Times four the fractions give 2, 0, 3.96 and 1.2, so the places are 2, 0, 3, 1.
    QTest::newRow("four, no repeats")
        << 4 << QList<float>{0.5f, 0.0f, 0.99f, 0.3f} << QList<int>{2, 0, 3, 1};
    // The draws give places 3, 3, 0, 3, 0, 2, 0, 1. A place already taken is dropped and drawn
    // again, so four places use eight fractions; the last free place is drawn like the others, not
    // filled in.
    QTest::newRow("four, repeats dropped")
        << 4 << QList<float>{0.8f, 0.8f, 0.1f, 0.8f, 0.1f, 0.6f, 0.0f, 0.3f}
        << QList<int>{3, 0, 2, 1};
    // The place is the whole part of n * f: 0.25 is place 1 among four, just below is 0.
    QTest::newRow("four, borders of places")
        << 4 << QList<float>{0.25f, 0.2499f, 0.75f, 0.7499f} << QList<int>{1, 0, 3, 2};
    // This is the largest float below one. Four times it is still below 4, so it must give place 3
    // and not a place past the end.
    QTest::newRow("four, largest fraction below one")
        << 4 << QList<float>{0.99999994f, 0.0f, 0.5f, 0.25f} << QList<int>{3, 0, 2, 1};
    // The second 0.35, the second 0.0 and the second 0.99 repeat places 3, 0 and 9 and are
    // dropped, so thirteen draws fill ten places.
    QTest::newRow("ten, repeats dropped")
        << 10 << QList<float>{0.35f, 0.35f, 0.0f,  0.99f, 0.5f,  0.0f, 0.15f,
                              0.72f, 0.61f, 0.99f, 0.23f, 0.44f, 0.85f}
        << QList<int>{3, 0, 9, 5, 1, 7, 6, 2, 4, 8};
}

void tst_data::shuffle() {
    QFETCH(int, n);
    QFETCH(QList<float>, fractions);
    QFETCH(QList<int>, expected);
    auto owned = std::make_unique<ScriptedRandom>(fractions);
    // The module takes over the generator, so this pointer is for looking at the log and is valid
    // only while module lives.
    ScriptedRandom *random = owned.get();
    Module1 module(QString(), std::move(owned));
    // Places past the shuffled ones hold something else, to show they are not written.
    module.FourOrder.fill(7);
    // A 7 is also a proper place among ten, so it serves as a mark only beyond the shuffled places
    // and in the array the shuffle does not use.
    module.TenOrder.fill(7);

    if (n == 4) {
        module.ShuffleFour();
        QCOMPARE(firstPlaces(module.FourOrder, 4), expected);
        // Four places are written from index 0, so index 4 is the first that must keep its mark.
        QCOMPARE(module.FourOrder[4], 7);
        QCOMPARE(firstPlaces(module.TenOrder, 14), QList<int>(14, 7));
    } else {
        module.ShuffleTen();
        QCOMPARE(firstPlaces(module.TenOrder, 10), expected);
        QCOMPARE(firstPlaces(module.TenOrder, 14).sliced(10), QList<int>(4, 7));
        QCOMPARE(firstPlaces(module.FourOrder, 5), QList<int>(5, 7));
    }
    QVERIFY(!random->ranOut);
    // Together with ranOut this fixes the number of draws exactly: the script is used up and
    // nothing more is asked for. Only "draw" entries are counted, as ShuffleFour logs a reseed
    // too.
    QCOMPARE(random->log.count(QStringLiteral("draw")), fractions.size());
}

// Pins which calls reseed: ShuffleTen does not, ShuffleFour does once before it draws, and
// Randomize does nothing else with the generator.
void tst_data::reseeds() {
    auto owned = std::make_unique<ScriptedRandom>(QList<float>{});
    ScriptedRandom *random = owned.get();
    Module1 module(QString(), std::move(owned));

    // With an empty script all draws come from the fallback in ScriptedRandom: 0.05, 0.15 and so
    // on give places 0 to 9 in turn. That sets ranOut, which does not matter here.
    module.ShuffleTen();
    QCOMPARE(random->reseeds, 0);

    // Emptied so that the first entry checked below comes from ShuffleFour and not from the draws
    // before it. The reseeds count is not reset and runs on through the test.
    random->log.clear();
    module.ShuffleFour();
    QCOMPARE(random->reseeds, 1);
    QCOMPARE(random->log.first(), QStringLiteral("reseed")); // before any draw

    random->log.clear();
    module.Randomize();
    QCOMPARE(random->log, QStringList{QStringLiteral("reseed")});
}

void tst_data::realGeneratorDrawsBelowOne() {
    const std::unique_ptr<RandomSource> random = makeClockRandomSource();
    // The limits start at the opposite ends of the range, so the first draw replaces them.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        const float f = random->draw();
        // Exactly 1.0 must not occur, because a place is the whole part of n times the fraction
        // and would then be n, one past the last.
        QVERIFY2(f >= 0.0f && f < 1.0f, qPrintable(QString::number(double(f), 'g', 10)));
        lowest = std::min(lowest, f);
        highest = std::max(highest, f);
    }
    // A generator stuck in part of the range would pass the test above.
    QVERIFY(lowest < 0.001f);
    // Of 200000 even draws about 200 fall into the top thousandth and as many into the bottom one,
    // so missing either by chance is practically impossible.
    QVERIFY(highest > 0.999f);
}

void tst_data::realShuffleFourIsUniform() {
    Module1 module(QString(), std::make_unique<SeededOnceRandom>());
    constexpr int kShuffles = 24000;
    std::map<QList<int>, int> seen;
    for (int i = 0; i < kShuffles; ++i) {
        module.ShuffleFour();
        // The whole order is the key, so the test looks at how often each arrangement comes up,
        // not just at single places.
        QList<int> order = firstPlaces(module.FourOrder, 4);
        QList<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (QList<int>{0, 1, 2, 3}));
        ++seen[order];
    }
    // Four places have 24 orders. This has to be checked apart from the sum below, which visits
    // only orders that were seen and would add nothing for a missing one.
    QCOMPARE(seen.size(), std::size_t(24));
    // Chi-square with 23 degrees of freedom; 70 is beyond the one-in-a-million level,
    // so a fair shuffle does not fail here while a lopsided one does.
    const double expected = kShuffles / 24.0;
    // Each order is expected 1000 times; one seen 1100 times adds 100 * 100 / 1000 = 10 to the
    // sum.
    double chiSquare = 0;
    for (const auto &[order, count] : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    QVERIFY2(chiSquare < 70.0, qPrintable(QString::number(chiSquare)));
}

void tst_data::realShuffleTenIsPermutation() {
    // Built without a generator argument, so the shuffles run on the module's own. The same module
    // is used throughout: places left by one shuffle must not count as taken in the next.
    Module1 module{QString()};
    for (int i = 0; i < 1000; ++i) {
        module.ShuffleTen();
        QList<int> sorted = firstPlaces(module.TenOrder, 10);
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        // The places from 10 on still hold the zeros of the start state after each shuffle.
        QCOMPARE(firstPlaces(module.TenOrder, 14).sliced(10), QList<int>(4, 0));
    }
}

void tst_data::learn2Page_data() {
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<int>>("positions"); // empty: the end message
    QTest::addColumn<int>("next");             // the counter once the page is shown

    for (const bool random : {false, true}) {
        const char *order = random ? "random" : "alphabetic";
        // The return type is spelled out because a lambda would otherwise return by value, and
        // QTestData cannot be copied.
        const auto row = [order](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", order, what);
        };
        row("first page") << 0 << random << QList<int>{0, 1, 2, 3} << 4;
        row("second page") << 4 << random << QList<int>{4, 5, 6, 7} << 8;
        // From 6 exactly four positions are left, 6 to 9, so this is the last page that needs no
        // filling up.
        row("counter 6, last regular page") << 6 << random << QList<int>{6, 7, 8, 9} << 10;
        // One remaining position does not make a page: 9 is already the end. The end leaves the
        // counter as it was, in the rows below too.
        row("counter 9, end") << 9 << random << QList<int>{} << 9;
        row("counter 10, end") << 10 << random << QList<int>{} << 10;
        // The largest 16-bit value must still count as the end and come back unchanged.
        row("counter 32767, end") << 32767 << random << QList<int>{} << 32767;
        // Learn 1 and Self Test leave -1; it reads as "nothing placed yet".
        row("counter -1 as 0") << -1 << random << QList<int>{0, 1, 2, 3} << 4;
    }
    // The short last page takes two more countries seen earlier: in alphabetic order the
    // four before, in random order always positions 1 and 2.
    QTest::newRow("alphabetic, last page from 8") << 8 << false << QList<int>{8, 9, 4, 5} << 10;
    // The two fillers are the counter less four and the one after it, 3 and 4. The counter moves
    // on by the two new positions only, to 9, which is then the end.
    QTest::newRow("alphabetic, last page from 7") << 7 << false << QList<int>{7, 8, 3, 4} << 9;
    QTest::newRow("random, last page from 8") << 8 << true << QList<int>{8, 9, 1, 2} << 10;
    // The fillers 1 and 2 do not depend on the counter, so both short pages in random order share
    // them.
    QTest::newRow("random, last page from 7") << 7 << true << QList<int>{7, 8, 1, 2} << 9;
}

void tst_data::learn2Page() {
    QFETCH(int, counter);
    QFETCH(bool, random);
    QFETCH(QList<int>, positions);
    QFETCH(int, next);
    const Learn2Page page = Learn2PageFor(counter, random);
    QCOMPARE(page.nextCounter, next);
    QCOMPARE(page.isEnd(), positions.isEmpty());
    // Positions are compared only for a real page; what they hold at the end message is left open.
    if (!positions.isEmpty())
        QCOMPARE(QList<int>(page.positions.begin(), page.positions.end()), positions);
}

void tst_data::selfTestWrongAnswers_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QList<int>>("wrong");

    // Up to position 5 the three that follow are used in both orders; for 5 they are 6, 7 and 8,
    // still within the ten.
    for (int p = 0; p <= 5; ++p) {
        QTest::addRow("alphabetic, position %d", p)
            << p << false << QList<int>{p + 1, p + 2, p + 3};
        QTest::addRow("random, position %d", p) << p << true << QList<int>{p + 1, p + 2, p + 3};
    }
    // Position 6 in list order keeps its own start: 4, 5, 6 would offer the answer twice.
    QTest::newRow("alphabetic, position 6") << 6 << false << QList<int>{7, 8, 9};
    // From 7 on the next three would run past position 9, so a fixed group from the middle is
    // used, which does not contain 7, 8 or 9.
    for (int p = 7; p <= 9; ++p)
        QTest::addRow("alphabetic, position %d", p) << p << false << QList<int>{4, 5, 6};
    // In random order the fixed group already starts at position 6, and 2, 3, 4 cannot contain any
    // of 6 to 9.
    for (int p = 6; p <= 9; ++p)
        QTest::addRow("random, position %d", p) << p << true << QList<int>{2, 3, 4};
}

void tst_data::selfTestWrongAnswers() {
    QFETCH(int, position);
    QFETCH(bool, random);
    QFETCH(QList<int>, wrong);
    const std::array<int, 3> got = SelfTestWrongPositions(position, random);
    QCOMPARE(QList<int>(got.begin(), got.end()), wrong);
    // In list order a position is its own entry; it is never among the wrong answers.
    if (!random)
        QVERIFY(!wrong.contains(position));
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc code, which a Q_OBJECT class declared in a .cpp file needs.
QTEST_GUILESS_MAIN(tst_data)
#include "tst_data.moc"
