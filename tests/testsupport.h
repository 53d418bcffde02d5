#pragma once

#include "data/Module1.h"
#include "testnames.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

class QWidget;

namespace testsupport {

// Closes every message box that appears while `action` runs, pressing its OK button,
// and gives the texts in the order they appeared. `probe`, when given, runs while each
// box is up, to look at the windows behind it.
QStringList answerMessageBoxes(const std::function<void()> &action,
                               const std::function<void()> &probe = {});

// Like answerMessageBoxes, but also records the title, icon and buttons of each box.
struct SeenBox {
    QString title;
    QString text;
    int icon = -1;
    QStringList buttons;
};
QList<SeenBox> inspectMessageBoxes(const std::function<void()> &action,
                                   const std::function<void()> &probe = {});

// True when no top-level window is left on screen: a test's windows are all gone.
bool noWindowShown();

// Names of the labels and push buttons in `window` whose caption does not fit inside
// them: a label's cut off at the right or at the bottom, a button's wider than the
// room its style leaves for it.
QStringList clippedCaptions(QWidget *window);

// Points PATH at an empty folder for the rest of the test program: About's System Info
// then finds no program to start, as on a desktop without a system-information tool,
// whatever the machine running the tests has installed.
void hideSystemInformationTools();

// A copy of the real data files (country list and both flag folders) in a fresh
// temporary folder that a test may change freely.
std::unique_ptr<QTemporaryDir> copyOfData();

// Writes `bytes` to `path`, making folders as needed.
void writeFile(const QString &path, const QByteArray &bytes);

// Writes a fixture program folder: the list of kNames and one flag picture per name,
// `baseWidth + entry` pixels wide, so a test can tell which entry a picture shows.
enum class FlagSet { Large, Small };
void writeFlag(const QString &folder, FlagSet set, int entry, int baseWidth, int height);
void writeFixture(const QString &folder, FlagSet set, int baseWidth, int height);

// The real generator, with every use written down: 'R' a reseed, 'd' a draw.
class RecordingRandom : public RandomSource {
public:
    explicit RecordingRandom(QString *log);
    float draw() override;
    void reseedFromClock() override;

private:
    QString *log_;
    std::unique_ptr<RandomSource> real_;
};

// True when positions 0..n-1 hold 0..n-1 once each and every later position holds 0.
bool isPermutation(const auto &order, int n) {
    QList<int> values(order.begin(), order.begin() + n);
    std::sort(values.begin(), values.end());
    for (int i = 0; i < n; ++i)
        if (values[i] != i)
            return false;
    return std::all_of(order.begin() + n, order.end(), [](auto v) { return v == 0; });
}

} // namespace testsupport
