#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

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

// Why a list or picture file could not be used; shown to the user as it is.
struct FileProblem {
    QString file;    // full path of the file concerned
    QString problem; // one plain sentence, e.g. "it holds only 9 names; 10 are needed"
};

// State shared by the three exercise windows, made once per run and handed to them.
// Members are public on purpose: the exercises read and write them directly.
class Module1 {
public:
    explicit Module1(std::unique_ptr<RandomSource> random = makeClockRandomSource());

    std::array<QString, 53> CountryNames{};
    std::int16_t AlphaIndex = 0;
    std::int16_t RandomIndex = 0;
    std::int16_t FlagPick = 0;
    std::int16_t NamePick = 0;
    std::array<std::int16_t, 5> FourOrder{};
    std::array<std::int16_t, 14> TenOrder{};

    // Folder holding the program and its data files. Defaults to the folder of the
    // running executable; tests point it at a fixture folder.
    QString programFolder;

    // Reads the first ten items of northamerica.txt into CountryNames(0..9).
    // On any problem nothing in CountryNames changes and the problem is returned.
    std::optional<FileProblem> ReadCountryList();

    void ShuffleTen();  // new permutation of 0..9 in TenOrder(0..9); no reseed
    void ShuffleFour(); // reseed, then new permutation of 0..3 in FourOrder(0..3)
    void Randomize();   // reseed the generator from the clock

    RandomSource &random() { return *random_; }

private:
    std::unique_ptr<RandomSource> random_;
};

// Picture paths of a country name under the program folder.
QString LargeFlagPath(const QString &programFolder, const QString &name); // Flags2/<name>2.bmp
QString SmallFlagPath(const QString &programFolder, const QString &name); // Flags6/<name>.bmp

// Parses list-file bytes into exactly ten names, or says what is wrong with them.
// Split out of ReadCountryList so the fuzzer and the tests can feed it bytes directly.
struct CountryListResult {
    std::array<QString, 10> names{};
    QString problem; // empty when the names are good
};
CountryListResult ParseCountryList(const QByteArray &bytes);

inline constexpr const char *kCountryListFile = "northamerica.txt";

// Ten names fit in far less; a longer file is not read past this many bytes.
inline constexpr qsizetype kCountryListMaxBytes = 64 * 1024;
