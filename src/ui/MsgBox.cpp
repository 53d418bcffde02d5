#include "ui/MsgBox.h"

#include <QDir>
#include <QMessageBox>

namespace ui {

namespace {
QString &titleStore() {
    static QString title;
    return title;
}
} // namespace

void setAppTitle(const QString &title) {
    titleStore() = title;
}

QString appTitle() {
    return titleStore();
}

void MsgBox(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText); // names and paths are shown as they are, never as markup
    box.exec();
}

QString fileProblemText(const QString &file, const QString &problem) {
    return QStringLiteral("The file \"%1\" cannot be used:\n%2")
        .arg(QDir::toNativeSeparators(file), problem);
}

void reportFileProblem(QWidget *parent, const QString &file, const QString &problem) {
    MsgBox(parent, fileProblemText(file, problem));
}

} // namespace ui
