#include "data/Module1.h"

#include <QCoreApplication>
#include <QTime>

#include <algorithm>
#include <random>
#include <span>

namespace {

class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource() { reseedFromClock(); }

    // The top 24 bits of one 32-bit draw, scaled: every float step in [0, 1) is
    // equally likely and 1 itself cannot come out, whatever the rounding.
    float draw() override { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }

    void reseedFromClock() override {
        engine_.seed(
            static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay()));
    }

private:
    std::mt19937 engine_;
};

// A place among n: the whole part of n * f, kept inside 0..n-1 even for a source
// that strays out of [0, 1).
std::int16_t drawPlace(RandomSource &random, int n) {
    const double x = n * static_cast<double>(random.draw());
    const int place = x >= n ? n - 1 : x > 0 ? static_cast<int>(x) : 0; // NaN gives 0
    return static_cast<std::int16_t>(place);
}

// Fills order(0..n-1) with a permutation of 0..n-1 by drawing places until every
// slot is taken, dropping repeats; the rest of the array is left alone.
void shuffleInto(RandomSource &random, std::span<std::int16_t> order, int n) {
    constexpr std::int16_t kFree = -1;
    std::fill_n(order.begin(), n, kFree);
    order[0] = drawPlace(random, n);
    while (order[n - 1] == kFree) {
        const std::int16_t r = drawPlace(random, n);
        for (int i = 0; i < n; ++i) {
            if (order[i] == r)
                break;
            if (order[i] == kFree) {
                order[i] = r;
                break;
            }
        }
    }
}

} // namespace

std::unique_ptr<RandomSource> makeClockRandomSource() {
    return std::make_unique<ClockRandomSource>();
}

Module1::Module1(std::unique_ptr<RandomSource> random)
    : random_(random ? std::move(random) : makeClockRandomSource()) {
    if (QCoreApplication::instance())
        programFolder = QCoreApplication::applicationDirPath();
}

void Module1::ShuffleTen() {
    shuffleInto(*random_, TenOrder, 10);
}

void Module1::ShuffleFour() {
    random_->reseedFromClock();
    shuffleInto(*random_, FourOrder, 4);
}

void Module1::Randomize() {
    random_->reseedFromClock();
}

QString LargeFlagPath(const QString &programFolder, const QString &name) {
    return programFolder + QStringLiteral("/Flags2/") + name + QStringLiteral("2.bmp");
}

QString SmallFlagPath(const QString &programFolder, const QString &name) {
    return programFolder + QStringLiteral("/Flags6/") + name + QStringLiteral(".bmp");
}
