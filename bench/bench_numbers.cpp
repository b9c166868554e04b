// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Speed of the number routines against the standard conversions they are
// built on: calc::TextToNumber against std::from_chars, and
// calc::FormatValue(value, 3) against std::to_chars (shortest form and fixed
// with 3 decimals).  Every benchmark converts one whole vector of inputs per
// iteration, the same vector for a routine and its standard counterpart.
// After the run the ratio routine time / standard time is printed for every
// pair, with the target: each ratio at most 2.0.
//
// Usage: bench_numbers [google benchmark flags]

#include "numberreading.h"
#include "numberwriting.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace {

constexpr double TargetRatio = 2.0;
// The fixed seed makes one build produce the same random inputs in each run, so the times of two
// runs can be compared.
constexpr unsigned Seed = 20240611;
constexpr std::size_t RandomCount = 1000;

// Texts as they are typed into the input boxes.
const std::vector<std::string> &TypicalTexts()
{
    static const std::vector<std::string> texts = {
        "1",   "2.5",    "1000",   "0.0047", "1e-6",  "47000",  "3.3E3",   "12.345678",
        "10",  "4.7",    "220",    "0.1",    "100e3", "2.2e-9", "68",      "0.33",
        "1.5", "330000", "5.6E-3", "0.001",  "15",    "820",    "3.14159", "9.99",
    };
    return texts;
}

// Returns count random digits. With nonZeroFirst the first one comes from 1 to 9, so a whole
// number never starts with a zero; fractions pass false, since 1.05 needs its leading zero.
std::string Digits(std::mt19937_64 &random, int count, bool nonZeroFirst)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> nonZero(1, 9);
    std::string s;
    for (int i = 0; i < count; ++i)
        s += static_cast<char>('0' + ((i == 0 && nonZeroFirst) ? nonZero(random) : digit(random)));
    return s;
}

// Decimal texts of the shapes people type: whole numbers, fractions with a
// few decimals, small values with leading zeros and exponent forms.
std::vector<std::string> RandomTexts()
{
    std::mt19937_64 random(Seed);
    std::uniform_int_distribution<int> shape(0, 4);
    std::uniform_int_distribution<int> length(1, 6);
    // Exponents from -12 to 9 keep the results far inside the range of double, so neither overflow
    // nor underflow is timed.
    std::uniform_int_distribution<int> exponent(-12, 9);
    std::uniform_int_distribution<int> coin(0, 1);
    std::vector<std::string> texts;
    texts.reserve(RandomCount);
    while (texts.size() < RandomCount) {
        std::string t;
        switch (shape(random)) {
        case 0: // 47000
            t = Digits(random, length(random), true);
            break;
        case 1: // 12.345678
            // Halving rounds lengths 1 to 6 to 1 to 3 digits before the point; the fraction draws
            // its own length of 1 to 6.
            t = Digits(random, (length(random) + 1) / 2, true) + "." +
                Digits(random, length(random), false);
            break;
        case 2: // 0.0047
            // Integer division gives 0 to 3 zeros after the point. Drawing 4 here and 2 below
            // gives two zeros and two digits, as in 0.0047.
            t = "0." + std::string(static_cast<std::size_t>(length(random) / 2), '0') +
                Digits(random, length(random), true);
            break;
        case 3: // 3.3E3
            t = Digits(random, 1, true) + "." + Digits(random, length(random), false) +
                (coin(random) ? "E" : "e") + std::to_string(exponent(random));
            break;
        default: // 1e-6
            // Lengths 1 to 3 give one digit and 4 to 6 give two. std::to_string writes no plus
            // sign, so positive exponents appear as in 15e7.
            t = Digits(random, (length(random) + 2) / 3, true) + (coin(random) ? "E" : "e") +
                std::to_string(exponent(random));
            break;
        }
        texts.push_back(t);
    }
    return texts;
}

// Results as the windows show them.
const std::vector<double> &TypicalValues()
{
    static const std::vector<double> values = {
        0.667,   1591.549, 24.705, 1000,      0.5,  47,    2.2,    0.0033,
        159.155, 3.333,    1e-6,   12345.678, 0.1,  6.8,   470000, 1.414,
        0.047,   15.915,   2.5e-5, 99.999,    7.07, 33000, 0.25,   120.5,
    };
    return values;
}

// Values spread evenly over the magnitudes 1e-6 to 1e9.
std::vector<double> RandomValues()
{
    std::mt19937_64 random(Seed + 1);
    std::uniform_real_distribution<double> magnitude(-6.0, 9.0);
    std::vector<double> values;
    values.reserve(RandomCount);
    // The exponent is drawn evenly, not the value, so each power of ten gets about the same share.
    // An even draw of the value itself would put about nine tenths of the values above 1e8.
    for (std::size_t i = 0; i < RandomCount; ++i)
        values.push_back(std::pow(10.0, magnitude(random)));
    return values;
}

// Set 0 is the typical list and any other number the random one. The random list is built once, at
// the first call for either set, and the reference stays valid until the program ends, so a
// routine and its counterpart read the very same strings.
const std::vector<std::string> &Texts(int set)
{
    static const std::vector<std::string> random = RandomTexts();
    return set == 0 ? TypicalTexts() : random;
}

const std::vector<double> &Values(int set)
{
    static const std::vector<double> random = RandomValues();
    return set == 0 ? TypicalValues() : random;
}

const char *SetName(int set)
{
    return set == 0 ? "typical" : "random";
}

// ---------------------------------------------------------------------------

// Converts every input of one set per iteration.
template <typename Inputs, typename Convert>
void ConvertEach(benchmark::State &state, const Inputs &inputs, Convert convert)
{
    for (auto _ : state) {
        for (const auto &input : inputs)
            convert(input);
    }
    // Counting inputs rather than iterations makes the library's items per second a rate per
    // single conversion.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

void BM_TextToNumber(benchmark::State &state)
{
    ConvertEach(state, Texts(static_cast<int>(state.range(0))), [](const std::string &text) {
        double value = calc::TextToNumber(text);
        // Without this the compiler could drop a conversion whose result is unused.
        benchmark::DoNotOptimize(value);
    });
}

void BM_FromChars(benchmark::State &state)
{
    ConvertEach(state, Texts(static_cast<int>(state.range(0))), [](const std::string &text) {
        double value = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(result);
    });
}

void BM_FormatValue(benchmark::State &state)
{
    ConvertEach(state, Values(static_cast<int>(state.range(0))), [](double value) {
        // Making and destroying the std::string counts towards the routine's time, while the
        // to_chars benchmarks reuse one stack buffer.
        std::string text = calc::FormatValue(value, 3);
        benchmark::DoNotOptimize(text);
    });
}

void BM_ToCharsShortest(benchmark::State &state)
{
    char buffer[64];
    ConvertEach(state, Values(static_cast<int>(state.range(0))), [&buffer](double value) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(buffer);
    });
}

void BM_ToCharsFixed3(benchmark::State &state)
{
    // Inputs below 1e9 need at most 14 characters with 3 decimals, so 64 are plenty. Fixed form
    // grows with the magnitude: a value such as 1e100 would not fit, and to_chars would return an
    // error instead of text.
    char buffer[64];
    ConvertEach(state, Values(static_cast<int>(state.range(0))), [&buffer](double value) {
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(buffer);
    });
}

// Arguments: 0 = typical inputs, 1 = random inputs.
BENCHMARK(BM_TextToNumber)->Arg(0)->Arg(1);
// The library names these runs BM_FromChars/0 and BM_FromChars/1. main() looks the times up by
// exactly those names, so renaming a function or changing its arguments means changing the pairs
// there too.
BENCHMARK(BM_FromChars)->Arg(0)->Arg(1);
BENCHMARK(BM_FormatValue)->Arg(0)->Arg(1);
BENCHMARK(BM_ToCharsShortest)->Arg(0)->Arg(1);
BENCHMARK(BM_ToCharsFixed3)->Arg(0)->Arg(1);

// ---------------------------------------------------------------------------

// The console output as usual, and the real time of every benchmark (the
// median when repetitions are asked for) kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            // The adjusted time is in the run's own unit; dividing by the units per second and
            // multiplying by 1e9 gives nanoseconds. For 250 us: 250 / 1e6 * 1e9 = 250000.
            const double ns =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians[run.run_name.str()] = ns;
            } else {
                // Repetitions share one name, so the last one overwrites the others; Time()
                // prefers the median when there is one.
                single[run.run_name.str()] = ns;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Nanoseconds per iteration, or a negative number when the benchmark did not run.
    double Time(const std::string &name) const
    {
        if (auto it = medians.find(name); it != medians.end())
            return it->second;
        if (auto it = single.find(name); it != single.end())
            return it->second;
        return -1;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> single;
};

// Both conversions must agree before their speeds are compared.
void CheckInputs()
{
    for (int set = 0; set < 2; ++set) {
        int mismatches = 0;
        for (const std::string &text : Texts(set)) {
            double standard = 0;
            std::from_chars(text.data(), text.data() + text.size(), standard);
            // The comparison is exact, so a difference in the last bit counts. A text from_chars
            // rejects leaves standard at 0. Mismatches are all counted, but only the first five
            // per set are printed, and the benchmarks run regardless.
            if (calc::TextToNumber(text) != standard) {
                if (++mismatches <= 5)
                    std::printf("note: \"%s\" reads differently\n", text.c_str());
            }
        }
        std::printf(
            "inputs (%s): %zu texts, %zu values; TextToNumber and from_chars disagree on %d\n",
            SetName(set), Texts(set).size(), Values(set).size(), mismatches);
    }
    std::printf("examples: FormatValue(1591.549, 3) = \"%s\", FormatValue(0.0047, 3) = \"%s\"\n\n",
                calc::FormatValue(1591.549, 3).c_str(), calc::FormatValue(0.0047, 3).c_str());
}

struct Pair {
    const char *label;
    const char *routine;
    const char *standard;
    bool readsText;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Besides comparing results, this call builds both random sets before any benchmark starts.
    CheckInputs();

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const Pair pairs[] = {
        {"TextToNumber / from_chars", "BM_TextToNumber", "BM_FromChars", true},
        {"FormatValue(v, 3) / to_chars shortest", "BM_FormatValue", "BM_ToCharsShortest", false},
        {"FormatValue(v, 3) / to_chars fixed 3", "BM_FormatValue", "BM_ToCharsFixed3", false},
    };
    std::printf("\nRatios (routine time / standard routine time; target <= %.1fx)\n", TargetRatio);
    bool allHold = true;
    int compared = 0;
    for (const Pair &pair : pairs) {
        for (int set = 0; set < 2; ++set) {
            const std::string suffix = "/" + std::to_string(set);
            const double routine = reporter.Time(pair.routine + suffix);
            const double standard = reporter.Time(pair.standard + suffix);
            // A filter can leave half a pair: --benchmark_filter=FormatValue runs no to_chars
            // benchmark, so there is nothing to divide by.
            if (routine < 0 || standard < 0)
                continue;
            const double ratio = routine / standard;
            // Times cover a whole set, so 480 ns over the 24 typical texts prints as 20 ns per
            // input. The ratio needs no such division, as both sides convert the same set.
            const double perItem =
                static_cast<double>(pair.readsText ? Texts(set).size() : Values(set).size());
            const bool holds = ratio <= TargetRatio;
            allHold = allHold && holds;
            ++compared;
            std::printf("  %-40s %-8s %6.2fx  (%7.1f ns vs %6.1f ns per input)  %s\n", pair.label,
                        SetName(set), ratio, routine / perItem, standard / perItem,
                        holds ? "holds" : "MISSED");
        }
    }
    // allHold starts out true, so without this check an empty comparison would be reported as
    // holding.
    if (compared == 0) {
        std::printf("  no complete pair ran (check --benchmark_filter)\n");
        return 0;
    }
    // A missed target shows only in the text; the exit status is 0 either way.
    std::printf("Target (every ratio <= %.1fx): %s\n", TargetRatio, allHold ? "holds" : "missed");
    benchmark::Shutdown();
    return 0;
}
