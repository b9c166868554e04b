// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberwriting.h"

#include "calcerror.h"
#include "checkedarithmetic.h"
#include "decimaldigits.h"
#include "separators.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace calc {

using digits::ExactPowersOfTen;
using digits::IncrementDigits;
using digits::IsDigit;
using digits::LargestExactPowerOfTen;

namespace {

// The exponent of to_chars' scientific form, from its 'e' to `end`.
int ScientificExponent(const char *e, const char *end)
{
    const bool negative = e[1] == '-';
    int exponent = 0;
    for (const char *p = e + 2; p < end; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    return negative ? -exponent : exponent;
}

// Digits and decimal exponent of |value| in scientific form, from to_chars
// with the given number of digits after the point (exact, ties to even).
DecimalDigits ScientificDigits(double value, int fractionDigits)
{
    char buffer[800];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, fractionDigits);
    DecimalDigits d;
    const char *p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            d.digits += *p;
        }
    }
    d.exponent = ScientificExponent(p, result.ptr);
    return d;
}

void StripTrailingZeros(std::string &digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

constexpr std::size_t kDigitLimit = 17;

// Digits from the exact expansion (a double has at most 767 significant
// digits), rounded to 17 here so that genuine zeros are told from carry zeros.
DecimalDigits ExactDigits(double value)
{
    DecimalDigits d = ScientificDigits(value, 780);
    StripTrailingZeros(d.digits);
    if (d.digits.size() <= kDigitLimit) {
        return d;
    }
    const char first = d.digits[kDigitLimit];
    bool up = first > '5';
    if (first == '5') {
        const bool beyondHalf =
            d.digits.find_first_not_of('0', kDigitLimit + 1) != std::string::npos;
        up = beyondHalf || (d.digits[kDigitLimit - 1] - '0') % 2 != 0;
    }
    d.digits.resize(kDigitLimit);
    if (up) {
        if (IncrementDigits(d.digits)) {
            d.digits.assign(1, '1');
            ++d.exponent;
        }
        StripTrailingZeros(d.digits);
    }
    return d;
}

// D, or the m digits cut from it, without heap use: at most 17 digits.
struct ShortDigits {
    char digits[kDigitLimit + 1];
    std::size_t count = 0;
    int exponent = 0;
};

// The 17 digits from to_chars with their trailing zeros removed.  Those
// zeros are padding of a short expansion or left by a carry, both of which
// are dropped, unless the expansion was longer and rounded down onto genuine
// zeros; returns whether zeros were removed, when the caller may have to
// look closer.
bool FastShortDigits(double value, ShortDigits &d)
{
    // d.ddddddddddddddddde-308 takes 23 characters.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                      std::chars_format::scientific, static_cast<int>(kDigitLimit) - 1);
    std::size_t n = 0;
    const char *p = buffer;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            d.digits[n++] = *p;
        }
    }
    d.exponent = ScientificExponent(p, result.ptr);
    const std::size_t before = n;
    while (n > 0 && d.digits[n - 1] == '0') {
        --n;
    }
    d.count = n;
    return n != before;
}

// A dropped 4 followed by nines up to an 8 or 9 in the next-to-last place
// counts as reaching one half, so the cut rounds up.
bool FourRoundsUp(const char *digits, std::size_t n, std::size_t m)
{
    if (n - m < 4) {
        return false;
    }
    for (std::size_t i = m + 1; i + 2 < n; ++i) {
        if (digits[i] != '9') {
            return false;
        }
    }
    return digits[n - 2] == '8' || digits[n - 2] == '9';
}

// Exactly m (at most 17) shown digits of a finite nonzero value and the
// decimal exponent of the first one.
ShortDigits CutDigits(double value, std::size_t m)
{
    ShortDigits d;
    const bool stripped = FastShortDigits(value, d);
    if (d.count <= m) {
        std::memset(d.digits + d.count, '0', m - d.count);
        d.count = m;
        return d;
    }
    bool up = d.digits[m] >= '5';
    if (d.digits[m] == '4') {
        if (stripped) {
            const DecimalDigits exact = ExactDigits(value);
            std::memcpy(d.digits, exact.digits.data(), exact.digits.size());
            d.count = exact.digits.size();
            d.exponent = exact.exponent;
        }
        up = FourRoundsUp(d.digits, d.count, m);
    }
    d.count = m;
    if (up && IncrementDigits(d.digits, m)) {
        d.digits[0] = '1';
        std::memset(d.digits + 1, '0', m - 1);
        ++d.exponent;
    }
    return d;
}

// Writes the decimal digits of n at p; returns the end.
char *WriteUnsigned(char *p, unsigned n)
{
    char reversed[12];
    std::size_t count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n != 0);
    while (count > 0) {
        *p++ = reversed[--count];
    }
    return p;
}

// Writes digits[0..count), the first of them nonzero, in fixed notation with
// integerCount of them before the separator, or "0", the separator and
// -integerCount zeros before them where integerCount is not positive; the
// fraction loses its trailing zeros, and the separator goes with an empty
// fraction.  Returns the end.
char *WriteFixed(char *p, const char *digits, std::size_t count, int integerCount)
{
    std::size_t from = 0;  // the first fraction digit
    std::size_t zeros = 0; // between the separator and digits[from]
    if (integerCount > 0) {
        from = static_cast<std::size_t>(integerCount);
        std::memcpy(p, digits, from);
        p += from;
    } else {
        *p++ = '0';
        zeros = static_cast<std::size_t>(-integerCount);
    }
    std::size_t to = count;
    while (to > from && digits[to - 1] == '0') {
        --to;
    }
    if (to > from) {
        *p++ = DecimalSeparator();
        std::memset(p, '0', zeros);
        p += zeros;
        std::memcpy(p, digits + from, to - from);
        p += to - from;
    }
    return p;
}

// Infinities and NaN; null for a finite value.
const char *NonFiniteText(double value)
{
    if (std::isnan(value)) {
        return "Nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "+Inf";
    }
    return nullptr;
}

} // namespace

DecimalDigits SignificantDigits(double value)
{
    if (value == 0 || !std::isfinite(value)) {
        return {};
    }
    ShortDigits d;
    if (FastShortDigits(value, d)) {
        return ExactDigits(value);
    }
    return {std::string(d.digits, d.count), d.exponent};
}

std::string FormatGeneral(double value)
{
    if (const char *word = NonFiniteText(value)) {
        return word;
    }
    if (value == 0) {
        return "0";
    }
    constexpr std::size_t m = 15;
    const ShortDigits d = CutDigits(value, m);
    const int x = d.exponent;
    // At most "-", 15 digits, 5 zeros, the separator, "E-" and 3 digits.
    char text[40];
    char *p = text;
    // The first cut digit is never 0, so a negative value always keeps its "-".
    if (value < 0) {
        *p++ = '-';
    }
    // Fixed notation, or the digits as d.ddd with the exponent after them.
    const bool fixed = x >= -5 && x <= 14;
    p = WriteFixed(p, d.digits, m, fixed ? x + 1 : 1);
    if (!fixed) {
        *p++ = 'E';
        if (x < 0) {
            *p++ = '-';
        }
        p = WriteUnsigned(p, static_cast<unsigned>(x < 0 ? -x : x));
    }
    return std::string(text, p);
}

std::string FormatExponent(double value, int precision)
{
    if (const char *word = NonFiniteText(value)) {
        return word;
    }
    int m = precision;
    if (m == -1 || m > 15) {
        m = 15;
    } else if (m < 2) {
        m = 2;
    }
    const auto count = static_cast<std::size_t>(m);
    // At most "-", 15 digits, the separator, "E-" and 3 digits.
    char text[40];
    char *p = text;
    if (value == 0) {
        *p++ = '0';
        *p++ = DecimalSeparator();
        std::memset(p, '0', count - 1);
        p += count - 1;
        return std::string(text, p);
    }
    const ShortDigits d = CutDigits(value, count);
    if (value < 0) {
        *p++ = '-';
    }
    *p++ = d.digits[0];
    *p++ = DecimalSeparator();
    std::memcpy(p, d.digits + 1, count - 1);
    p += count - 1;
    if (d.exponent != 0) {
        *p++ = 'E';
        *p++ = d.exponent < 0 ? '-' : '+';
        p = WriteUnsigned(p, static_cast<unsigned>(d.exponent < 0 ? -d.exponent : d.exponent));
    }
    return std::string(text, p);
}

std::string FormatValue(double value, int decimals)
{
    if (value == 0) {
        return "0";
    }
    if (decimals < 0) {
        return {};
    }
    // IntegerPower(10, decimals), which is exact up to 10^22 (and raises the
    // overflow error from 10^309 on).
    const double power = decimals <= LargestExactPowerOfTen ? ExactPowersOfTen[decimals]
                                                            : IntegerPower(10, decimals);
    const double s = Multiply(value, power);
    // 2^63 is exact as a double; outside [-2^63, 2^63) no 64-bit integer fits.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(s) || !(s < limit) || s < -limit) {
        throw InvalidOperation();
    }
    const auto k = static_cast<std::int64_t>(std::nearbyint(s)); // ties to even
    const std::uint64_t magnitude =
        k < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(k) : static_cast<std::uint64_t>(k);
    // With 0 < |k| < 10^15 and 10^decimals exact, r = k / 10^decimals is the
    // double nearest to a decimal N of at most 15 significant digits, within
    // 2^-53 |N|, which is less than 0.12 units of N's 15th digit.  The 17
    // digits of r are therefore N's digits followed by 0 or 1, or by 8 or 9
    // (after N's digits less one unit), or are N's digits exactly; the cut to
    // 15 digits gives N's digits back and N's exponent.  N's digits are those
    // of |k| with the separator decimals places from the right.
    if (magnitude != 0 && magnitude < 1'000'000'000'000'000 && decimals <= LargestExactPowerOfTen) {
        char digits[20];
        const auto count =
            static_cast<int>(std::to_chars(digits, digits + sizeof digits, magnitude).ptr - digits);
        const int integerCount = count - decimals; // the exponent of N plus one
        if (integerCount >= -4) {                  // fixed notation: exponent -5 or more
            char text[48];
            char *p = text;
            if (k < 0) {
                *p++ = '-';
            }
            p = WriteFixed(p, digits, static_cast<std::size_t>(count), integerCount);
            return std::string(text, p);
        }
    }
    const double r = Divide(static_cast<double>(k), power);
    // IntegerPower(10, -decimals) is 1 / IntegerPower(10, decimals).
    if (Greater(Divide(1, power), std::fabs(r))) {
        return FormatExponent(value, decimals);
    }
    return FormatGeneral(r);
}

} // namespace calc
