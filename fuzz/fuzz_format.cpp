// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the number writers calc::FormatValue, calc::FormatGeneral,
// calc::FormatExponent and the digits they start from, calc::SignificantDigits.
//
// Input (missing bytes read as zero):
//   byte 0      flags: bit 0 writes with ',' as decimal separator
//               (SetSeparators(',', '.')), else '.' (SetSeparators('.', ','));
//               bit 1 builds the value from a mantissa and exponent (below); bits 2-4
//               then move it by -4 to +3 ulps and bit 5 makes it negative;
//   bytes 1-8   the value, any bit pattern (little endian); or, with bit 1,
//               bytes 1-7 an unsigned integer M and byte 8 a signed exponent E,
//               the value being the double nearest to M x 10^E moved by the
//               ulps (short decimals and their neighbours, whose digits hit
//               the rounding rules far more often than random bit patterns);
//               with bits 1 and 6, M x 2^E instead (exact binary boundaries
//               such as 2^63);
//   byte 9      decimals for one more FormatValue call, as a signed byte;
//   bytes 10-13 precision for FormatExponent, a signed 32-bit integer (with a
//               single byte there, that byte as a signed byte); also used as
//               decimals for FormatValue when outside 0 to 3.
//
// Properties, for every value:
//  - no routine throws anything but calc's own errors, and only where stated;
//  - every text equals the model's (model.cpp), and the digits equal the
//    model's D; reading D back gives the value exactly;
//  - FormatGeneral: "+Inf", "-Inf", "Nan" for non-finite values, "0" for zero,
//    else fixed notation exactly for decimal exponents -5 to 14 and E notation
//    otherwise, no trailing zeros, at most 15 significant digits, and reading
//    the text back gives the value within half a unit of the 15th digit;
//  - FormatExponent: exactly m significant digits, m the clamped precision,
//    E with a sign unless the exponent is 0, and a read-back within half a unit
//    of the last digit shown;
//  - FormatValue with 0 to 3 decimals: InvalidOperation or Overflow exactly
//    when value x 10^decimals rounds beyond the 64-bit range (Overflow when
//    the product itself is infinite); otherwise the E form of FormatExponent
//    exactly when value x 10^decimals rounds to 0, else a fixed text (or an E
//    text at 15 digits and more) with at most `decimals` fraction digits, no
//    trailing zeros, equal to k / 10^decimals written out exactly when k has
//    at most 15 digits, and reading back within half a unit of the last
//    decimal plus half a unit of the 15th digit.
// Each text is read back with calc::TextToNumber under the same separators.

#include "fuzzsupport.h"
#include "model.h"
#include "numberreading.h"
#include "numberwriting.h"
#include "separators.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using fuzzsupport::Call;
using fuzzsupport::Outcome;
using fuzzsupport::Quote;
using fuzzsupport::Returned;
using fuzzsupport::Same;
using fuzzsupport::Show;

namespace {

char gDecimal = '.';

void UseSeparators(char decimal)
{
    gDecimal = decimal;
    calc::SetSeparators(decimal, decimal == ',' ? '.' : ',');
}

std::string Sep()
{
    return std::string(" (decimal separator '") + gDecimal + "')";
}

// ---- The shape of a written number.
struct Written {
    bool negative = false;
    std::string integer; // digits before the separator
    bool separator = false;
    std::string fraction; // digits after it
    bool exponentPart = false;
    char exponentSign = 0; // 0, '+' or '-'
    std::string exponentDigits;

    int Exponent() const
    {
        const int e = std::atoi(exponentDigits.c_str());
        return exponentSign == '-' ? -e : e;
    }
};

bool IsDigits(const std::string &s)
{
    if (s.empty()) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// -?D+(sep D+)?(E[+-]?D+)?
bool Parse(const std::string &text, Written *w)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        w->negative = true;
        ++i;
    }
    const std::size_t e = text.find('E', i);
    const std::string mantissa = text.substr(i, e == std::string::npos ? std::string::npos : e - i);
    const std::size_t sep = mantissa.find(gDecimal);
    w->integer = mantissa.substr(0, sep);
    if (sep != std::string::npos) {
        w->separator = true;
        w->fraction = mantissa.substr(sep + 1);
        if (!IsDigits(w->fraction)) {
            return false;
        }
    }
    if (!IsDigits(w->integer)) {
        return false;
    }
    if (e != std::string::npos) {
        w->exponentPart = true;
        std::size_t j = e + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            w->exponentSign = text[j];
            ++j;
        }
        w->exponentDigits = text.substr(j);
        if (!IsDigits(w->exponentDigits) || w->exponentDigits[0] == '0') {
            return false; // no leading zeros, and never E0
        }
    }
    return true;
}

// ---- Tolerances.
long double Ulp(double v)
{
    const long double tiny = std::ldexp(1.0L, -1074);
    if (v == 0 || !std::isfinite(v)) {
        return tiny;
    }
    const long double u = std::ldexp(1.0L, std::ilogb(v) - 52);
    return u > tiny ? u : tiny;
}

long double Pow10(int e)
{
    return std::pow(10.0L, static_cast<long double>(e));
}

// The text's own value, in long double (beyond the double range too).
long double TextValue(const std::string &text)
{
    std::string t = text;
    for (char &c : t) {
        if (c == gDecimal) {
            c = '.';
        }
    }
    return std::strtold(t.c_str(), nullptr);
}

// Reads `text` back with calc::TextToNumber and checks it lies within `tol` of
// v (a few ulps of slack are added here).
template <typename W>
void CheckReadBack(const W &what, const std::string &text, double v, long double tol)
{
    double read = 0;
    const Outcome o = Call([&] { return "TextToNumber(" + Quote(text) + ")"; }, &read,
                           [&] { return calc::TextToNumber(text); });
    FUZZ_CHECK(o == Outcome::Returned,
               what() + " gave " + Quote(text) + " which does not read back" + Sep());
    const long double slack = 4 * Ulp(v) + 4 * Ulp(read);
    const long double shown = TextValue(text);
    FUZZ_CHECK(std::fabs(shown - static_cast<long double>(v)) <= tol + slack,
               what() + " gave " + Quote(text) + ", too far from " + Show(v) + Sep());
    if (std::isfinite(read)) {
        FUZZ_CHECK(std::fabs(static_cast<long double>(read) - static_cast<long double>(v)) <=
                       tol + slack,
                   what() + " gave " + Quote(text) + " which reads back as " + Show(read) +
                       ", too far from " + Show(v) + Sep());
    } else {
        FUZZ_CHECK(std::isinf(read) && std::fabs(shown) > static_cast<long double>(DBL_MAX) &&
                       (read > 0) == (v > 0),
                   what() + " gave " + Quote(text) + " which reads back as " + Show(read) + Sep());
    }
}

// ---- FormatGeneral.
// Checks the shape of a text in the general format; returns the decimal
// exponent of its first significant digit, with the text's parts in *parts.
template <typename W>
int CheckGeneralText(const W &what, const std::string &text, double v, Written *parts)
{
    Written &w = *parts;
    FUZZ_CHECK(Parse(text, &w), what() + " gave malformed " + Quote(text) + Sep());
    FUZZ_CHECK(w.negative == (v < 0), what() + " gave " + Quote(text) + ": wrong sign" + Sep());
    FUZZ_CHECK(!w.separator || (!w.fraction.empty() && w.fraction.back() != '0'),
               what() + " gave " + Quote(text) + ": trailing zero or bare separator" + Sep());
    int x = 0; // decimal exponent of the first significant digit
    int significant = 0;
    if (w.exponentPart) {
        FUZZ_CHECK(w.integer.size() == 1 && w.integer[0] != '0' && w.exponentSign != '+',
                   what() + " gave " + Quote(text) + ": bad E notation" + Sep());
        x = w.Exponent();
        FUZZ_CHECK(x < -5 || x > 14, what() + " gave " + Quote(text) +
                                         ": E notation for exponent " + std::to_string(x) + Sep());
        significant = 1 + static_cast<int>(w.fraction.size());
    } else {
        FUZZ_CHECK(w.integer == "0" || w.integer[0] != '0',
                   what() + " gave " + Quote(text) + ": leading zero" + Sep());
        if (w.integer != "0") {
            x = static_cast<int>(w.integer.size()) - 1;
            significant = static_cast<int>(w.integer.size() + w.fraction.size());
        } else {
            const std::size_t nz = w.fraction.find_first_not_of('0');
            FUZZ_CHECK(nz != std::string::npos,
                       what() + " gave " + Quote(text) + " for nonzero " + Show(v) + Sep());
            x = -static_cast<int>(nz) - 1;
            significant = static_cast<int>(w.fraction.size() - nz);
        }
        FUZZ_CHECK(x >= -5 && x <= 14, what() + " gave " + Quote(text) +
                                           ": fixed notation for exponent " + std::to_string(x) +
                                           Sep());
    }
    FUZZ_CHECK(significant <= 15,
               what() + " gave " + Quote(text) + ": more than 15 significant digits" + Sep());
    return x;
}

void CheckGeneral(double v)
{
    const auto what = [&] { return std::string("FormatGeneral(" + Show(v) + ")"); };
    const std::string text = Returned(what, [&] { return calc::FormatGeneral(v); });
    const std::string expected = model::FormatGeneral(v, gDecimal);
    FUZZ_CHECK(text == expected,
               what() + " gave " + Quote(text) + ", expected " + Quote(expected) + Sep());
    if (std::isnan(v)) {
        FUZZ_CHECK(text == "Nan", what() + " gave " + Quote(text));
    } else if (std::isinf(v)) {
        FUZZ_CHECK(text == (v > 0 ? "+Inf" : "-Inf"), what() + " gave " + Quote(text));
    } else if (v == 0) {
        FUZZ_CHECK(text == "0", what() + " gave " + Quote(text));
    } else {
        Written w;
        const int x = CheckGeneralText(what, text, v, &w);
        CheckReadBack(what, text, v, 0.51L * Pow10(x - 14));
    }
}

// ---- FormatExponent.
template <typename W>
void CheckExponentText(const W &what, const std::string &text, double v, int m)
{
    Written w;
    FUZZ_CHECK(Parse(text, &w), what() + " gave malformed " + Quote(text) + Sep());
    FUZZ_CHECK(w.negative == (v < 0) || (v == 0 && std::signbit(v)),
               what() + " gave " + Quote(text) + ": wrong sign" + Sep());
    FUZZ_CHECK(w.integer.size() == 1 && w.separator && static_cast<int>(w.fraction.size()) == m - 1,
               what() + " gave " + Quote(text) + ": not " + std::to_string(m) +
                   " significant digits" + Sep());
    if (v == 0) {
        FUZZ_CHECK(w.integer == "0" && w.fraction.find_first_not_of('0') == std::string::npos &&
                       !w.exponentPart,
                   what() + " gave " + Quote(text) + Sep());
        return;
    }
    FUZZ_CHECK(w.integer[0] != '0', what() + " gave " + Quote(text) + ": leading zero" + Sep());
    FUZZ_CHECK(!w.exponentPart || w.exponentSign != 0,
               what() + " gave " + Quote(text) + ": exponent without sign" + Sep());
    const int x = w.exponentPart ? w.Exponent() : 0;
    CheckReadBack(what, text, v, 0.51L * Pow10(x - m + 1));
}

void CheckExponent(double v, int precision)
{
    const auto what = [&] {
        return std::string("FormatExponent(" + Show(v) + ", " + std::to_string(precision) + ")");
    };
    const std::string text = Returned(what, [&] { return calc::FormatExponent(v, precision); });
    const std::string expected = model::FormatExponent(v, precision, gDecimal);
    // Whether -0 counts as negative is not settled: both forms are accepted.
    FUZZ_CHECK(text == expected || (v == 0 && std::signbit(v) && text == "-" + expected),
               what() + " gave " + Quote(text) + ", expected " + Quote(expected) + Sep());
    const int m = model::ExponentDigitsFor(precision);
    FUZZ_CHECK(m >= 2 && m <= 15 && (precision < 2 || precision > 15 || m == precision),
               "clamping of precision " + std::to_string(precision));
    if (!std::isfinite(v)) {
        // the same words as the general format
        FUZZ_CHECK(text == model::FormatGeneral(v, gDecimal), what() + " gave " + Quote(text));
        return;
    }
    CheckExponentText(what, text, v, m);
}

// ---- FormatValue.
void CheckValue(double v, int decimals)
{
    const auto what = [&] {
        return std::string("FormatValue(" + Show(v) + ", " + std::to_string(decimals) + ")");
    };
    std::string text;
    const Outcome o = Call(what, &text, [&] { return calc::FormatValue(v, decimals); });
    const model::Text expected = model::FormatValue(v, decimals, gDecimal);
    FUZZ_CHECK(o == expected.outcome && (o != Outcome::Returned || text == expected.text),
               what() + " gave " +
                   (o == Outcome::Returned ? Quote(text) : std::string(fuzzsupport::Name(o))) +
                   ", expected " +
                   (expected.outcome == Outcome::Returned
                        ? Quote(expected.text)
                        : std::string(fuzzsupport::Name(expected.outcome))) +
                   Sep());
    FUZZ_CHECK(o != Outcome::ConvertError && o != Outcome::DivisionByZero, what() + " threw");
    if (decimals < 0 || decimals > 3) {
        return; // beyond the decimals the program uses: the model comparison only
    }
    if (v == 0) {
        FUZZ_CHECK(o == Outcome::Returned && text == "0", what() + " gave " + Quote(text));
        return;
    }
    if (!std::isfinite(v)) {
        FUZZ_CHECK(o == Outcome::InvalidOperation, what() + " did not raise InvalidOperation");
        return;
    }

    // Errors: independent of IntegerPower, with the exact product in long
    // double (53 + 10 bits fit its 64-bit mantissa).
    static const long double kPowers[] = {1.0L, 10.0L, 100.0L, 1000.0L};
    const long double p = kPowers[decimals];
    const long double exact = static_cast<long double>(v) * p;
    const long double overflowAt = std::ldexp(1.0L, 1024) - std::ldexp(1.0L, 970);
    const bool overflows = std::fabs(exact) >= overflowAt;
    const double s = static_cast<double>(exact); // one rounding, as the routine's product
    const double two63 = std::ldexp(1.0, 63);
    const bool outOfRange = !overflows && (s >= two63 || s < -two63);
    FUZZ_CHECK(overflows == (o == Outcome::Overflow),
               what() + (overflows ? " did not raise Overflow" : " raised Overflow"));
    FUZZ_CHECK(outOfRange == (o == Outcome::InvalidOperation),
               what() +
                   (outOfRange ? " did not raise InvalidOperation" : " raised InvalidOperation"));
    if (o != Outcome::Returned) {
        return;
    }

    const long long k = static_cast<long long>(std::nearbyint(s)); // ties to even
    const int m = model::ExponentDigitsFor(decimals);
    if (k == 0) {
        // the exponent form of the unrounded value, always with a negative exponent
        FUZZ_CHECK(text.find("E-") != std::string::npos,
                   what() + " gave " + Quote(text) + ", expected the E form" + Sep());
        CheckExponentText(what, text, v, m);
        return;
    }
    Written w;
    const int x = CheckGeneralText(what, text, v, &w);
    if (!w.exponentPart) {
        FUZZ_CHECK(static_cast<int>(w.fraction.size()) <= decimals,
                   what() + " gave " + Quote(text) + ": more than " + std::to_string(decimals) +
                       " decimals" + Sep());
    }
    const unsigned long long magnitude =
        k < 0 ? 0ull - static_cast<unsigned long long>(k) : static_cast<unsigned long long>(k);
    if (magnitude < 1'000'000'000'000'000ull) {
        // k / 10^decimals written out exactly.
        std::string digits = std::to_string(magnitude);
        if (digits.size() < static_cast<std::size_t>(decimals) + 1) {
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        }
        std::string integer = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
        std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.pop_back();
        }
        const std::string exactText =
            (k < 0 ? "-" : "") + integer + (fraction.empty() ? "" : gDecimal + fraction);
        FUZZ_CHECK(text == exactText,
                   what() + " gave " + Quote(text) + ", expected " + Quote(exactText) + Sep());
    }
    CheckReadBack(what, text, v, 0.5L / p + 0.51L * Pow10(x - 14));
}

// ---- The digits.
void CheckDigits(double v)
{
    if (v == 0 || !std::isfinite(v)) {
        return;
    }
    const auto what = [&] { return std::string("SignificantDigits(" + Show(v) + ")"); };
    const calc::DecimalDigits d = Returned(what, [&] { return calc::SignificantDigits(v); });
    const model::Digits expected = model::SignificantDigits(v);
    FUZZ_CHECK(d.digits == expected.digits && d.exponent == expected.exponent,
               what() + " gave " + d.digits + " x 10^" + std::to_string(d.exponent) +
                   ", expected " + expected.digits + " x 10^" + std::to_string(expected.exponent));
    FUZZ_CHECK(!d.digits.empty() && d.digits.size() <= 17 && d.digits[0] != '0' &&
                   IsDigits(d.digits),
               what() + " gave " + Quote(d.digits));
    // 17 digits always identify the double.
    const std::string back =
        d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    const double read = std::strtod(back.c_str(), nullptr);
    FUZZ_CHECK(Same(read, std::fabs(v)),
               what() + " gave " + back + ", which reads as " + Show(read));
}

void CheckAll(double v, int wideDecimals, int precision)
{
    CheckDigits(v);
    CheckGeneral(v);
    CheckExponent(v, precision);
    CheckExponent(v, 2);
    CheckExponent(v, 3);
    for (int d = 0; d <= 3; ++d) {
        CheckValue(v, d);
    }
    // Decimals beyond 0 to 3 (the exact powers up to 10^22, inexact ones, the
    // overflow of 10^309 on, negative ones): compared with the model only.
    if (wideDecimals < 0 || wideDecimals > 3) {
        CheckValue(v, wideDecimals);
    }
    if ((precision < 0 || precision > 3) && precision != wideDecimals) {
        CheckValue(v, precision);
    }
}

// Documented examples, run once so that a wrong model is noticed at once.
void SelfTest()
{
    struct ValueExample {
        double value;
        int decimals;
        const char *text;
    };
    const ValueExample values[] = {
        {1234.5, 3, "1234.5"},
        {1234.5678, 3, "1234.568"},
        {2.0 / 3, 3, "0.667"},
        {12.0, 0, "12"},
        {100.0, 2, "100"},
        {0.0025, 3, "0.002"},
        {0.0035, 3, "0.004"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {0.6, 0, "1"},
        {0.0004, 3, "4.00E-4"},
        {0.0005, 3, "5.00E-4"},
        {0.5, 0, "5.0E-1"},
        {0.05, 1, "5.0E-2"},
        {0.125, 0, "1.3E-1"},
        {1e-7, 3, "1.00E-7"},
        {1e15, 3, "1E15"},
        {-1234.5678, 3, "-1234.568"},
        {-0.0004, 3, "-4.00E-4"},
        {0.0, 2, "0"},
        {-0.0, 1, "0"},
    };
    for (const ValueExample &e : values) {
        const model::Text t = model::FormatValue(e.value, e.decimals, '.');
        FUZZ_CHECK(t.outcome == Outcome::Returned && t.text == e.text,
                   "model: FormatValue(" + Show(e.value) + ", " + std::to_string(e.decimals) +
                       ") gave " + Quote(t.text) + ", documented " + Quote(e.text));
    }
    FUZZ_CHECK(model::FormatValue(1e16, 3, '.').outcome == Outcome::InvalidOperation,
               "model: 1e16 at 3 decimals");
    FUZZ_CHECK(model::FormatValue(1234.5, 3, ',').text == "1234,5", "model: 1234,5");
    FUZZ_CHECK(model::FormatValue(0.0004, 3, ',').text == "4,00E-4", "model: 4,00E-4");
    FUZZ_CHECK(model::FormatExponent(0.0004, 3, '.') == "4.00E-4", "model: 0.0004");
    FUZZ_CHECK(model::FormatExponent(1234.5, 3, '.') == "1.23E+3", "model: 1234.5");
    FUZZ_CHECK(model::FormatExponent(-0.00012345, 3, '.') == "-1.23E-4", "model: -0.00012345");
    FUZZ_CHECK(model::FormatExponent(0.25, 2, '.') == "2.5E-1", "model: 0.25");
    FUZZ_CHECK(model::FormatExponent(1.5, 2, '.') == "1.5", "model: 1.5");
    FUZZ_CHECK(model::FormatExponent(9.99, 2, '.') == "1.0E+1", "model: 9.99");
    FUZZ_CHECK(model::FormatGeneral(1e15, '.') == "1E15", "model: 1E15");
    FUZZ_CHECK(model::FormatGeneral(1.5e20, '.') == "1.5E20", "model: 1.5E20");
    FUZZ_CHECK(model::FormatGeneral(1.2345e-7, '.') == "1.2345E-7", "model: 1.2345E-7");
    FUZZ_CHECK(model::FormatGeneral(-HUGE_VAL, '.') == "-Inf", "model: -Inf");
    // D of 0.1 (0.1000000000000000055511151231257827...) is 10000000000000001.
    FUZZ_CHECK(model::SignificantDigits(0.1).digits == "10000000000000001", "model: D of 0.1");
    FUZZ_CHECK(model::SignificantDigits(0.5).digits == "5", "model: D of 0.5");
    // The cut rule with a dropped 4 followed by nines: 1.2499999999999998 at
    // 2 digits rounds up (D = 12499999999999998).
    FUZZ_CHECK(model::FormatExponent(1.2499999999999998, 2, '.') == "1.3", "model: four rule");
    FUZZ_CHECK(model::FormatExponent(1.24, 2, '.') == "1.2", "model: 1.24");

    const double samples[] = {0.0004,
                              2.0 / 3,
                              1e15,
                              9.22e15,
                              1e-320,
                              DBL_MAX,
                              -DBL_MAX,
                              4.9e-324,
                              0.5,
                              1234.5678,
                              9.999999999999999e22,
                              123456789012345678.0};
    for (const char decimal : {'.', ','}) {
        UseSeparators(decimal);
        for (const double v : samples) {
            CheckAll(v, 7, 15);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SelfTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Reader in(data, size);
    const std::uint8_t flags = in.Byte();
    double v = 0;
    if ((flags & 2) == 0) {
        v = in.Double();
    } else {
        const std::uint64_t mantissa = in.Bytes(7);
        const int exponent = static_cast<std::int8_t>(in.Byte());
        if ((flags & 64) != 0) {
            v = std::ldexp(static_cast<double>(mantissa), exponent);
        } else {
            const std::string decimal = std::to_string(mantissa) + "e" + std::to_string(exponent);
            v = std::strtod(decimal.c_str(), nullptr);
        }
        const int steps = ((flags >> 2) & 7) - 4;
        for (int i = 0; i < steps; ++i) {
            v = std::nextafter(v, HUGE_VAL);
        }
        for (int i = 0; i > steps; --i) {
            v = std::nextafter(v, -HUGE_VAL);
        }
        if ((flags & 32) != 0) {
            v = -v;
        }
    }
    const int wideDecimals = static_cast<std::int8_t>(in.Byte());
    const int precision = in.Integer();
    UseSeparators((flags & 1) != 0 ? ',' : '.');
    CheckAll(v, wideDecimals, precision);
    return 0;
}
