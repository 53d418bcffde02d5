#include "data/FlagDescriptions.h"

#include <QFile>
#include <QStringDecoder>

namespace {

bool isControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// A line's text, or an empty string when its bytes are not UTF-8.
QString decodeLine(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return {};
    // Tabs and stray controls would reach a tooltip and a speech synthesiser as they are.
    for (QChar &c : text)
        if (isControl(c))
            c = u' ';
    return text;
}

// The text trimmed and each run of blanks made one, as QString::simplified() does, but a
// no-break space inside stays: French holds a colon to its word with one, and a plain
// blank would let a tooltip break the line there.
QString simplifiedKeepingNoBreakSpaces(const QString &text) {
    const QString trimmed = text.trimmed();
    QString simple;
    simple.reserve(trimmed.size());
    bool blank = false;
    for (const QChar c : trimmed) {
        if (c.isSpace() && c != QChar::Nbsp && c != u'\u202F') {
            blank = true;
            continue;
        }
        if (blank)
            simple.append(u' ');
        blank = false;
        simple.append(c);
    }
    return simple;
}

} // namespace

FlagDescriptions ParseFlagDescriptions(const QByteArray &bytes) {
    FlagDescriptions descriptions;
    QByteArrayView all(bytes.constData(), qMin(bytes.size(), kFlagDescriptionsMaxBytes));
    const bool wholeFile = bytes.size() <= kFlagDescriptionsMaxBytes;
    if (all.startsWith("\xEF\xBB\xBF"))
        all = all.sliced(3);

    qsizetype pos = 0;
    while (pos < all.size()) {
        qsizetype end = all.indexOf('\n', pos);
        if (end < 0) {
            // A line cut by the bound is not a line the file holds.
            if (!wholeFile)
                break;
            end = all.size();
        }
        const QString line = decodeLine(all.sliced(pos, end - pos)).trimmed();
        pos = end + 1;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString name = line.left(equals).trimmed();
        const QString description = simplifiedKeepingNoBreakSpaces(line.mid(equals + 1));
        if (name.isEmpty() || description.isEmpty() || descriptions.contains(name))
            continue;
        descriptions.insert(name, description);
    }
    return descriptions;
}

FlagDescriptions ReadFlagDescriptionsFile(const QString &folder) {
    QFile file(folder + u'/' + QLatin1StringView(kFlagDescriptionsFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Never more than the bound allows, whatever the file's size; one byte beyond it
    // tells whether the last line read is whole.
    const QByteArray bytes = file.read(kFlagDescriptionsMaxBytes + 1);
    return ParseFlagDescriptions(bytes);
}
