#pragma once

#include <memory>

// Source of uniform fractions in [0, 1). The program uses one for the whole run;
// tests hand in a scripted one so that shuffles can be checked draw by draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float draw() = 0;           // 0 <= f < 1
    virtual void reseedFromClock() = 0; // new sequence from the time of day
};

// The real generator: a 32-bit Mersenne Twister seeded from the clock.
std::unique_ptr<RandomSource> makeClockRandomSource();
