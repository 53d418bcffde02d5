/*
 * Lets a test run code that blocks on modal message boxes. A repeating timer finds the active box,
 * records it, then answers it so that the blocked action can go on. The texts-only variant filters
 * that record, and two independent helpers check for visible windows and write fixtures.
 */
#include "uiprobes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace testsupport {

QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action,
                                   const std::function<void(QMessageBox *)> &read, Answer answer) {
    QList<SeenBox> seen;
    // A modal box runs its own event loop inside `action`; a timer reaches it there.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &read, answer] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Other modal dialogs fail the cast and stay open; a box not yet visible is tried again on
        // the next tick.
        if (!box || !box->isVisible())
            return;
        if (read)
            read(box);
        SeenBox entry{
            box->objectName() == u"MsgBox", box->windowTitle(), box->text(), int(box->icon()), {}};
        for (QAbstractButton *button : box->buttons())
            entry.buttons.append(button->text());
        // Recorded before the answer, which ends the box.
        seen.append(entry);
        if (answer == Answer::PressEnter) {
            // OK is the box's default button: Enter wherever the box's focus is.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        } else if (QAbstractButton *ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            // Without an OK button, as in a Yes/No box, rejecting still ends the box's event loop.
            box->reject();
        }
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<void(QMessageBox *)> &read) {
    QStringList texts;
    for (const SeenBox &box : inspectMessageBoxes(action, read))
        texts.append(box.text);
    return texts;
}

bool noWindowShown() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Hidden widgets don't count, and an empty list gives true.
    return std::none_of(windows.cbegin(), windows.cend(),
                        [](const QWidget *w) { return w->isVisible(); });
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A folder that could not be made also surfaces here, and qFatal ends the whole test run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(bytes);
}

} // namespace testsupport
