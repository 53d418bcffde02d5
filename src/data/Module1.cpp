#include "data/Module1.h"

#include "data/CountryList.h"

#include <algorithm>
#include <span>

namespace {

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

Module1::Module1(QString programFolder, std::unique_ptr<RandomSource> random)
    : programFolder_(std::move(programFolder))
    , random_(random ? std::move(random) : makeClockRandomSource()) {}

std::optional<FileProblem> Module1::ReadCountryList() {
    auto read = ReadCountryListFile(programFolder_);
    if (auto *problem = std::get_if<FileProblem>(&read))
        return std::move(*problem);
    auto &names = std::get<CountryNameList>(read);
    std::move(names.begin(), names.end(), CountryNames.begin());
    return std::nullopt;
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
