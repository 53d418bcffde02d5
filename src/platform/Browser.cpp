#include "platform/Browser.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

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
    // Qt's default face in a browser, whose files our Qt leaves out: message boxes and
    // title bars get the sans face too.
    QFont::insertSubstitution(QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"));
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
        if (event->type() == QEvent::Close && !told_) {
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

// The page's screen-reader mirror chooses a radio button with the button's first
// action, which for Qt's own radio buttons is "toggle": it checks the button without a
// click, so the exercise never hears the answer. Ours offer "press", a click, as a
// learner's click or Space gives.
class RadioAccessible final : public QAccessibleWidget {
public:
    explicit RadioAccessible(QRadioButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QRadioButton *>(widget())->text().remove(u'&');
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = static_cast<QRadioButton *>(widget())->isChecked();
        return state;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && widget()->isEnabled())
            static_cast<QRadioButton *>(widget())->click();
    }
};

QAccessibleInterface *radioAccessible(const QString &className, QObject *object) {
    if (className == u"QRadioButton" && object && object->isWidgetType())
        return new RadioAccessible(static_cast<QRadioButton *>(object));
    return nullptr;
}

QJsonObject describe(const QString &name, const QString &kind, const QString &text,
                     const QRect &globalRect) {
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("x"), globalRect.x()},
                       {QStringLiteral("y"), globalRect.y()},
                       {QStringLiteral("w"), globalRect.width()},
                       {QStringLiteral("h"), globalRect.height()}};
}

QRect globalRect(const QWidget *widget) {
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

// What a screen reader would be told of the windows on screen: the named windows,
// buttons, labels and menu items that are shown, with their texts and places on the
// page, and the message box that waits for an answer. Read only; the page's own tests
// find what to click and read the answers with it, as the canvas shows no text.
std::string shownWidgets() {
    QJsonArray shown;
    const auto add = [&shown](const QWidget *widget) {
        // A message box's buttons have no names; they are found inside their box.
        if (!widget->isVisible() ||
            (widget->objectName().isEmpty() && !qobject_cast<const QAbstractButton *>(widget)))
            return;
        QString text;
        if (const auto *box = qobject_cast<const QMessageBox *>(widget))
            text = box->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(widget))
            text = label->text();
        else if (widget->isWindow() || widget->inherits("QMdiSubWindow") ||
                 (widget->parentWidget() && widget->parentWidget()->inherits("QMdiSubWindow")))
            text = widget->windowTitle();
        else
            return;
        QJsonObject entry =
            describe(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()),
                     text, globalRect(widget));
        entry.insert(QStringLiteral("window"), widget->window()->objectName());
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            entry.insert(QStringLiteral("checked"), button->isChecked());
        shown.append(entry);
    };
    for (QWidget *window : QApplication::topLevelWidgets()) {
        add(window);
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // A box owned by the frame is a window of its own, listed as such.
            if (widget->window() == window)
                add(widget);
        }
        for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
            if (!bar->isVisible())
                continue;
            for (QAction *action : bar->actions()) {
                const QRect place = bar->actionGeometry(action);
                if (action->isVisible() && !place.isEmpty())
                    shown.append(describe(action->objectName(), QStringLiteral("QAction"),
                                          action->text(),
                                          {bar->mapToGlobal(place.topLeft()), place.size()}));
            }
        }
    }
    QJsonObject all{{QStringLiteral("widgets"), shown}};
    if (const QWidget *modal = QApplication::activeModalWidget())
        all.insert(QStringLiteral("modal"), modal->objectName());
    // Where the keyboard is: a message box's button has no name, so its box is given.
    if (const QWidget *focus = QApplication::focusWidget())
        all.insert(QStringLiteral("focus"), focus->objectName().isEmpty()
                                                ? focus->window()->objectName()
                                                : focus->objectName());
    return QJsonDocument(all).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

EMSCRIPTEN_BINDINGS(vexora_browser) {
    emscripten::function("vexoraShownWidgets", &shownWidgets);
}

void prepare() {
    // Nothing in the program takes typed text, and Qt's input element for it would take
    // the page's focus at every change of control, away from the screen reader's mirror
    // of that control: keys go to the window itself instead.
    if (qEnvironmentVariableIsEmpty("QT_IM_MODULE"))
        qputenv("QT_IM_MODULE", "none");
}

void start() {
    addFonts();
    QAccessible::installFactory(radioAccessible);
    // For the page, as the module object is not global.
    emscripten::val::global("globalThis")
        .set("vexoraShownWidgets", emscripten::val::module_property("vexoraShownWidgets"));
}

void watchForEnd(QWidget &frame) {
    frame.installEventFilter(new EndWatcher(&frame));
}

} // namespace browser
