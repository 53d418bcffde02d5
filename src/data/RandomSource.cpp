#include "data/RandomSource.h"

#include <QTime>

#include <random>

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

} // namespace

std::unique_ptr<RandomSource> makeClockRandomSource() {
    return std::make_unique<ClockRandomSource>();
}
