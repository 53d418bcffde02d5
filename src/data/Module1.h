#pragma once

#include "data/FileProblem.h"
#include "data/RandomSource.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

// State shared by the three exercise windows, made once per run and handed to them.
// Members are public on purpose: the exercises read and write them directly.
class Module1 {
public:
    // `programFolder` holds the data files: the executable's folder in the program, a
    // fixture folder in the tests. Without a random source of the caller's, the
    // clock-seeded one is used.
    explicit Module1(QString programFolder, std::unique_ptr<RandomSource> random = nullptr);

    std::array<QString, 53> CountryNames{};
    std::int16_t AlphaIndex = 0;
    std::int16_t RandomIndex = 0;
    std::int16_t FlagPick = 0;
    std::int16_t NamePick = 0;
    std::array<std::int16_t, 5> FourOrder{};
    std::array<std::int16_t, 14> TenOrder{};

    const QString &programFolder() const { return programFolder_; }

    // Reads the first ten items of northamerica.txt into CountryNames(0..9).
    // On any problem nothing in CountryNames changes and the problem is returned.
    std::optional<FileProblem> ReadCountryList();

    void ShuffleTen();  // new permutation of 0..9 in TenOrder(0..9); no reseed
    void ShuffleFour(); // reseed, then new permutation of 0..3 in FourOrder(0..3)
    void Randomize();   // reseed the generator from the clock

private:
    QString programFolder_;
    std::unique_ptr<RandomSource> random_;
};
