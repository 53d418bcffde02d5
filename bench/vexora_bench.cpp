// Vexora's side of the benchmarks: the real frame and windows from vexora_lib,
// driven the way a user would, measured the way the floor is.
//
//   bench_vexora startup                        exits at the welcome window's first paint
//   bench_vexora clicks <data folder> <samples> times Next in the three exercises
//   bench_vexora memory <data folder>           peak RSS at first paint, after every window
//   bench_vexora idle <data folder>             CPU used while idle, before and after
//   bench_vexora refit <data folder> <samples>  Learn 1 refitted as a netbook turns, and
//                                               resized where it has room
#include "app/MDIForm1.h"
#include "benchsupport.h"
#include "data/Module1.h"
#include "ui/ChildWindow.h"
#include "ui/LayoutFit.h"
#include "ui/WindowManager.h"
#include "ui/WindowNames.h"
#include "version.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

void open(MDIForm1 &frame, const char *menuItem) {
    auto *item = frame.findChild<QAction *>(QString::fromLatin1(menuItem));
    if (!item)
        qFatal("no menu item %s", menuItem);
    item->trigger();
    bench::settle(200);
}

// Every window the frame's menu opens, in menu order.
void openEverything(MDIForm1 &frame) {
    for (const char *item : {"mnuHelp1", "mnuField1", "mnufield2", "xself", "mnuAbout"})
        open(frame, item);
}

struct Exercise {
    const char *kind;
    const char *menuItem;
    const char *window;
    const char *picture; // the image box whose repaint shows the new flag
    int nextsPerSeries;
    // Puts the counters where Start would, without Start's message box.
    std::function<void(Module1 &)> restart;
};

// Times Next (handler and repaint) over whole series, restarting between them.
// Returns false when a Next did not repaint its picture or left a window open.
bool timeNext(MDIForm1 &frame, const Exercise &exercise, int samples) {
    open(frame, exercise.menuItem);
    ui::ChildWindow *window = frame.windows().find(QString::fromLatin1(exercise.window));
    if (!window)
        return false;
    auto *next = window->findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *picture = window->findChild<QWidget *>(QString::fromLatin1(exercise.picture));
    if (!next || !picture)
        return false;
    bench::PaintWatcher painted(picture);

    Module1 &module = frame.module();
    const int warmUp = exercise.nextsPerSeries;
    for (int n = 0; n < warmUp + samples; ++n) {
        if (n % exercise.nextsPerSeries == 0)
            exercise.restart(module);
        const int paintsBefore = painted.paints();
        bench::SampleClock clock;
        next->click();
        bench::deliverRepaint();
        clock.stop();
        if (painted.paints() == paintsBefore || QApplication::activeModalWidget())
            return false;
        if (n >= warmUp)
            clock.print(exercise.kind);
    }
    frame.windows().unload(QString::fromLatin1(exercise.window));
    bench::settle(100);
    return true;
}

// Counts the moves, resizes and font changes of a window's controls.
class ChangeCounter : public QObject {
public:
    explicit ChangeCounter(QWidget *window) {
        for (QWidget *control : window->findChildren<QWidget *>())
            control->installEventFilter(this);
    }
    long long changes = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        const QEvent::Type type = event->type();
        changes += type == QEvent::Move || type == QEvent::Resize || type == QEvent::FontChange;
        return false;
    }
};

// Times a resize of the frame to each of `sizes` in turn, until the window has fitted
// itself and repainted; false when the factor is not what it should be.
bool timeResizes(MDIForm1 &frame, ui::ChildWindow &window, const QSize (&sizes)[2], bool fitted,
                 int samples, const char *kind, std::vector<long long> &walls) {
    bench::PaintWatcher painted(&window);
    for (int n = 0; n < samples; ++n) {
        bench::SampleClock clock;
        frame.resize(sizes[n % 2]);
        bench::deliverRepaint();
        clock.stop();
        if ((window.layoutFit().factor() < 1) != fitted)
            return false;
        clock.print(kind);
        walls.push_back(clock.wallNanos());
    }
    return painted.paints() > 0;
}

long long median(std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[]) {
    const char *mode = argc > 1 ? argv[1] : "startup";
    // As the program's own main does.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vexora"));
    QApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
    // The clicks read their flags from the folder given; start-up runs as the program does.
    const auto made =
        argc > 2
            ? std::make_unique<MDIForm1>(std::make_unique<Module1>(QString::fromLocal8Bit(argv[2])))
            : std::make_unique<MDIForm1>();
    MDIForm1 &frame = *made;
    bench::showMaximized(&frame);
    ui::ChildWindow *welcome = frame.windows().find(ui::window::frmWelcome);
    if (!welcome)
        return 2;

    if (std::strcmp(mode, "startup") == 0) {
        bench::PaintWatcher quitAtPaint(welcome, true);
        return QApplication::exec();
    }

    bench::PaintWatcher painted(welcome);
    if (argc < 3 || !bench::waitForPaint(painted))
        return 2;

    if (std::strcmp(mode, "clicks") == 0) {
        const int samples = argc > 3 ? std::atoi(argv[3]) : 100;
        const auto restartBoth = [](int at) {
            return
                [at](Module1 &m) { m.AlphaIndex = m.RandomIndex = static_cast<std::int16_t>(at); };
        };
        const Exercise exercises[] = {
            {"learn1", "mnuField1", "Form2", "Image2", 10, restartBoth(-1)},
            {"learn2", "mnufield2", "Form1", "Image1(0)", 3, restartBoth(0)},
            {"selftest", "xself", "Form3", "Image2", 10, restartBoth(-1)},
        };
        for (const Exercise &exercise : exercises)
            if (!timeNext(frame, exercise, samples)) {
                std::fprintf(stderr, "bench_vexora: %s Next did not run as expected\n",
                             exercise.kind);
                return 3;
            }
        return 0;
    }
    if (std::strcmp(mode, "refit") == 0) {
        // Learn 1, whose layout is the tallest, on a netbook's 1024 x 570 frame lying and
        // standing; then between two sizes with room to spare, where nothing may move.
        const int samples = argc > 3 ? std::atoi(argv[3]) : 100;
        open(frame, "mnuField1");
        ui::ChildWindow *learn1 = frame.windows().find(ui::window::Form2);
        if (!learn1)
            return 3;
        frame.showNormal();
        const QSize turning[2] = {{570, 1024}, {1024, 570}};
        const QSize roomy[2] = {{1500, 1000}, {1400, 950}};
        std::vector<long long> turned;
        std::vector<long long> resized;
        frame.resize(roomy[1]);
        bench::settle(100);
        ChangeCounter counter(learn1);
        if (!timeResizes(frame, *learn1, roomy, false, samples, "refit_room", resized))
            return 3;
        const long long changesWithRoom = counter.changes;
        if (!timeResizes(frame, *learn1, turning, true, samples, "refit_turn", turned))
            return 3;
        bench::print("refit_turn_median_us", median(turned) / 1000);
        bench::print("refit_turn_max_us", *std::max_element(turned.begin(), turned.end()) / 1000);
        bench::print("refit_room_median_us", median(resized) / 1000);
        bench::print("refit_room_control_changes", changesWithRoom);
        return 0;
    }
    if (std::strcmp(mode, "memory") == 0) {
        bench::settle();
        bench::print("rss_welcome_kib", bench::peakRssKib());
        openEverything(frame);
        bench::print("rss_all_kib", bench::peakRssKib());
        return 0;
    }
    if (std::strcmp(mode, "idle") == 0) {
        bench::settle(1000);
        bench::printIdle("idle_welcome", 5);
        openEverything(frame);
        bench::settle(1000);
        bench::printIdle("idle_all", 5);
        return 0;
    }
    return 2;
}
