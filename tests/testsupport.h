#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace testsupport {

// Closes every message box that appears while `action` runs, pressing its OK button,
// and gives the texts in the order they appeared.
QStringList answerMessageBoxes(const std::function<void()> &action);

// Like answerMessageBoxes, but also records the title, icon and buttons of each box.
struct SeenBox {
    QString title;
    QString text;
    int icon = -1;
    QStringList buttons;
};
QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action);

// A copy of the real data files (country list and both flag folders) in a fresh
// temporary folder that a test may change freely.
std::unique_ptr<QTemporaryDir> copyOfData();

// Writes `bytes` to `path`, making folders as needed.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace testsupport
