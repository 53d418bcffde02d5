#pragma once

// Measuring helpers shared by the program's benchmark and the floor, so that both
// sides are measured the same way. Each prints "key value" lines for bench_driver.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace bench {

// Peak resident set size of this process (VmHWM), in KiB; -1 when unknown.
inline long peakRssKib() {
    std::FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kib = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kib;
}

struct CpuUse {
    long long micros = 0;  // user plus system CPU time of every thread
    long long wakeups = 0; // context switches: each one is a thread that ran
};

inline CpuUse cpuUse() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto micros = [](const timeval &t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    return {micros(usage.ru_utime) + micros(usage.ru_stime), usage.ru_nvcsw + usage.ru_nivcsw};
}

inline long long nanos(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Wall-clock and CPU time of one sample. The CPU time (every thread of the process)
// leaves out the time other programs had the processor, so it is steadier on a busy
// machine; the wall-clock time is what the user waits.
class SampleClock {
public:
    SampleClock()
        : wall_(nanos(CLOCK_MONOTONIC))
        , cpu_(nanos(CLOCK_PROCESS_CPUTIME_ID)) {}
    void stop() {
        wall_ = nanos(CLOCK_MONOTONIC) - wall_;
        cpu_ = nanos(CLOCK_PROCESS_CPUTIME_ID) - cpu_;
    }
    void print(const char *kind) const { std::printf("sample %s %lld %lld\n", kind, wall_, cpu_); }
    long long wallNanos() const { return wall_; }

private:
    long long wall_;
    long long cpu_;
};

// Shows a top-level window maximized. Under Xvfb there is no window manager to honour
// the request, so the window is also given the screen's whole work area, as one would.
inline void showMaximized(QWidget *window) {
    window->showMaximized();
    window->setGeometry(window->screen()->availableGeometry());
}

// Counts the paint events a widget receives; optionally ends the event loop at the
// first one (the paint itself still completes: exit takes effect back in the loop).
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget *watched, bool exitAtFirstPaint = false)
        : exitAtFirstPaint_(exitAtFirstPaint) {
        watched->installEventFilter(this);
    }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            ++paints_;
            if (exitAtFirstPaint_ && paints_ == 1)
                QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool exitAtFirstPaint_ = false;
    int paints_ = 0;
};

// Runs the event loop until `watcher` has seen a paint; false after ten seconds.
inline bool waitForPaint(const PaintWatcher &watcher) {
    QElapsedTimer clock;
    clock.start();
    while (watcher.paints() == 0 && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return watcher.paints() > 0;
}

// Lets queued work (deferred deletes, layout, repaints) finish, sleeping meanwhile.
inline void settle(int millis = 300) {
    QEventLoop loop;
    QTimer::singleShot(millis, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU time and wake-ups while the event loop sits idle for `seconds`. The one timer
// that ends the wait costs a single wake-up of its own.
inline CpuUse idleCpu(int seconds) {
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    const CpuUse before = cpuUse();
    loop.exec();
    const CpuUse after = cpuUse();
    return {after.micros - before.micros, after.wakeups - before.wakeups};
}

// Prints "<state>_us" and "<state>_wakeups" for an idle wait.
inline void printIdle(const char *state, int seconds) {
    const CpuUse used = idleCpu(seconds);
    std::printf("%s_us %lld\n%s_wakeups %lld\n", state, used.micros, state, used.wakeups);
}

// The repaint that follows a click: the widget layer posts an update request to
// the top-level window and paints the dirty region when it is delivered.
inline void deliverRepaint() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

inline void print(const char *key, long long value) {
    std::printf("%s %lld\n", key, value);
}

} // namespace bench
