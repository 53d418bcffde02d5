#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testsupport {

QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action) {
    QList<SeenBox> seen;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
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

QStringList answerMessageBoxes(const std::function<void()> &action) {
    QStringList texts;
    for (const SeenBox &box : inspectMessageBoxes(action))
        texts.append(box.text);
    return texts;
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

} // namespace testsupport
