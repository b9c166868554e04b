#include "calcutils.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace calc {

ConvertError::ConvertError(const std::string &text)
    : CalcError("\"" + text + "\" is an invalid float")
{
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

bool EqualsIgnoringCase(const std::string &text, std::size_t from, std::size_t to, const char *word)
{
    std::size_t i = from;
    for (; *word != '\0'; ++word, ++i) {
        if (i >= to || Lower(text[i]) != *word) {
            return false;
        }
    }
    return i == to;
}

// Increments a string of decimal digits; returns true when the carry runs past
// the first digit (all digits were 9 and are now 0).
bool IncrementDigits(std::string &digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Nearest double to sig x 10^scale, sig being at most 20 significant digits
// without leading zeros.  Magnitudes outside the double range saturate to
// infinity or zero instead of failing.
double DecimalToDouble(const std::string &sig, long long scale)
{
    const long long leading = scale + static_cast<long long>(sig.size()) - 1;
    // Far beyond 1e308 and far below 5e-324 nothing needs to be parsed; this
    // also keeps the exponent text short.
    if (leading > 400) {
        return std::numeric_limits<double>::infinity();
    }
    if (leading < -400) {
        return 0.0;
    }
    const std::string text = sig + "e" + std::to_string(scale);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    static_cast<void>(ptr);
    if (ec == std::errc::result_out_of_range) {
        return leading > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

} // namespace

double TextToNumber(const std::string &text)
{
    const char decimal = DecimalSeparator();
    const char thousands = ThousandsSeparator();
    if (thousands != decimal && text.find(thousands) != std::string::npos) {
        throw ConvertError(text);
    }
    if (decimal != '.' && text.find('.') != std::string::npos) {
        throw ConvertError(text);
    }
    // Only the first separator is the point; a later one is an ordinary
    // character and fails the syntax below.
    const std::size_t point = text.find(decimal);

    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) {
        --end;
    }
    if (end - begin >= 256) {
        throw ConvertError(text);
    }

    std::size_t i = begin;
    auto plain = [&](std::size_t j) { return j < end && j != point; };
    while (plain(i) && text[i] == ' ') {
        ++i;
    }
    bool negative = false;
    if (plain(i) && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool pointInRest = point >= i && point < end;
    if (!pointInRest && EqualsIgnoringCase(text, i, end, "inf")) {
        const double inf = std::numeric_limits<double>::infinity();
        return negative ? -inf : inf;
    }
    if (!pointInRest && EqualsIgnoringCase(text, i, end, "nan")) {
        return std::numeric_limits<double>::quiet_NaN();
    }

    const std::size_t numberStart = i;
    std::string mantissa; // integer and fraction digits together
    long long fractionDigits = 0;
    while (plain(i) && IsDigit(text[i])) {
        mantissa += text[i++];
    }
    if (i < end && i == point) {
        ++i;
        while (plain(i) && IsDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    long long exponent = 0;
    if (plain(i) && (text[i] == 'E' || text[i] == 'e')) {
        if (i + 1 == end) {
            throw ConvertError(text);
        }
        ++i;
        bool exponentNegative = false;
        if (plain(i) && (text[i] == '+' || text[i] == '-')) {
            exponentNegative = text[i] == '-';
            ++i;
        }
        // Any number of exponent digits is allowed; past a billion the value
        // is infinite or zero anyway, so the exponent saturates there.
        while (plain(i) && IsDigit(text[i])) {
            if (exponent < 1'000'000'000) {
                exponent = exponent * 10 + (text[i] - '0');
            }
            ++i;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (i != end || i == numberStart) {
        throw ConvertError(text);
    }

    const std::size_t firstSignificant = mantissa.find_first_not_of('0');
    if (firstSignificant == std::string::npos) {
        return negative ? -0.0 : 0.0;
    }
    std::string sig = mantissa.substr(firstSignificant);
    long long scale = exponent - fractionDigits;
    // Only 19 significant digits count; the rest round the 19th, ties to even.
    constexpr std::size_t kept = 19;
    if (sig.size() > kept) {
        const char first = sig[kept];
        bool up = first > '5';
        if (first == '5') {
            const bool beyondHalf = sig.find_first_not_of('0', kept + 1) != std::string::npos;
            up = beyondHalf || (sig[kept - 1] - '0') % 2 != 0;
        }
        scale += static_cast<long long>(sig.size() - kept);
        sig.resize(kept);
        if (up && IncrementDigits(sig)) {
            sig.insert(sig.begin(), '1');
        }
    }
    const double magnitude = DecimalToDouble(sig, scale);
    return negative ? -magnitude : magnitude;
}

// ---------------------------------------------------------------------------
// Writing numbers.

namespace {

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
    ++p; // 'e'
    const bool negative = *p == '-';
    ++p;
    int exponent = 0;
    for (; p < result.ptr; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    d.exponent = negative ? -exponent : exponent;
    return d;
}

void StripTrailingZeros(std::string &digits)
{
    const std::size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 0 : last + 1);
}

constexpr std::size_t kDigitLimit = 17;

// The 17-digit string from to_chars with its trailing zeros removed.  Those
// zeros are padding of a short expansion or left by a carry, both of which
// are dropped, unless the expansion was longer and rounded down onto genuine
// zeros; *stripped tells the caller that it may have to look closer.
DecimalDigits FastDigits(double value, bool *stripped)
{
    DecimalDigits d = ScientificDigits(value, kDigitLimit - 1);
    const std::size_t before = d.digits.size();
    StripTrailingZeros(d.digits);
    *stripped = d.digits.size() != before;
    return d;
}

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
            d.digits = "1";
            ++d.exponent;
        }
        StripTrailingZeros(d.digits);
    }
    return d;
}

// A dropped 4 followed by nines up to an 8 or 9 in the next-to-last place
// counts as reaching one half, so the cut rounds up.
bool FourRoundsUp(const std::string &digits, std::size_t m)
{
    const std::size_t n = digits.size();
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

// Exactly m shown digits of a finite nonzero value and the decimal exponent
// of the first one.
DecimalDigits CutDigits(double value, std::size_t m)
{
    bool stripped = false;
    DecimalDigits d = FastDigits(value, &stripped);
    if (d.digits.size() <= m) {
        d.digits.append(m - d.digits.size(), '0');
        return d;
    }
    bool up = d.digits[m] >= '5';
    if (d.digits[m] == '4') {
        if (stripped) {
            d = ExactDigits(value);
        }
        up = FourRoundsUp(d.digits, m);
    }
    d.digits.resize(m);
    if (up && IncrementDigits(d.digits)) {
        d.digits = "1" + std::string(m - 1, '0');
        ++d.exponent;
    }
    return d;
}

// Infinities and NaN; empty for a finite value.
std::string NonFiniteText(double value)
{
    if (std::isnan(value)) {
        return "Nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Inf" : "+Inf";
    }
    return {};
}

} // namespace

DecimalDigits SignificantDigits(double value)
{
    if (value == 0 || !std::isfinite(value)) {
        return {};
    }
    bool stripped = false;
    const DecimalDigits d = FastDigits(value, &stripped);
    return stripped ? ExactDigits(value) : d;
}

std::string FormatGeneral(double value)
{
    if (std::string word = NonFiniteText(value); !word.empty()) {
        return word;
    }
    if (value == 0) {
        return "0";
    }
    constexpr std::size_t m = 15;
    const DecimalDigits d = CutDigits(value, m);
    std::string digits = d.digits;
    const int x = d.exponent;
    // The first cut digit is never 0, so a negative value always keeps its "-".
    std::string text = value < 0 ? "-" : "";
    if (x >= -5 && x <= 14) {
        std::string integer;
        std::string fraction;
        if (x >= 0) {
            integer = digits.substr(0, static_cast<std::size_t>(x) + 1);
            fraction = digits.substr(static_cast<std::size_t>(x) + 1);
        } else {
            integer = "0";
            fraction = std::string(static_cast<std::size_t>(-x - 1), '0') + digits;
        }
        StripTrailingZeros(fraction);
        text += integer;
        if (!fraction.empty()) {
            text += DecimalSeparator() + fraction;
        }
    } else {
        std::string fraction = digits.substr(1);
        StripTrailingZeros(fraction);
        text += digits[0];
        if (!fraction.empty()) {
            text += DecimalSeparator() + fraction;
        }
        text += 'E';
        if (x < 0) {
            text += '-';
        }
        text += std::to_string(x < 0 ? -x : x);
    }
    return text;
}

std::string FormatExponent(double value, int precision)
{
    if (std::string word = NonFiniteText(value); !word.empty()) {
        return word;
    }
    int m = precision;
    if (m == -1 || m > 15) {
        m = 15;
    } else if (m < 2) {
        m = 2;
    }
    const auto count = static_cast<std::size_t>(m);
    if (value == 0) {
        return "0" + std::string(1, DecimalSeparator()) + std::string(count - 1, '0');
    }
    const DecimalDigits d = CutDigits(value, count);
    std::string text = value < 0 ? "-" : "";
    text += d.digits[0];
    text += DecimalSeparator();
    text += d.digits.substr(1);
    if (d.exponent != 0) {
        text += 'E';
        text += d.exponent < 0 ? '-' : '+';
        text += std::to_string(d.exponent < 0 ? -d.exponent : d.exponent);
    }
    return text;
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
    const double s = Multiply(value, IntegerPower(10, decimals));
    // 2^63 is exact as a double; outside [-2^63, 2^63) no 64-bit integer fits.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(s) || !(s < limit) || s < -limit) {
        throw InvalidOperation();
    }
    const auto k = static_cast<std::int64_t>(std::nearbyint(s)); // ties to even
    const double r = Divide(static_cast<double>(k), IntegerPower(10, decimals));
    if (Greater(IntegerPower(10, -decimals), std::fabs(r))) {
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
