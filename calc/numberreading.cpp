// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberreading.h"

#include "calcerror.h"
#include "decimaldigits.h"
#include "separators.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace calc {

using digits::ExactPowersOfTen;
using digits::IncrementDigits;
using digits::IsDigit;
using digits::LargestExactPowerOfTen;

namespace {

char Lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(const char *text, std::size_t from, std::size_t to, const char *word)
{
    std::size_t i = from;
    for (; *word != '\0'; ++word, ++i) {
        if (i >= to || Lower(text[i]) != *word) {
            return false;
        }
    }
    return i == to;
}

// Nearest double to sig x 10^scale, sig being the count (at most 20)
// significant digits at sig, without leading zeros.  Magnitudes outside the
// double range saturate to infinity or zero instead of failing.
double DecimalToDouble(const char *sig, std::size_t count, long long scale)
{
    const long long leading = scale + static_cast<long long>(count) - 1;
    // Far beyond 1e308 and far below 5e-324 nothing needs to be parsed; this
    // also keeps the exponent text short.
    if (leading > 400) {
        return std::numeric_limits<double>::infinity();
    }
    if (leading < -400) {
        return 0.0;
    }
    // The at most 20 digits, "e" and the scale, of at most 20 characters.
    char text[64];
    std::memcpy(text, sig, count);
    char *p = text + count;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, scale).ptr;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text, p, value);
    static_cast<void>(ptr);
    if (ec == std::errc::result_out_of_range) {
        return leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

// A separator that no accepted text can contain otherwise (see TextToNumber).
bool OrdinarySeparator(char c)
{
    const char lower = Lower(c);
    return static_cast<unsigned char>(c) > 32 && !IsDigit(c) && !(lower >= 'a' && lower <= 'z') &&
           c != '+' && c != '-';
}

// What the syntax found in a text: its sign, and either one of the words or
// a decimal number's significant digits (from the first nonzero one on, the
// first 19 of them also as a number) with the counts that place its point.
struct ReadNumber {
    enum class Kind { Decimal, Infinity, NaN };
    Kind kind = Kind::Decimal;
    bool negative = false;
    char sig[256];
    std::size_t count = 0;
    std::uint64_t integer = 0;
    long long fractionDigits = 0;
    long long exponent = 0;
};

// Scan: a thousands separator anywhere, or a "." anywhere when the decimal
// separator is another character, makes the text no number.  Gives the first
// decimal separator, the point; a later one is an ordinary character and
// fails the syntax.
std::size_t FindPoint(const std::string &str, char decimal, char thousands)
{
    const bool refuseThousands = thousands != decimal;
    const bool refuseDot = decimal != '.';
    // The refused characters, both the decimal separator when none is.
    const char refused1 = refuseThousands ? thousands : (refuseDot ? '.' : decimal);
    const char refused2 = refuseDot ? '.' : refused1;
    std::size_t point = std::string::npos;
    for (std::size_t j = 0; j < str.size(); ++j) {
        const char c = str[j];
        if (c == decimal) {
            if (point == std::string::npos) {
                point = j;
            }
        } else if (c == refused1 || c == refused2) {
            throw ConvertError(str);
        }
    }
    return point;
}

// Trim: the text without its leading and trailing control characters and
// spaces, as [begin, end); 256 or more characters left are no number.
std::pair<std::size_t, std::size_t> Trimmed(const std::string &str)
{
    std::size_t begin = 0;
    std::size_t end = str.size();
    while (begin < end && static_cast<unsigned char>(str[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(str[end - 1]) <= 32) {
        --end;
    }
    if (end - begin >= 256) {
        throw ConvertError(str);
    }
    return {begin, end};
}

// Digits: reads [begin, end) by the syntax, with `point` the position of the
// decimal point (with `direct`, every decimal separator is a candidate).
ReadNumber ReadDigits(const std::string &str, std::size_t begin, std::size_t end, std::size_t point,
                      bool direct, char decimal)
{
    const char *const text = str.data();
    ReadNumber number;
    std::size_t i = begin;
    // A plain character is one before end that is not the point; reading on
    // from i, the plain ones run up to limit.
    std::size_t limit = point >= i && point < end ? point : end; // end when direct
    while (i < limit && text[i] == ' ') {
        ++i;
    }
    if (i < limit && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const bool pointInRest = point >= i && point < end;
    if (!pointInRest && EqualsIgnoringCase(text, i, end, "inf")) {
        number.kind = ReadNumber::Kind::Infinity;
        return number;
    }
    if (!pointInRest && EqualsIgnoringCase(text, i, end, "nan")) {
        number.kind = ReadNumber::Kind::NaN;
        return number;
    }

    const std::size_t numberStart = i;
    // Fewer than 256 characters remain, so the digits fit.
    auto take = [&number](char c) {
        if (number.count < 19) {
            number.integer = number.integer * 10 + static_cast<std::uint64_t>(c - '0');
        }
        number.sig[number.count++] = c;
    };
    while (i < limit && text[i] == '0') {
        ++i;
    }
    while (i < limit && IsDigit(text[i])) {
        take(text[i]);
        ++i;
    }
    if (i < end && (direct ? text[i] == decimal : i == point)) {
        ++i;
        limit = end;
        const std::size_t fractionStart = i;
        if (number.count == 0) {
            while (i < end && text[i] == '0') {
                ++i;
            }
        }
        while (i < end && IsDigit(text[i])) {
            take(text[i]);
            ++i;
        }
        number.fractionDigits = static_cast<long long>(i - fractionStart);
    }
    if (i < limit && (text[i] == 'E' || text[i] == 'e')) {
        if (i + 1 == end) {
            throw ConvertError(str);
        }
        ++i;
        bool exponentNegative = false;
        if (i < limit && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // Any number of exponent digits is allowed; past a billion the value
        // is infinite or zero anyway, so the exponent saturates there.
        while (i < limit && IsDigit(text[i])) {
            if (number.exponent < 1'000'000'000) {
                number.exponent = number.exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (exponentNegative) {
            number.exponent = -number.exponent;
        }
    }
    if (i != end || i == numberStart) {
        throw ConvertError(str);
    }
    return number;
}

// Convert: the nearest double to what was read.
double Converted(ReadNumber &number)
{
    if (number.kind == ReadNumber::Kind::Infinity) {
        const double inf = std::numeric_limits<double>::infinity();
        return number.negative ? -inf : inf;
    }
    if (number.kind == ReadNumber::Kind::NaN) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (number.count == 0) {
        return number.negative ? -0.0 : 0.0;
    }
    long long scale = number.exponent - number.fractionDigits;
    // An integer of at most 2^53 and a power of ten of at most 10^22 are both
    // exact doubles, so one multiplication or division rounds the exact
    // decimal value once, to nearest with ties to even: the nearest double.
    if (number.count <= 19 && number.integer <= (std::uint64_t{1} << 53) &&
        scale >= -LargestExactPowerOfTen && scale <= LargestExactPowerOfTen) {
        const double m = static_cast<double>(number.integer);
        const double magnitude =
            scale >= 0 ? m * ExactPowersOfTen[scale] : m / ExactPowersOfTen[-scale];
        return number.negative ? -magnitude : magnitude;
    }
    // Only 19 significant digits count; the rest round the 19th, ties to even.
    constexpr std::size_t kept = 19;
    char *const sig = number.sig;
    std::size_t count = number.count;
    if (count > kept) {
        const char first = sig[kept];
        bool up = first > '5';
        if (first == '5') {
            bool beyondHalf = false;
            for (std::size_t j = kept + 1; j < count && !beyondHalf; ++j) {
                beyondHalf = sig[j] != '0';
            }
            up = beyondHalf || (sig[kept - 1] - '0') % 2 != 0;
        }
        scale += static_cast<long long>(count - kept);
        count = kept;
        if (up && IncrementDigits(sig, count)) {
            // All nines: now 1 followed by the 19 zeros.
            sig[0] = '1';
            sig[count++] = '0';
        }
    }
    const double magnitude = DecimalToDouble(sig, count, scale);
    return number.negative ? -magnitude : magnitude;
}

} // namespace

double TextToNumber(const std::string &str)
{
    const char decimal = DecimalSeparator();
    // When neither separator is a blank, a control character, a letter, a
    // digit or a sign, none of them can be part of an accepted text except
    // the decimal separator as the point, and none can stand in the blanks
    // around it.  Then reading the syntax with every decimal separator taken
    // for a point candidate gives the same result, and no separate scan is
    // needed: a refused character, or a second separator, fails the syntax.
    const bool direct = OrdinarySeparator(decimal) && OrdinarySeparator(ThousandsSeparator());
    const std::size_t point =
        direct ? std::string::npos : FindPoint(str, decimal, ThousandsSeparator());
    const auto [begin, end] = Trimmed(str);
    ReadNumber number = ReadDigits(str, begin, end, point, direct, decimal);
    return Converted(number);
}

} // namespace calc
