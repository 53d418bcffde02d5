#include "data/CountryList.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>

namespace {

// The context of this file's problem sentences in the translations.
struct CountryList {
    Q_DECLARE_TR_FUNCTIONS(CountryList)
};

constexpr int kNameCount = 10;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

bool isSeparator(char c) {
    return c == ',' || isLineBreak(c);
}

// Where one item's text sits in the bytes, quotes and surrounding blanks left out.
struct RawItem {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool quoted = false;
};

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five codes it leaves
// undefined map to the C1 control of the same number, which the name checks refuse.
// Built in rather than asked of QStringDecoder, which knows this encoding only when
// Qt was built with ICU.
constexpr std::array<char16_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text.append(QChar(b >= 0x80 && b <= 0x9F ? kWindows1252High[b - 0x80] : char16_t(b)));
    }
    return text;
}

bool isValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // decode() is lazy until made a QString
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

QString itemsText(int count) {
    return count == 1 ? CountryList::tr("1 name") : CountryList::tr("%1 names").arg(count);
}

// Why a decoded name cannot be used, or an empty string. A name ends up inside a
// picture's path, so nothing in it may lead to another folder or be unprintable.
QString nameProblem(int item, const QString &name) {
    const QString number = QString::number(item);
    for (const QChar c : name) {
        if (c.unicode() == 0)
            return CountryList::tr("item %1 contains a NUL character, which cannot be part of "
                                   "a file name.")
                .arg(number);
        if (isControl(c.unicode()))
            return CountryList::tr("item %1 contains a control character (code %2), which "
                                   "cannot be part of a file name.")
                .arg(number, QString::number(c.unicode()));
    }
    if (name.trimmed().isEmpty())
        return CountryList::tr("item %1 is empty.").arg(number);
    if (name.contains(u'/') || name.contains(u'\\'))
        return CountryList::tr("item %1 (\"%2\") contains a slash or backslash, which would "
                               "change the folder its pictures are read from.")
            .arg(number, name);
    if (name == u"." || name == u"..")
        return CountryList::tr("item %1 is \"%2\", which names a folder, not a country.")
            .arg(number, name);
    return {};
}

} // namespace

CountryListResult ParseCountryList(const QByteArray &bytes) {
    CountryListResult result;
    const auto fail = [&result](QString problem) {
        result.names = {};
        result.problem = std::move(problem);
        return result;
    };

    // Anything past the bound is never looked at; the one byte beyond it only tells
    // whether the file ends exactly there.
    const QByteArrayView all(bytes.constData(), qMin(bytes.size(), kCountryListMaxBytes));
    const bool wholeFile = bytes.size() <= kCountryListMaxBytes;
    const QString tooLong = CountryList::tr("its first %1 KiB do not hold ten complete names; "
                                            "it is far too long for a list of ten countries.")
                                .arg(kCountryListMaxBytes / 1024);

    qsizetype pos = all.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype start = pos;
    const qsizetype end = all.size();
    std::array<RawItem, kNameCount> items{};
    int count = 0;
    bool afterComma = false;

    while (count < kNameCount) {
        while (pos < end && isBlank(all[pos]))
            ++pos;
        if (pos == end) {
            if (!wholeFile)
                return fail(tooLong);
            if (afterComma) // "a,b," ends in an empty item; a final line break is fine
                return fail(CountryList::tr("item %1 is empty.").arg(count + 1));
            if (count == 0)
                return fail(CountryList::tr("it holds no names; 10 are needed."));
            return fail(CountryList::tr("it holds only %1; 10 are needed.").arg(itemsText(count)));
        }

        RawItem &item = items[count];
        if (all[pos] == '"') {
            // Everything up to the next double quote belongs to the name, separators too.
            const qsizetype close = all.indexOf('"', pos + 1);
            if (close < 0) {
                if (!wholeFile)
                    return fail(CountryList::tr("item %1 opens a double quote that is not closed "
                                                "within the first %2 KiB.")
                                    .arg(count + 1)
                                    .arg(kCountryListMaxBytes / 1024));
                return fail(CountryList::tr("item %1 opens a double quote that is never closed.")
                                .arg(count + 1));
            }
            item = {pos + 1, close, true};
            pos = close + 1;
            while (pos < end && isBlank(all[pos]))
                ++pos;
            if (pos < end && !isSeparator(all[pos]))
                return fail(CountryList::tr("item %1 has text after its closing double quote.")
                                .arg(count + 1));
        } else {
            // Unquoted: up to the next separator; a double quote inside is an ordinary character.
            const qsizetype first = pos;
            while (pos < end && !isSeparator(all[pos]))
                ++pos;
            qsizetype last = pos;
            while (last > first && isBlank(all[last - 1]))
                --last;
            item = {first, last, false};
            if (first == last)
                return fail(CountryList::tr("item %1 is empty.").arg(count + 1));
        }
        // The end of the bytes read ends an item only when it is the end of the file.
        if (pos == end && !wholeFile)
            return fail(tooLong);
        ++count;
        if (count == kNameCount)
            break; // what follows the tenth item is never read
        afterComma = pos < end && all[pos] == ',';
        if (pos < end) {
            if (all[pos] == '\r' && pos + 1 < end && all[pos + 1] == '\n')
                ++pos; // CRLF is one line break
            ++pos;
        }
        // A line break right after another separator gives an empty item, refused above.
    }

    // The encoding is judged on the bytes up to the end of the tenth item only.
    const QByteArrayView used = all.sliced(start, items.back().end - start);
    const bool utf8 = isValidUtf8(used);
    for (int i = 0; i < kNameCount; ++i) {
        const QByteArrayView raw = all.sliced(items[i].begin, items[i].end - items[i].begin);
        result.names[i] = utf8 ? QString::fromUtf8(raw) : fromWindows1252(raw);
        if (QString problem = nameProblem(i + 1, result.names[i]); !problem.isEmpty())
            return fail(std::move(problem));
    }

    // Answers are judged by comparing names, so two equal names would make a question
    // with two right answers.
    for (int i = 0; i < kNameCount; ++i)
        for (int j = i + 1; j < kNameCount; ++j)
            if (result.names[i] == result.names[j])
                return fail(
                    CountryList::tr("the name \"%1\" appears twice (items %2 and %3); "
                                    "the names must differ.")
                        .arg(result.names[i], QString::number(i + 1), QString::number(j + 1)));
    return result;
}

std::variant<CountryNameList, FileProblem> ReadCountryListFile(const QString &folder) {
    const QString path = folder + u'/' + QLatin1StringView(kCountryListFile);
    const auto problem = [&path](QString text) { return FileProblem{path, std::move(text)}; };

    const QFileInfo info(path);
    if (!info.exists())
        return problem(CountryList::tr("the file is missing."));
    if (info.isDir())
        return problem(CountryList::tr("it is a folder, not a file."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return problem(CountryList::tr("it cannot be opened (%1).").arg(file.errorString()));

    // Read in pieces and never more than the bound allows, whatever the file's size.
    QByteArray bytes;
    const qsizetype wanted = kCountryListMaxBytes + 1;
    bytes.resize(wanted);
    qsizetype got = 0;
    while (got < wanted) {
        const qint64 n = file.read(bytes.data() + got, wanted - got);
        if (n < 0)
            return problem(CountryList::tr("it cannot be read (%1).").arg(file.errorString()));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);

    CountryListResult parsed = ParseCountryList(bytes);
    if (!parsed.problem.isEmpty())
        return problem(std::move(parsed.problem));
    return std::move(parsed.names);
}
