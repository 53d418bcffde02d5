// Linux and other systems with Qt's TextToSpeech: the system's speech service (on Linux,
// speech-dispatcher through Qt's speechd plugin).
#include "platform/Speech.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QList>
#include <QLocale>
#include <QTextToSpeech>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace platform {

namespace {

// The voice for `language`: the region's own where the engine has one (North America's
// Spanish and French), else any of the language's, else the language alone, for the
// engine to do what it can with.
QLocale voiceLocale(const QList<QLocale> &available, const QString &language) {
    const QLocale::Language wanted = QLocale(language).language();
    QList<QLocale::Territory> regions;
    switch (wanted) {
    case QLocale::Spanish:
        regions = {QLocale::Mexico,    QLocale::Guatemala, QLocale::Honduras, QLocale::ElSalvador,
                   QLocale::Nicaragua, QLocale::CostaRica, QLocale::Panama};
        break;
    case QLocale::French:
        regions = {QLocale::Canada};
        break;
    case QLocale::English:
        regions = {QLocale::UnitedStates, QLocale::Canada};
        break;
    default:
        break;
    }
    for (const QLocale::Territory region : regions)
        for (const QLocale &locale : available)
            if (locale.language() == wanted && locale.territory() == region)
                return locale;
    for (const QLocale &locale : available)
        if (locale.language() == wanted)
            return locale;
    return QLocale(language);
}

// Watches a window for its first paint, then runs `start` once, after the paint.
class FirstPaint final : public QObject {
public:
    FirstPaint(QWindow *window, std::function<void()> start)
        : QObject(window)
        , start_(std::move(start)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            // The window paints while this event goes on to it; the start comes after.
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                start_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> start_;
};

class QtSpeech final : public Speech {
public:
    void startAfterFirstPaint(QWidget &window) override {
        QWindow *handle = window.windowHandle();
        if (!handle || handle->isExposed()) {
            QTimer::singleShot(0, &context_, [this] { start(); });
            return;
        }
        new FirstPaint(handle, [this] { start(); });
    }

    void say(const QString &text, const QString &language) override {
        start();
        if (!engine_)
            return;
        const quint64 request = ++requests_;
        // A screen reader says the names itself; Vexora does not speak over it. The
        // accessibility bus tells whether one runs (AT-SPI's ScreenReaderEnabled), asked
        // afresh each time without waiting for the answer.
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            speak(request, text, language, QAccessible::isActive());
            return;
        }
        QDBusMessage ask = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        ask << QStringLiteral("org.a11y.Status") << QStringLiteral("ScreenReaderEnabled");
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(ask, kBusWait), &context_);
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context_,
                         [this, watcher, request, text, language] {
                             const QDBusPendingReply<QDBusVariant> reply = *watcher;
                             // No accessibility bus: no screen reader on it.
                             const bool reader =
                                 !reply.isError() && reply.value().variant().toBool();
                             speak(request, text, language, reader);
                             watcher->deleteLater();
                         });
    }

private:
    static constexpr int kBusWait = 5000; // ms; a bus that does not answer counts as none

    void start() {
        if (started_)
            return;
        started_ = true;
        const QStringList engines = QTextToSpeech::availableEngines();
        if (engines.isEmpty()) {
            quiet(QStringLiteral("Qt finds no speech engine (Debian: qt6-speech-speechd-plugin)"));
            return;
        }
        const QString speechd = QStringLiteral("speechd");
        engine_ =
            new QTextToSpeech(engines.contains(speechd) ? speechd : engines.first(), &context_);
        if (engine_->state() == QTextToSpeech::Error) {
            failed();
            return;
        }
        QObject::connect(engine_, &QTextToSpeech::stateChanged, &context_,
                         [this](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Error && engine_)
                                 failed();
                         });
    }

    void speak(quint64 request, const QString &text, const QString &language, bool reader) {
        // Only the newest name is said: one asked for before it is already out of date.
        if (!engine_ || request != requests_)
            return;
        if (reader) {
            if (!toldReader_)
                std::fputs("vexora: a screen reader is running, so spoken names keep quiet\n",
                           stderr);
            toldReader_ = true;
            return;
        }
        if (language != language_) {
            language_ = language;
            const QLocale locale = voiceLocale(engine_->availableLocales(), language);
            if (locale.language() != engine_->locale().language() ||
                locale.territory() != engine_->locale().territory())
                engine_->setLocale(locale);
        }
        // Whatever is still being said, or waiting to be, gives way: the engine's own
        // state may lag behind the speech server's.
        engine_->stop();
        engine_->say(text);
    }

    void failed() {
        const QString why = engine_->errorString();
        quiet(why.isEmpty() ? QStringLiteral("the speech engine did not start") : why);
        engine_->deleteLater();
        engine_ = nullptr;
    }

    static void quiet(const QString &why) {
        std::fprintf(stderr, "vexora: spoken names stay silent: %s\n", qUtf8Printable(why));
    }

    QObject context_; // owns the engine and the bus questions; ends their callbacks
    QTextToSpeech *engine_ = nullptr;
    bool started_ = false;
    bool toldReader_ = false;
    quint64 requests_ = 0;
    QString language_;
};

} // namespace

std::unique_ptr<Speech> makeSystemSpeech() {
    return std::make_unique<QtSpeech>();
}

} // namespace platform
