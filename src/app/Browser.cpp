#include "app/Browser.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <emscripten/val.h>

namespace browser {

namespace {

// A browser has none of the desktop's fonts: the windows' two faces come with the
// program, as the metric-compatible Liberation faces, so captions keep their widths.
void addFonts() {
    const QStringList files{
        QStringLiteral(":/fonts/LiberationSans-Regular.ttf"),
        QStringLiteral(":/fonts/LiberationSans-Bold.ttf"),
        QStringLiteral(":/fonts/LiberationSans-BoldItalic.ttf"),
        QStringLiteral(":/fonts/LiberationSerif-BoldItalic.ttf"),
    };
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(file) < 0)
            qWarning("vexora: the font %s could not be added", qPrintable(file));
    }
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

// Exit closes the frame. A page cannot close its own tab, so the page takes over: it
// says goodbye and offers to start again (index.html's vexoraEnded).
class EndWatcher final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Close && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow() &&
            watched->objectName() == QLatin1String("MDIForm1") && !told_) {
            told_ = true;
            const emscripten::val ended = emscripten::val::global("vexoraEnded");
            if (ended.typeOf().as<std::string>() == "function")
                ended();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool told_ = false;
};

} // namespace

void start() {
    addFonts();
    qApp->installEventFilter(new EndWatcher(qApp));
}

} // namespace browser
