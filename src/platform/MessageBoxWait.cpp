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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Orca 48 leaves out a box's text of one or two words ("Try Again") when it presents
        // the box, but reads its description. Orca 43 reads the text and would read such a
        // description again; in Debian it comes with Qt 6.4, Orca 48 with Qt 6.8.
        box.setAccessibleDescription(text);
#endif
        box.exec();
    }
    if (then && (alive || !parent))
        then();
}

} // namespace platform
