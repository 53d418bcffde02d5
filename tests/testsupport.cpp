#include "testsupport.h"

#include "data/FlagPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <random>

namespace testsupport {

void hideSystemInformationTools() {
    static const QTemporaryDir emptyFolder;
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
}

std::unique_ptr<QTemporaryDir> copyOfData() {
    auto dir = std::make_unique<QTemporaryDir>();
    const QString source = QStringLiteral(VEXORA_SOURCE_DATA_DIR);
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir->filePath(QDir(source).relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::copy(from, to);
    }
    return dir;
}

void writeFlag(const QString &folder, FlagSet set, int entry, int baseWidth, int height) {
    QImage flag(baseWidth + entry, height, QImage::Format_RGB32);
    flag.fill(QColor::fromHsv(entry * 36, 200, 220));
    const QString path = set == FlagSet::Large ? LargeFlagPath(folder, kNames[entry])
                                               : SmallFlagPath(folder, kNames[entry]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!flag.save(path, "BMP"))
        qFatal("cannot write fixture %s", qPrintable(path));
}

void writeFixture(const QString &folder, FlagSet set, int baseWidth, int height) {
    writeFile(QDir(folder).filePath(QStringLiteral("northamerica.txt")),
              kNames.join(QLatin1Char('\n')).toUtf8() + '\n');
    for (int i = 0; i < kNames.size(); ++i)
        writeFlag(folder, set, i, baseWidth, height);
}

namespace {

class ReplayableRandom : public RandomSource {
public:
    float draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    void reseedFromClock() override { engine_.seed(++seeds_); }

private:
    std::mt19937 engine_;
    std::mt19937::result_type seeds_ = 0;
};

} // namespace

std::unique_ptr<RandomSource> makeReplayableRandom() {
    return std::make_unique<ReplayableRandom>();
}

RecordingRandom::RecordingRandom(QString *log, std::unique_ptr<RandomSource> real)
    : log_(log)
    , real_(real ? std::move(real) : makeClockRandomSource()) {}

float RecordingRandom::draw() {
    log_->append(QLatin1Char('d'));
    return real_->draw();
}

void RecordingRandom::reseedFromClock() {
    log_->append(QLatin1Char('R'));
    real_->reseedFromClock();
}

QStringList clippedCaptions(QWidget *window) {
    QStringList clipped;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QFontMetrics metrics = label->fontMetrics();
        const QRect laidOut =
            metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                 int(label->alignment()) | Qt::TextWordWrap, label->text());
        // Each line needs the font's height; the gaps between lines are its leading.
        const int lines = qRound(laidOut.height() / double(metrics.lineSpacing()));
        const int height = lines * metrics.height() + (lines - 1) * metrics.leading();
        if (laidOut.width() > label->width() || height > label->height())
            clipped.append(label->objectName());
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The mnemonic's marker is not drawn: "&x" shows x, "&&" shows one ampersand.
        const QString text = button->text();
        QString shown;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == u'&' && i + 1 < text.size())
                ++i;
            shown.append(text[i]);
        }
        if (button->fontMetrics().horizontalAdvance(shown) > room.width())
            clipped.append(button->objectName());
    }
    return clipped;
}

QStringList windowState(QWidget *window) {
    QStringList lines;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(u"qt_"))
            continue;
        QString line = QStringLiteral("%1: %2").arg(
            w->objectName(), w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            line += QStringLiteral(", \"%1\"%2")
                        .arg(button->text(),
                             button->isChecked() ? QStringLiteral(", selected") : QString());
        if (auto *label = qobject_cast<QLabel *>(w)) {
            line += QStringLiteral(", \"%1\"").arg(label->text());
            if (!label->pixmap().isNull())
                line += QStringLiteral(", picture %1 x %2")
                            .arg(label->pixmap().width())
                            .arg(label->pixmap().height());
        }
        if (auto *frame = qobject_cast<QGroupBox *>(w))
            line += QStringLiteral(", \"%1\"").arg(frame->title());
        line += QStringLiteral(", tag \"%1\", said \"%2\" \"%3\", tip \"%4\"")
                    .arg(w->property("tag").toString(), w->accessibleName(),
                         w->accessibleDescription(), w->toolTip());
        lines.append(line);
    }
    lines.sort();
    return lines;
}

} // namespace testsupport
