#pragma once

#include <array>

// The rules by which the exercises choose what to show, apart from any window, so
// that they can be checked on their own.

// Learn 2's Next: what the page for a counter value holds.
struct Learn2Page {
    // Positions in the order in use (the list itself, or through TenOrder), slot by slot.
    std::array<int, 4> positions{};
    // What the counter holds once the page is shown; at the end it stays as it was.
    int nextCounter = 0;
    // The run is over: only the end message shows.
    bool end = true;

    bool isEnd() const { return end; }
};

// A counter below 7 gives a full page of the next four positions; 7 or 8 the short last
// page, filled up with two positions seen earlier in the run; 9 or more the end. A
// counter below 0 (Learn 1 and Self Test leave -1 behind) counts as 0, nothing placed yet,
// so the next counter then starts from 0 too.
Learn2Page Learn2PageFor(int counter, bool random);

// Self Test's Next: the positions, in the order in use, of the three wrong answers to
// the question at `position`.
std::array<int, 3> SelfTestWrongPositions(int position, bool random);
