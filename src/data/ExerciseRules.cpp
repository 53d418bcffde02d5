#include "data/ExerciseRules.h"

#include <algorithm>

namespace {

constexpr int kLastPage = 7; // from here the short last page
constexpr int kEnd = 9;      // from here only the end message

} // namespace

Learn2Page Learn2PageFor(int counter, bool random) {
    const int p = std::max(counter, 0);
    if (p < kLastPage)
        return {.positions = {p, p + 1, p + 2, p + 3}, .nextCounter = p + 4, .end = false};
    if (p < kEnd)
        return {.positions = random ? std::array<int, 4>{p, p + 1, 1, 2}
                                    : std::array<int, 4>{p, p + 1, p - 4, p - 3},
                .nextCounter = p + 2,
                .end = false};
    return {.nextCounter = counter};
}

std::array<int, 3> SelfTestWrongPositions(int position, bool random) {
    // Near the end of the list the wrong answers wrap back to an earlier stretch. In list
    // order position 6 keeps its own start, so its wrong answers (7, 8, 9) never repeat
    // the correct entry 6, as the start of positions 7 to 9 would.
    const int start = random ? (position <= 5 ? position : 1) : (position <= 6 ? position : 3);
    return {start + 1, start + 2, start + 3};
}
