// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: calc::TextToNumber on arbitrary box texts.
//
// Input: the first byte picks the pair of decimal and thousands separator (one
// of the ASCII pairs that the regional settings can give), the remaining bytes
// are the box text.
//
// Properties:
//  - the routine returns a double or throws calc::ConvertError exactly, whose
//    message() is the whole text, untrimmed and NUL bytes included, in double
//    quotes followed by " is an invalid float"; anything else thrown is a
//    finding;
//  - it accepts exactly the texts the model accepts, and returns the same
//    double bit for bit (any NaN for a NaN), sign of zero included;
//  - a text holding the thousands separator (when it differs from the decimal
//    one) fails, and so does one holding '.' when the decimal separator is not
//    '.';
//  - a successful read of a plain decimal text of at most 17 significant digits
//    equals std::from_chars of the same text written with '.', bit for bit;
//  - the result does not depend on surrounding control characters and spaces
//    when the space is no separator.

#include "fuzzsupport.h"
#include "model.h"
#include "numberreading.h"
#include "separators.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>

using fuzzsupport::Call;
using fuzzsupport::Outcome;
using fuzzsupport::Quote;
using fuzzsupport::Same;
using fuzzsupport::Show;

namespace {

struct Separators {
    char decimal;
    char thousands;
};

constexpr Separators kPairs[] = {
    {'.', ','},  {',', '.'},  {',', ' '}, {'.', ' '},
    {'.', '\''}, {',', '\''}, {'.', '.'}, {',', ','},
};

std::string Describe(const std::string &text, Separators s)
{
    return "text " + Quote(text) + " with decimal separator " + Quote(std::string(1, s.decimal)) +
           " and thousands separator " + Quote(std::string(1, s.thousands));
}

// Outcome of calc::TextToNumber, with the message check of a conversion error.
Outcome Read(const std::string &text, Separators s, double *value)
{
    calc::SetSeparators(s.decimal, s.thousands);
    std::string message;
    const Outcome o = Call([&] { return "TextToNumber(" + Quote(text) + ")"; }, value,
                           [&] { return calc::TextToNumber(text); }, &message);
    if (o == Outcome::ConvertError) {
        // The whole text, NUL bytes included, as the dialog shows it.
        const std::string expected = "\"" + text + "\" is an invalid float";
        FUZZ_CHECK(message == expected, Describe(text, s) + ": message " + Quote(message) +
                                            ", expected " + Quote(expected));
    }
    FUZZ_CHECK(o == Outcome::Returned || o == Outcome::ConvertError,
               Describe(text, s) + ": threw " + fuzzsupport::Name(o));
    return o;
}

// The plain decimal texts of the from_chars cross-check: digits, at most one
// '.', an optional exponent, at most 17 significant digits.  Returns the text
// as from_chars takes it ('-' kept, '+' dropped), or empty when out of scope.
std::string PlainDecimal(const std::string &trimmed, char decimal)
{
    std::string t = trimmed;
    for (char &c : t) {
        if (c == decimal) {
            c = '.';
        }
    }
    if (!t.empty() && t[0] == '+') {
        t.erase(0, 1);
    }
    std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
    int significant = 0;
    bool leading = true;
    bool sawDigit = false;
    for (; i < t.size() && t[i] != 'e' && t[i] != 'E'; ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            sawDigit = true;
            if (t[i] != '0') {
                leading = false;
            }
            if (!leading) {
                ++significant;
            }
        }
    }
    if (!sawDigit || significant > 17) {
        return {};
    }
    return t;
}

void Check(const std::string &text, Separators s)
{
    double value = 0;
    const Outcome o = Read(text, s, &value);
    const model::Number expected = model::TextToNumber(text, s.decimal, s.thousands);

    if (s.thousands != s.decimal && text.find(s.thousands) != std::string::npos) {
        FUZZ_CHECK(o == Outcome::ConvertError, Describe(text, s) +
                                                   ": holds the thousands separator yet read as " +
                                                   Show(value));
    }
    if (s.decimal != '.' && text.find('.') != std::string::npos) {
        FUZZ_CHECK(o == Outcome::ConvertError,
                   Describe(text, s) + ": holds '.' yet read as " + Show(value));
    }
    FUZZ_CHECK((o == Outcome::Returned) == expected.ok,
               Describe(text, s) + ": " +
                   (expected.ok ? "rejected, expected " + Show(expected.value)
                                : "read as " + Show(value) + ", expected a conversion error"));
    if (o != Outcome::Returned) {
        return;
    }
    FUZZ_CHECK(Same(value, expected.value), Describe(text, s) + ": read as " + Show(value) +
                                                ", expected " + Show(expected.value));

    // Trimmed text (codes 0 to 32 off both ends).
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= 32) {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32) {
        --last;
    }
    const std::string trimmed = text.substr(first, last - first);

    // from_chars cross-check for short plain decimals.
    const std::string plain = PlainDecimal(trimmed, s.decimal);
    if (!plain.empty()) {
        double reference = 0;
        const auto [ptr, ec] =
            std::from_chars(plain.data(), plain.data() + plain.size(), reference);
        if (ptr == plain.data() + plain.size()) {
            if (ec == std::errc()) {
                FUZZ_CHECK(Same(value, reference), Describe(text, s) + ": read as " + Show(value) +
                                                       ", from_chars gives " + Show(reference));
            } else if (ec == std::errc::result_out_of_range) {
                // too large: infinity; too small: zero (sign kept either way)
                FUZZ_CHECK(std::isinf(value) || value == 0,
                           Describe(text, s) + ": out of range for from_chars yet read as " +
                               Show(value));
            }
        }
    }

    // Surrounding blanks do not matter (when a space is no separator).
    if (s.thousands != ' ' && s.decimal != ' ' && text.size() < 200) {
        double again = 0;
        const std::string padded = std::string("\t ") + text + std::string(" \n\r", 3);
        FUZZ_CHECK(Read(padded, s, &again) == Outcome::Returned && Same(again, value),
                   Describe(padded, s) + ": differs from the unpadded text, read as " +
                       Show(value));
    }
}

// Documented examples, run once so that a wrong model is noticed at once.
void SelfTest()
{
    struct Example {
        const char *text;
        bool ok;
        double value;
    };
    const double inf = HUGE_VAL;
    const Example dot[] = {
        {"1.5", true, 1.5},   {"5.", true, 5},      {".5", true, 0.5},  {"2e3", true, 2000},
        {"2E+3", true, 2000}, {"1E+", true, 1},     {"1E-", true, 1},   {".", true, 0},
        {"E5", true, 0},      {"-5", true, -5},     {"1E", false, 0},   {"+", false, 0},
        {"-", false, 0},      {"1.2.3", false, 0},  {"1 2", false, 0},  {"--1", false, 0},
        {"+ 1", false, 0},    {"0x10", false, 0},   {"1,5", false, 0},  {"1,000", false, 0},
        {"inf", true, inf},   {"+INF", true, inf},  {" 12 ", true, 12}, {"   ", false, 0},
        {"1e-400", true, 0},  {"1e400", true, inf}, {"12a", false, 0},  {"", false, 0},
    };
    for (const Example &e : dot) {
        const model::Number n = model::TextToNumber(e.text, '.', ',');
        FUZZ_CHECK(n.ok == e.ok && (!e.ok || Same(n.value, e.value)),
                   std::string("model disagrees with the documented example ") + Quote(e.text));
        Check(e.text, {'.', ','});
    }
    const model::Number nan = model::TextToNumber("Nan", '.', ',');
    FUZZ_CHECK(nan.ok && std::isnan(nan.value), "model: Nan");
    FUZZ_CHECK(model::TextToNumber("1,5", ',', '.').value == 1.5, "model: 1,5 with comma");
    FUZZ_CHECK(!model::TextToNumber("1.5", ',', '.').ok, "model: 1.5 with comma");
    FUZZ_CHECK(!model::TextToNumber("1,5,0", ',', '.').ok, "model: 1,5,0 with comma");
    FUZZ_CHECK(!model::TextToNumber(" 12 ", '.', ' ').ok, "model: 12 with space separator");
    FUZZ_CHECK(model::TextToNumber("1e-320", '.', ',').value > 0, "model: subnormal");
    Check("1,5", {',', '.'});
    Check("1.5", {',', '.'});
    Check(" 12 ", {'.', ' '});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SelfTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const Separators s = kPairs[data[0] % (sizeof kPairs / sizeof kPairs[0])];
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    Check(text, s);
    return 0;
}
