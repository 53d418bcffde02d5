#pragma once

#include "data/Module1.h"
#include "testnames.h"
#include "uiprobes.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace testsupport {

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

// Writes a fixture program folder: the list of kNames and one flag picture per name,
// `baseWidth + entry` pixels wide, so a test can tell which entry a picture shows.
enum class FlagSet { Large, Small };
void writeFlag(const QString &folder, FlagSet set, int entry, int baseWidth, int height);
void writeFixture(const QString &folder, FlagSet set, int baseWidth, int height);

// What a window shows, one line a named control: whether it is shown, its caption or
// picture, whether it is selected, its tag and what it tells a screen reader. Two equal
// lists are windows the user cannot tell apart.
QStringList windowState(QWidget *window);

// A generator that draws the same in every test run: each reseed moves it on to the
// next of a fixed series of seeds, so two runs of the same clicks shuffle alike.
std::unique_ptr<RandomSource> makeReplayableRandom();

// A generator, the real one unless another is given, with every use written down:
// 'R' a reseed, 'd' a draw.
class RecordingRandom : public RandomSource {
public:
    explicit RecordingRandom(QString *log, std::unique_ptr<RandomSource> real = nullptr);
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
