// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcutils.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

namespace calc {

CalcError::CalcError(const std::string &message)
    : std::runtime_error(message), wholeMessage(std::make_shared<const std::string>(message))
{
}

const std::string &CalcError::message() const noexcept
{
    return *wholeMessage;
}

ConvertError::ConvertError(const std::string &text)
    : CalcError("\"" + text + "\" is an invalid float"),
      boxText(std::make_shared<const std::string>(text))
{
}

const std::string &ConvertError::text() const noexcept
{
    return *boxText;
}

InvalidOperation::InvalidOperation() : CalcError("Invalid floating point operation") {}

DivisionByZero::DivisionByZero() : CalcError("Floating point division by zero") {}

Overflow::Overflow() : CalcError("Floating point overflow") {}

// ---------------------------------------------------------------------------
// Checked arithmetic.  The errors are found by testing operands and result
// against the IEEE 754 exception rules, so no trap or status flag is needed.

double Add(double a, double b)
{
    const double r = a + b;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) {
        throw InvalidOperation(); // inf + (-inf)
    }
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        throw Overflow();
    }
    return r;
}

double Multiply(double a, double b)
{
    const double r = a * b;
    if (std::isnan(r) && !std::isnan(a) && !std::isnan(b)) {
        throw InvalidOperation(); // 0 * inf
    }
    if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        throw Overflow();
    }
    return r;
}

double Divide(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return a / b;
    }
    if (b == 0) {
        if (a == 0) {
            throw InvalidOperation();
        }
        if (std::isfinite(a)) {
            throw DivisionByZero();
        }
        return a / b; // an infinity divided by zero is exact, no exception
    }
    if (std::isinf(a) && std::isinf(b)) {
        throw InvalidOperation();
    }
    const double r = a / b;
    if (std::isinf(r) && std::isfinite(a)) {
        throw Overflow();
    }
    return r;
}

double SquareRoot(double a)
{
    if (a < 0) { // false for -0 and NaN, whose roots are themselves
        throw InvalidOperation();
    }
    return std::sqrt(a);
}

bool Greater(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        throw InvalidOperation();
    }
    return a > b;
}

// ---------------------------------------------------------------------------
// Regional settings.  One thread only, so plain variables suffice.

namespace {
char decimalSeparator = '.';
char thousandsSeparator = ',';
} // namespace

void SetSeparators(char decimal, char thousands)
{
    decimalSeparator = decimal;
    thousandsSeparator = thousands;
}

char DecimalSeparator()
{
    return decimalSeparator;
}

char ThousandsSeparator()
{
    return thousandsSeparator;
}

// ---------------------------------------------------------------------------
// Reading numbers.

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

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

// Increments the decimal digits digits[0..count); returns true when the carry
// runs past the first digit (all digits were 9 and are now 0).
bool IncrementDigits(char *digits, std::size_t count)
{
    for (char *p = digits + count; p != digits;) {
        --p;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

bool IncrementDigits(std::string &digits)
{
    return IncrementDigits(digits.data(), digits.size());
}

// The powers of ten that are exact doubles: 10^0 to 10^22.
constexpr double ExactPowersOfTen[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22,
};
constexpr int LargestExactPowerOfTen = 22;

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

// ---------------------------------------------------------------------------
// Writing numbers.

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

namespace {
bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
} // namespace

double IntegerPower(double x, int n)
{
    const long long count = n < 0 ? -static_cast<long long>(n) : n;
    double r = 1;
    double previous = 0;
    double beforePrevious = 0;
    for (long long i = 1; i <= count; ++i) {
        beforePrevious = previous;
        previous = r;
        r = Multiply(r, x);
        // Once r repeats the value of two steps before, the products cycle with
        // period 2 (or stand still) and raise nothing new: skip to the end.
        if (i >= 2 && SameBits(r, beforePrevious)) {
            if ((count - i) % 2 != 0) {
                r = previous;
            }
            break;
        }
    }
    if (n < 0) {
        r = Divide(1, r);
    }
    return r;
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

// ---------------------------------------------------------------------------
// Subscript digits.

const std::array<std::string, 5> Subscripts = {
    "",
    "\xE2\x82\x81", // U+2081
    "\xE2\x82\x82", // U+2082
    "\xE2\x82\x83", // U+2083
    "\xE2\x82\x84", // U+2084
};

std::string SubscriptIndices(const std::string &text)
{
    std::string s = text;
    for (int i = 1; i <= 4; ++i) {
        for (const char letter : {'R', 'C', 'L', 'Z'}) {
            const std::string pattern{letter, static_cast<char>('0' + i)};
            const std::string replacement = letter + Subscripts[static_cast<std::size_t>(i)];
            for (std::size_t pos = s.find(pattern); pos != std::string::npos;
                 pos = s.find(pattern, pos + replacement.size())) {
                s.replace(pos, pattern.size(), replacement);
            }
        }
    }
    return s;
}

} // namespace calc
