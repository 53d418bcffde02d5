// A seeded random walk of user actions over the real frame and all its windows: menu
// items, every visible and enabled button and option of the active window, closing and
// switching windows, Enter and Esc in About, the frame's Exit. After every step the
// shared state, the set of open windows and the menu bar must still make sense.
//
// CI walks kDefaultSteps steps. A long run by hand, or a replay of a failure:
//   VEXORA_SOAK_STEPS=200000 VEXORA_SOAK_SEED=7 ./tst_soak
// The seed also drives the program's own generator, so a replay takes the same path.
// VEXORA_SOAK_TRACE=1 prints every step and the messages it answered.
#include "app/MDIForm1.h"
#include "testsupport.h"
#include "texts.h"
#include "ui/ChildWindow.h"
#include "ui/WindowNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr qint64 kDefaultSteps = 10000;
constexpr quint32 kDefaultSeed = 1;

using testsupport::kNames;

const QStringList kFrameMenu{QStringLiteral("mnuHelp1"),  QStringLiteral("mnuField1"),
                             QStringLiteral("mnufield2"), QStringLiteral("xself"),
                             QStringLiteral("mnuAbout"),  QStringLiteral("mnuExit")};

// The one item each window with a menu of its own puts in the menu bar.
const QHash<QString, QString> kChildMenu{{ui::window::Form1, QStringLiteral("xform1")},
                                         {ui::window::Form2, QStringLiteral("xForm2")},
                                         {ui::window::Form3, QStringLiteral("xform3")},
                                         {ui::window::frmHelp1, QStringLiteral("mnuExit")}};

// Every message the program may show while its installation is intact. Anything else,
// a file problem above all, is a fault.
const QSet<QString> kKnownMessages{
    testsupport::text::kClickNext,      testsupport::text::kEndAlphabetic,
    testsupport::text::kEndRandom,      testsupport::text::kCorect,
    testsupport::text::kCorrect,        testsupport::text::kTryAgain,
    testsupport::text::kSelfTestPrompt, testsupport::text::kUnavailable,
};

// The offscreen platform says this each time a sub-window is shown; over a long walk it
// would crowd QtTest's log past its limit and hide the summary and any failure.
QtMessageHandler nextHandler = nullptr;
void dropSizeHintNotes(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (text == u"This plugin does not support propagateSizeHints()")
        return;
    nextHandler(type, context, text);
}

qint64 envNumber(const char *name, qint64 fallback) {
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

// The program's generator, driven by the walk's seed instead of the clock, so that a
// replay shuffles exactly as the failing run did.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(QRandomGenerator *walk)
        : walk_(walk)
        , engine_(walk->generate()) {}
    float draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    void reseedFromClock() override { engine_.seed(walk_->generate()); }

private:
    QRandomGenerator *walk_;
    std::mt19937 engine_;
};

// Positions 0..n-1 a permutation of 0..n-1 (or, before the first shuffle, all zero),
// the rest zero. `shuffled` remembers that a permutation has been seen: from then on
// the order may never fall back to all zero.
template <std::size_t N>
QString orderProblem(const char *name, const std::array<std::int16_t, N> &order, int n,
                     bool &shuffled) {
    QString text;
    for (std::int16_t v : order)
        text += QString::number(v) + u' ';
    if (std::any_of(order.begin() + n, order.end(), [](auto v) { return v != 0; }))
        return QStringLiteral("%1 beyond position %2 is not zero: %3")
            .arg(QLatin1StringView(name))
            .arg(n - 1)
            .arg(text);
    const bool allZero =
        std::all_of(order.begin(), order.begin() + n, [](auto v) { return v == 0; });
    if (allZero && !shuffled)
        return {};
    std::array<std::int16_t, N> sorted = order;
    std::sort(sorted.begin(), sorted.begin() + n);
    for (int i = 0; i < n; ++i)
        if (sorted[i] != i)
            return QStringLiteral("%1 is not a permutation of 0..%2: %3")
                .arg(QLatin1StringView(name))
                .arg(n - 1)
                .arg(text);
    shuffled = true;
    return {};
}

// One possible user action, with what to call it in a failure message.
struct Action {
    QString what;
    int weight = 10;
    std::function<void()> run;
};

class Walk {
public:
    explicit Walk(quint32 seed)
        : rng_(seed) {
        if (!data_->isValid())
            qFatal("no temporary folder for the fixture");
        newFrame();
    }

    // Takes one step; gives the action taken.
    QString step() {
        const QList<Action> actions = possibleActions();
        int total = 0;
        for (const Action &a : actions)
            total += a.weight;
        int pick = int(rng_.bounded(total));
        const Action *chosen = &actions.first();
        for (const Action &a : actions) {
            if (pick < a.weight) {
                chosen = &a;
                break;
            }
            pick -= a.weight;
        }
        messages_ = testsupport::answerMessageBoxes(chosen->run);
        boxes_ += messages_.size();
        // Sub-windows closed by their close button are deleted once control returns
        // to the event loop; let that happen before looking.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return chosen->what;
    }

    // Everything that must hold between steps; an empty string when it does.
    QString problem() {
        if (ended_) {
            ended_ = false;
            return afterExitProblem();
        }
        if (messages_.size() > 1)
            return QStringLiteral("one action showed %1 messages: %2")
                .arg(messages_.size())
                .arg(messages_.join(QStringLiteral(" | ")));
        for (const QString &text : messages_)
            if (!kKnownMessages.contains(text))
                return QStringLiteral("unexpected message: \"%1\"").arg(text);
        if (!frame_->isVisible())
            return QStringLiteral("the frame is gone");
        if (QString p = stateProblem(); !p.isEmpty())
            return p;
        if (QString p = windowProblem(); !p.isEmpty())
            return p;
        return menuProblem();
    }

    // The step's messages and the counters after it, for a trace.
    QString traceLine() const {
        const Module1 &m = frame_->module();
        return QStringLiteral("[Alpha %1 Random %2 Flag %3 Name %4] %5")
            .arg(m.AlphaIndex)
            .arg(m.RandomIndex)
            .arg(m.FlagPick)
            .arg(m.NamePick)
            .arg(messages_.join(u'|').replace(u'\r', u' ').replace(u'\n', u' '));
    }
    int frames() const { return frames_; }
    qint64 boxes() const { return boxes_; }

private:
    void newFrame() {
        frame_.reset(); // the old frame's module goes with it
        tenShuffled_ = fourShuffled_ = false;
        frame_ = std::make_unique<MDIForm1>(
            std::make_unique<Module1>(data_->path(), std::make_unique<SeededRandom>(&rng_)));
        frame_->show();
        ++frames_;
    }

    QMdiSubWindow *current() const { return frame_->area()->currentSubWindow(); }

    QList<Action> possibleActions() {
        QList<Action> actions;
        for (QAction *item : frame_->menuBar()->actions()) {
            const bool framesExit =
                item->objectName() == QStringLiteral("mnuExit") && item->parent() == frame_.get();
            if (framesExit) {
                // Ends the program: rarer, so that walks reach deep into the windows.
                actions.append({QStringLiteral("menu Exit of the frame"), 1, [this, item] {
                                    item->trigger();
                                    ended_ = true;
                                }});
                continue;
            }
            actions.append({QStringLiteral("menu %1").arg(item->objectName()), 10,
                            [item] { item->trigger(); }});
        }

        QWidget *child = current() ? current()->widget() : nullptr;
        if (child) {
            for (QAbstractButton *button : child->findChildren<QAbstractButton *>()) {
                if (!button->isVisible() || !button->isEnabled())
                    continue;
                // An option answers on its indicator; a button anywhere.
                const QPoint at = qobject_cast<QRadioButton *>(button)
                                      ? QPoint(6, button->height() / 2)
                                      : button->rect().center();
                // Next moves a series on and Start takes it back to the beginning; Next
                // comes up most, so that walks reach the ends of the series.
                const int weight = qobject_cast<QRadioButton *>(button)       ? 10
                                   : button->text() == QStringLiteral("Next") ? 40
                                                                              : 15;
                actions.append(
                    {QStringLiteral("click %1/%2").arg(child->objectName(), button->objectName()),
                     weight, [button, at] { QTest::mouseClick(button, Qt::LeftButton, {}, at); }});
            }
            if (child->objectName() == ui::window::frmAbout) {
                for (const auto &[key, name] :
                     {std::pair{Qt::Key_Return, "Enter"}, std::pair{Qt::Key_Escape, "Esc"}}) {
                    actions.append(
                        {QStringLiteral("key %1 in frmAbout").arg(QLatin1StringView(name)), 10,
                         [child, key = key] {
                             QWidget *focus = child->focusWidget();
                             QTest::keyClick(focus ? focus : child, key);
                         }});
                }
            }
        }

        for (QMdiSubWindow *sub : frame_->area()->subWindowList()) {
            const QString name = sub->widget() ? sub->widget()->objectName() : QStringLiteral("?");
            // Windows without a close button refuse this, as they refuse Ctrl+F4.
            actions.append({QStringLiteral("close %1").arg(name), 4, [sub] { sub->close(); }});
            if (sub != current())
                actions.append({QStringLiteral("activate %1").arg(name), 4,
                                [this, sub] { frame_->area()->setActiveSubWindow(sub); }});
        }
        return actions;
    }

    // The frame's Exit closes every window at once; the walk then starts a new run.
    QString afterExitProblem() {
        QString p;
        if (!messages_.isEmpty())
            p = QStringLiteral("Exit asked something: %1").arg(messages_.join(u'|'));
        else if (frame_->isVisible())
            p = QStringLiteral("the frame is still shown after Exit");
        else if (!frame_->area()->subWindowList().isEmpty())
            p = QStringLiteral("windows are left in the frame after Exit");
        else if (!frame_->findChildren<ui::ChildWindow *>().isEmpty())
            p = QStringLiteral("windows outlive Exit");
        newFrame();
        return p;
    }

    QString stateProblem() {
        const Module1 &m = frame_->module();
        for (const auto &[name, value] :
             {std::pair{"AlphaIndex", m.AlphaIndex}, std::pair{"RandomIndex", m.RandomIndex}})
            if (value < -1 || value > 10)
                return QStringLiteral("%1 is %2").arg(QLatin1StringView(name)).arg(value);
        for (const auto &[name, value] :
             {std::pair{"FlagPick", m.FlagPick}, std::pair{"NamePick", m.NamePick}})
            if (value < 0 || value > 5)
                return QStringLiteral("%1 is %2").arg(QLatin1StringView(name)).arg(value);
        if (QString p = orderProblem("TenOrder", m.TenOrder, 10, tenShuffled_); !p.isEmpty())
            return p;
        if (QString p = orderProblem("FourOrder", m.FourOrder, 4, fourShuffled_); !p.isEmpty())
            return p;
        const bool unread = std::all_of(m.CountryNames.begin(), m.CountryNames.begin() + 10,
                                        [](const QString &s) { return s.isEmpty(); });
        for (int i = 0; i < int(m.CountryNames.size()); ++i) {
            const QString wanted = i < 10 && !unread ? kNames[i] : QString();
            if (m.CountryNames[i] != wanted)
                return QStringLiteral("CountryNames(%1) is \"%2\"").arg(i).arg(m.CountryNames[i]);
        }
        return {};
    }

    QString windowProblem() {
        const QStringList loaded = frame_->windows().loadedNames();
        QStringList inArea;
        for (QMdiSubWindow *sub : frame_->area()->subWindowList()) {
            if (!sub->widget())
                return QStringLiteral("an empty sub-window is left in the frame");
            if (!sub->isVisible())
                return QStringLiteral("%1 lingers hidden in the frame")
                    .arg(sub->widget()->objectName());
            inArea.append(sub->widget()->objectName());
        }
        inArea.sort();
        if (QSet<QString>(loaded.begin(), loaded.end()).size() != loaded.size())
            return QStringLiteral("a window is loaded twice: %1").arg(loaded.join(u','));
        if (inArea != loaded)
            return QStringLiteral("loaded %1 but the frame holds %2")
                .arg(loaded.join(u','), inArea.join(u','));
        if (!inArea.isEmpty() && !current())
            return QStringLiteral("windows are open but none is active: %1").arg(inArea.join(u','));
        // About stands in for the welcome window while it is open.
        if (loaded.contains(ui::window::frmAbout) && loaded.contains(ui::window::frmWelcome))
            return QStringLiteral("About and Welcome are open together");
        return {};
    }

    QString menuProblem() {
        const QList<QAction *> bar = frame_->menuBar()->actions();
        QStringList names;
        for (QAction *a : bar)
            names.append(a->objectName());
        QWidget *child = current() ? current()->widget() : nullptr;
        const QString active = child ? child->objectName() : QStringLiteral("no window");
        if (child && kChildMenu.contains(active)) {
            const bool ok = bar.size() == 1 && bar[0]->objectName() == kChildMenu[active] &&
                            bar[0]->text() == testsupport::text::kExit && bar[0]->parent() == child;
            if (!ok)
                return QStringLiteral("%1 is active but the menu bar holds %2")
                    .arg(active, names.join(u','));
            return {};
        }
        const bool frames = std::all_of(bar.begin(), bar.end(),
                                        [this](QAction *a) { return a->parent() == frame_.get(); });
        if (names != kFrameMenu || !frames)
            return QStringLiteral("%1 is active but the menu bar holds %2")
                .arg(active, names.join(u','));
        return {};
    }

    QRandomGenerator rng_;
    std::unique_ptr<QTemporaryDir> data_ = testsupport::copyOfData();
    std::unique_ptr<MDIForm1> frame_;
    QStringList messages_;
    bool ended_ = false;
    bool tenShuffled_ = false;
    bool fourShuffled_ = false;
    int frames_ = 0;
    qint64 boxes_ = 0;
};

} // namespace

class tst_soak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        nextHandler = qInstallMessageHandler(dropSizeHintNotes);
        testsupport::hideSystemInformationTools();
    }
    void randomWalk();
};

void tst_soak::randomWalk() {
    const qint64 steps = envNumber("VEXORA_SOAK_STEPS", kDefaultSteps);
    const auto seed = static_cast<quint32>(envNumber("VEXORA_SOAK_SEED", kDefaultSeed));
    const bool trace = envNumber("VEXORA_SOAK_TRACE", 0) != 0;
    Walk walk(seed);
    if (const QString p = walk.problem(); !p.isEmpty())
        QFAIL(qPrintable(QStringLiteral("seed %1, before the first step: %2").arg(seed).arg(p)));
    for (qint64 n = 1; n <= steps; ++n) {
        const QString action = walk.step();
        if (trace)
            std::printf("step %lld: %s %s\n", n, qPrintable(action), qPrintable(walk.traceLine()));
        if (const QString p = walk.problem(); !p.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 (%3): %4\nreplay with "
                                            "VEXORA_SOAK_SEED=%1 VEXORA_SOAK_STEPS=%2")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(action, p)));
    }
    qInfo("seed %u: %lld steps, %d runs of the program, %lld message boxes answered", seed, steps,
          walk.frames(), walk.boxes());
}

// QTEST_MAIN, except that a long walk by hand may outlast QtTest's five minutes per test
// function; CI's walk keeps that limit.
int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsSet("VEXORA_SOAK_STEPS") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_soak test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soak.moc"
