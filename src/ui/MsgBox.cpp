#include "ui/MsgBox.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>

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

void MsgBox(QWidget *parent, const QString &text) {
    platform::showMessageBox(parent, appTitle(), text, {});
}

void MsgBox(QWidget *parent, const QString &text, std::function<void()> then) {
    platform::showMessageBox(parent, appTitle(), text, std::move(then));
}

QString fileProblemText(const QString &file, const QString &problem) {
    return QCoreApplication::translate("MsgBox", "The file \"%1\" cannot be used:\n%2")
        .arg(QDir::toNativeSeparators(file), problem);
}

void reportFileProblem(QWidget *parent, const QString &file, const QString &problem) {
    MsgBox(parent, fileProblemText(file, problem));
}

} // namespace ui
