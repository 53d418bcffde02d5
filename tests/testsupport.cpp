#include "testsupport.h"

#include "data/FlagPaths.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

namespace testsupport {

QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action,
                                   const std::function<void()> &probe) {
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &probe] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (probe)
            probe();
        SeenBox entry{box->windowTitle(), box->text(), int(box->icon()), {}};
        for (QAbstractButton *button : box->buttons())
            entry.buttons.append(button->text());
        seen.append(entry);
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<void()> &probe) {
    QStringList texts;
    for (const SeenBox &box : inspectMessageBoxes(action, probe))
        texts.append(box.text);
    return texts;
}

bool noWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget *w) { return w->isVisible(); });
}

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

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(bytes);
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

RecordingRandom::RecordingRandom(QString *log)
    : log_(log)
    , real_(makeClockRandomSource()) {}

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

} // namespace testsupport
