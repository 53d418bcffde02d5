// The floor: the least a Qt Widgets program of Vexora's shape costs. A main window
// with six menu-bar items and a multiple-document area holding one maximized child
// with a 48 pt label and a 239 x 203 picture; and a bare "read a BMP into a label and
// repaint" loop. Nothing of Vexora is linked in.
//
//   bench_floor startup                        exits at the child's first paint
//   bench_floor clicks <data folder> <samples> times the load-and-repaint loop
//   bench_floor memory <data folder>           peak RSS at first paint, after the loop
//   bench_floor idle <data folder>             CPU used while idle, before and after
#include "benchsupport.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QImageReader>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>

#include <array>
#include <cstring>

namespace {

struct Floor {
    QMainWindow window;
    QWidget *child = nullptr;
    QLabel *large = nullptr;
    std::array<QLabel *, 4> small{};

    explicit Floor(bool withLoopLabels) {
        for (const char *caption : {"Help", "Learn 1", "Learn 2", "Self Test", "About", "Exit"})
            window.menuBar()->addAction(QString::fromLatin1(caption));
        auto *area = new QMdiArea(&window);
        window.setCentralWidget(area);

        child = new QWidget;
        auto *title = new QLabel(QStringLiteral("Vexora"), child);
        title->setFont(QFont(QStringLiteral("Times New Roman"), 48, QFont::Bold, true));
        title->setGeometry(96, 56, 769, 81);
        auto *picture = new QLabel(child);
        picture->setPixmap(QPixmap(QStringLiteral(":/floor/welcome.png")));
        picture->setGeometry(376, 176, 241, 201);
        if (withLoopLabels) {
            // Where the loop shows its pictures: one large, or four small in a column.
            large = new QLabel(child);
            large->setGeometry(304, 136, 225, 120);
            for (int i = 0; i < 4; ++i) {
                small[i] = new QLabel(child);
                small[i]->setGeometry(16, 48 + i * 160, 177, 105);
            }
        }
        area->addSubWindow(child)->showMaximized();
        // The restored size of Vexora's frame, which sets its own before it shows.
        window.resize(312, 213 + window.menuBar()->sizeHint().height());
        bench::showMaximized(&window);
    }
};

// The bare load: a BMP read from disk every time, no checks, no cache.
QPixmap load(const QString &path) {
    QImageReader reader(path, "bmp");
    return QPixmap::fromImage(reader.read());
}

QStringList pictures(const QString &folder) {
    const QDir dir(folder);
    QStringList paths;
    for (const QString &name : dir.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
        paths.append(dir.filePath(name));
    return paths;
}

// One large picture per sample, as a flash card or a question shows.
void largeSample(Floor &floor, const QStringList &paths, int n) {
    floor.large->setPixmap(load(paths[n % paths.size()]));
    bench::deliverRepaint();
}

// Four small pictures per sample, as a matching page shows.
void smallSample(Floor &floor, const QStringList &paths, int n) {
    for (int i = 0; i < 4; ++i)
        floor.small[i]->setPixmap(load(paths[(n * 4 + i) % paths.size()]));
    bench::deliverRepaint();
}

// Gives false when a sample did not repaint the picture it changed.
template <typename Sample>
bool timeSamples(const char *kind, QWidget *picture, int samples, Sample sample) {
    bench::PaintWatcher painted(picture);
    for (int n = 0; n < 10 + samples; ++n) { // ten to warm up: caches, the decoder's first use
        const int paintsBefore = painted.paints();
        bench::SampleClock clock;
        sample(n);
        clock.stop();
        if (painted.paints() == paintsBefore)
            return false;
        if (n >= 10)
            clock.print(kind);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    const char *mode = argc > 1 ? argv[1] : "startup";
    QApplication app(argc, argv);
    const bool startup = std::strcmp(mode, "startup") == 0;
    Floor floor(!startup);

    if (startup) {
        bench::PaintWatcher quitAtPaint(floor.child, true);
        return QApplication::exec();
    }

    bench::PaintWatcher painted(floor.child);
    if (argc < 3 || !bench::waitForPaint(painted))
        return 2;
    const QString data = QString::fromLocal8Bit(argv[2]);
    const QStringList large = pictures(data + QStringLiteral("/Flags2"));
    const QStringList small = pictures(data + QStringLiteral("/Flags6"));
    if (large.size() != 10 || small.size() != 10)
        return 3;
    const auto loadEverything = [&] {
        for (int n = 0; n < 10; ++n)
            largeSample(floor, large, n);
        for (int n = 0; n < 3; ++n)
            smallSample(floor, small, n);
        bench::settle();
    };

    if (std::strcmp(mode, "clicks") == 0) {
        const int samples = argc > 3 ? std::atoi(argv[3]) : 100;
        const bool repainted = timeSamples("large", floor.large, samples,
                                           [&](int n) { largeSample(floor, large, n); }) &&
                               timeSamples("small4", floor.small[0], samples,
                                           [&](int n) { smallSample(floor, small, n); });
        return repainted ? 0 : 3;
    }
    if (std::strcmp(mode, "memory") == 0) {
        bench::settle();
        bench::print("rss_welcome_kib", bench::peakRssKib());
        loadEverything();
        bench::print("rss_all_kib", bench::peakRssKib());
        return 0;
    }
    if (std::strcmp(mode, "idle") == 0) {
        bench::settle(1000);
        bench::printIdle("idle_welcome", 5);
        loadEverything();
        bench::settle(1000);
        bench::printIdle("idle_all", 5);
        return 0;
    }
    return 2;
}
