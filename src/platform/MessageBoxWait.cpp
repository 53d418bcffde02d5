// The desktop's message box: the caller waits inside it.
#include "platform/MessageBox.h"

#include <QMessageBox>
#include <QPointer>

namespace platform {

void showMessageBox(QWidget *parent, const QString &title, const QString &text,
                    std::function<void()> then) {
    const QPointer<QWidget> alive(parent);
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.setObjectName(QStringLiteral("MsgBox"));
        box.setTextFormat(Qt::PlainText); // names and paths are shown as they are, never as markup
        // Orca 48 leaves out a box's text of one or two words ("Try Again") when it presents
        // the box; as the box's description every version reads it.
        box.setAccessibleDescription(text);
        box.exec();
    }
    if (then && (alive || !parent))
        then();
}

} // namespace platform
