// A browser page cannot wait inside a handler: the box shows, modal, the caller goes on,
// and OK closes it.
#include "platform/MessageBox.h"

#include <QMessageBox>

namespace platform {

void showMessageBox(QWidget *parent, const QString &title, const QString &text,
                    std::function<void()> then) {
    // Owned by the frame, so that a window that closes after its box takes no box along.
    auto *box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok,
                                parent ? parent->window() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->setObjectName(QStringLiteral("MsgBox"));
    box->setTextFormat(Qt::PlainText); // names and paths are shown as they are, never as markup
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 leaves out a box's text of one or two words ("Try Again") when it presents
    // the box, but reads its description. Orca 43 reads the text and would read such a
    // description again; in Debian it comes with Qt 6.4, Orca 48 with Qt 6.8.
    box->setAccessibleDescription(text);
#endif
    box->show();
    if (then)
        QObject::connect(box, &QDialog::finished, parent ? static_cast<QObject *>(parent) : box,
                         [then = std::move(then)] { then(); });
}

} // namespace platform
