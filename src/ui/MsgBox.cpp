#include "ui/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>

namespace ui {

namespace {
QString &titleStore() {
    static QString title;
    return title;
}

// The box's button is Qt's own and takes its caption from Qt's translations, which a
// machine may not have installed; marked here so that ours carry it too.
[[maybe_unused]] constexpr const char *kOkButton = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");
} // namespace

void setAppTitle(const QString &title) {
    titleStore() = title;
}

QString appTitle() {
    return titleStore();
}

namespace {
#ifdef Q_OS_WASM
// A browser page cannot wait inside a handler: the box shows, modal, the caller goes
// on, and OK closes it. Owned by the frame, so that a window that closes after its box
// takes no box along.
QMessageBox *showBox(QWidget *parent, const QString &text) {
    auto *box = new QMessageBox(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok,
                                parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setTextFormat(Qt::PlainText);
    box->show();
    return box;
}
#else
void execBox(QWidget *parent, const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, appTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setTextFormat(Qt::PlainText); // names and paths are shown as they are, never as markup
    box.exec();
}
#endif
} // namespace

void MsgBox(QWidget *parent, const QString &text) {
#ifdef Q_OS_WASM
    showBox(parent, text);
#else
    execBox(parent, text);
#endif
}

void MsgBox(QWidget *parent, const QString &text, std::function<void()> then) {
#ifdef Q_OS_WASM
    QMessageBox *box = showBox(parent, text);
    QObject::connect(box, &QDialog::finished, parent ? static_cast<QObject *>(parent) : box,
                     [then = std::move(then)] { then(); });
#else
    const QPointer<QWidget> alive(parent);
    execBox(parent, text);
    if (alive || !parent)
        then();
#endif
}

QString fileProblemText(const QString &file, const QString &problem) {
    return QCoreApplication::translate("MsgBox", "The file \"%1\" cannot be used:\n%2")
        .arg(QDir::toNativeSeparators(file), problem);
}

void reportFileProblem(QWidget *parent, const QString &file, const QString &problem) {
    MsgBox(parent, fileProblemText(file, problem));
}

} // namespace ui
