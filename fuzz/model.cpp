// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's reader and writers.  Decimal conversions go through glibc:
// strtod (correctly rounded, subnormals and overflow included) for reading and
// printf's %e (exact digits, ties to even in the default rounding mode) for
// writing, so that no code path is shared with the number routines.

#include "model.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace model {

// ---------------------------------------------------------------------------
// Reading.

namespace {

bool Blank(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

bool Digit(char c)
{
    return c >= '0' && c <= '9';
}

// Adds one in the last place of a digit string.  When that carries past the
// first digit, the digits become 1 followed by zeros, standing one place
// higher, and the result is true.
bool AddOneInLastPlace(std::string &digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') {
        digits[i - 1] = '0';
        --i;
    }
    if (i == 0) {
        digits.front() = '1';
        return true;
    }
    ++digits[i - 1];
    return false;
}

// Rounds a digit string to `keep` digits, ties to even.  *up tells whether
// the kept digits were incremented, *carry whether that ran past the first digit
// (the result is then 1 followed by zeros, standing one place higher).
std::string RoundHalfEven(const std::string &digits, std::size_t keep, bool *up, int *carry)
{
    *up = false;
    *carry = 0;
    if (digits.size() <= keep) {
        return digits;
    }
    std::string kept = digits.substr(0, keep);
    const char next = digits[keep];
    bool tail = false; // any nonzero digit after `next`
    for (std::size_t i = keep + 1; i < digits.size(); ++i) {
        tail = tail || digits[i] != '0';
    }
    const bool odd = (kept.back() - '0') % 2 == 1;
    *up = next > '5' || (next == '5' && (tail || odd));
    if (*up && AddOneInLastPlace(kept)) {
        *carry = 1;
    }
    return kept;
}

} // namespace

Number TextToNumber(const std::string &text, char decimal, char thousands)
{
    const Number fail;
    if (thousands != decimal && text.find(thousands) != std::string::npos) {
        return fail;
    }
    if (decimal != '.' && text.find('.') != std::string::npos) {
        return fail;
    }
    const std::size_t point = text.find(decimal);

    std::size_t first = 0;
    std::size_t last = text.size(); // one past
    while (first < last && Blank(text[first])) {
        ++first;
    }
    while (last > first && Blank(text[last - 1])) {
        --last;
    }
    if (last - first >= 256) {
        return fail;
    }

    // Classify the remaining characters: d digit, p the decimal point,
    // s sign, e exponent letter, _ space, o anything else.
    std::string cls;
    for (std::size_t i = first; i < last; ++i) {
        const char c = text[i];
        if (i == point) {
            cls += 'p';
        } else if (Digit(c)) {
            cls += 'd';
        } else if (c == '+' || c == '-') {
            cls += 's';
        } else if (c == 'e' || c == 'E') {
            cls += 'e';
        } else if (c == ' ') {
            cls += '_';
        } else {
            cls += 'o';
        }
    }
    const std::string body = text.substr(first, last - first);

    std::size_t at = 0;
    while (at < cls.size() && cls[at] == '_') {
        ++at;
    }
    bool negative = false;
    if (at < cls.size() && cls[at] == 's') {
        negative = body[at] == '-';
        ++at;
    }
    const std::string rest = body.substr(at);
    const std::string restCls = cls.substr(at);
    if (rest.size() == 3 && restCls.find('p') == std::string::npos) {
        std::string lower;
        for (const char c : rest) {
            lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
        }
        if (lower == "inf") {
            return {true, negative ? -HUGE_VAL : HUGE_VAL};
        }
        if (lower == "nan") {
            return {true, std::nan("")};
        }
    }
    if (rest.empty() || restCls.back() == 'e') {
        return fail; // a sign alone, nothing at all, or a final E
    }
    // digits [point digits] [E [sign] digits], each run possibly empty
    std::string integerDigits;
    std::string fractionDigits;
    std::string exponentDigits;
    bool exponentNegative = false;
    std::size_t j = 0;
    while (j < restCls.size() && restCls[j] == 'd') {
        integerDigits += rest[j++];
    }
    if (j < restCls.size() && restCls[j] == 'p') {
        ++j;
        while (j < restCls.size() && restCls[j] == 'd') {
            fractionDigits += rest[j++];
        }
    }
    if (j < restCls.size() && restCls[j] == 'e') {
        ++j;
        if (j < restCls.size() && restCls[j] == 's') {
            exponentNegative = rest[j] == '-';
            ++j;
        }
        while (j < restCls.size() && restCls[j] == 'd') {
            exponentDigits += rest[j++];
        }
    }
    if (j != restCls.size()) {
        return fail;
    }

    // The value.
    std::string significant = integerDigits + fractionDigits;
    const std::size_t nonzero = significant.find_first_not_of('0');
    if (nonzero == std::string::npos) {
        return {true, negative ? -0.0 : 0.0};
    }
    significant.erase(0, nonzero);
    // At most 255 digits stand in the text, so beyond 10^8 the exponent makes
    // the value infinite or zero whatever the digits: saturate there.
    long long exponent = 0;
    for (const char c : exponentDigits) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 100'000'000) {
            exponent = 100'000'000;
        }
    }
    if (exponentNegative) {
        exponent = -exponent;
    }
    long long scale = exponent - static_cast<long long>(fractionDigits.size());
    if (significant.size() > 19) {
        bool up = false;
        int carry = 0;
        scale += static_cast<long long>(significant.size() - 19);
        significant = RoundHalfEven(significant, 19, &up, &carry);
        scale += carry;
    }
    const std::string decimalText = significant + "e" + std::to_string(scale);
    const double magnitude = std::strtod(decimalText.c_str(), nullptr);
    return {true, negative ? -magnitude : magnitude};
}

// ---------------------------------------------------------------------------
// Digits.

namespace {

// printf's %.*e of |v|: all digits (no point) and the exponent.
Digits Printed(double v, int fractionDigits)
{
    static char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.*e", fractionDigits, std::fabs(v));
    // d.ddd...e[+-]x: the first digit, then the fraction digits
    const char *e = std::strchr(buffer, 'e');
    Digits d;
    d.digits.reserve(static_cast<std::size_t>(e - buffer));
    d.digits += buffer[0];
    if (buffer[1] == '.') {
        d.digits.append(buffer + 2, static_cast<std::size_t>(e - (buffer + 2)));
    }
    d.exponent = std::atoi(e + 1);
    return d;
}

void DropTrailingZeros(std::string &s)
{
    const std::size_t last = s.find_last_not_of('0');
    s.resize(last == std::string::npos ? 0 : last + 1);
}

} // namespace

Digits SignificantDigits(double v)
{
    // A small cache: the targets ask for the same few values again and again.
    struct Entry {
        bool used = false;
        std::uint64_t bits = 0;
        Digits digits;
    };
    static Entry cache[16];
    const std::uint64_t bits = fuzzsupport::Bits(v);
    Entry &entry = cache[(bits * 0x9E3779B97F4A7C15ull) >> 60];
    if (entry.used && entry.bits == bits) {
        return entry.digits;
    }

    // 17 correctly rounded digits; when the last is not 0 they are D already
    // (a carry would have left a 0 at the end).
    Digits d = Printed(v, 16);
    if (d.digits.back() == '0') {
        // A double's expansion has at most 767 significant digits.
        Digits exact = Printed(v, 800);
        DropTrailingZeros(exact.digits);
        if (exact.digits.size() > 17) {
            bool up = false;
            int carry = 0;
            exact.digits = RoundHalfEven(exact.digits, 17, &up, &carry);
            exact.exponent += carry;
            if (up) {
                // The incremented digit is not 0, so every zero after it was
                // left by the carry; rounded down, zeros are genuine and stay.
                DropTrailingZeros(exact.digits);
            }
        }
        d = exact;
    }
    entry.used = true;
    entry.bits = bits;
    entry.digits = d;
    return d;
}

Digits Cut(const Digits &d, std::size_t m)
{
    std::string s = d.digits;
    int x = d.exponent;
    const std::size_t n = s.size();
    if (n <= m) {
        s.append(m - n, '0');
        return {s, x};
    }
    const char firstDropped = s[m];
    bool up = firstDropped >= '5';
    if (firstDropped == '4' && n - m >= 4) {
        // every digit strictly between the 4 and the next-to-last digit is 9,
        // and the next-to-last digit is 8 or 9
        bool nines = true;
        for (std::size_t i = m + 1; i < n - 2; ++i) {
            nines = nines && s[i] == '9';
        }
        up = nines && (s[n - 2] == '8' || s[n - 2] == '9');
    }
    s.resize(m);
    if (up && AddOneInLastPlace(s)) {
        ++x;
    }
    return {s, x};
}

// ---------------------------------------------------------------------------
// Writers.

namespace {

std::string NonFinite(double v)
{
    if (std::isnan(v)) {
        return "Nan";
    }
    return v < 0 ? "-Inf" : "+Inf";
}

} // namespace

std::string FormatGeneral(double v, char decimal)
{
    if (!std::isfinite(v)) {
        return NonFinite(v);
    }
    if (v == 0) {
        return "0";
    }
    const Digits c = Cut(SignificantDigits(v), 15);
    const int x = c.exponent;
    std::string text = v < 0 ? "-" : "";
    if (x >= -5 && x <= 14) {
        // The digits d1..d15 stand for 0.d1d2...d15 x 10^(x+1).
        std::string all = c.digits;
        std::size_t integerCount = 0;
        if (x + 1 > 0) {
            integerCount = static_cast<std::size_t>(x + 1);
        } else {
            all.insert(0, static_cast<std::size_t>(-(x + 1)), '0');
        }
        std::string integer = all.substr(0, integerCount);
        std::string fraction = all.substr(integerCount);
        if (integer.empty()) {
            integer = "0";
        }
        DropTrailingZeros(fraction);
        text += integer;
        if (!fraction.empty()) {
            text += decimal;
            text += fraction;
        }
    } else {
        std::string fraction = c.digits.substr(1);
        DropTrailingZeros(fraction);
        text += c.digits[0];
        if (!fraction.empty()) {
            text += decimal;
            text += fraction;
        }
        text += 'E';
        text += x < 0 ? "-" + std::to_string(-x) : std::to_string(x);
    }
    return text;
}

int ExponentDigitsFor(int precision)
{
    if (precision == -1 || precision > 15) {
        return 15;
    }
    if (precision < 2) {
        return 2;
    }
    return precision;
}

std::string FormatExponent(double v, int precision, char decimal)
{
    if (!std::isfinite(v)) {
        return NonFinite(v);
    }
    const auto m = static_cast<std::size_t>(ExponentDigitsFor(precision));
    if (v == 0) {
        return std::string("0") + decimal + std::string(m - 1, '0');
    }
    const Digits c = Cut(SignificantDigits(v), m);
    std::string text = v < 0 ? "-" : "";
    text += c.digits.substr(0, 1);
    text += decimal;
    text += c.digits.substr(1);
    if (c.exponent != 0) {
        text += 'E';
        text += c.exponent < 0 ? '-' : '+';
        text += std::to_string(c.exponent < 0 ? -c.exponent : c.exponent);
    }
    return text;
}

Text FormatValue(double v, int decimals, char decimal)
{
    if (v == 0) {
        return {Outcome::Returned, "0"};
    }
    if (decimals < 0) {
        return {Outcome::Returned, ""};
    }
    const Arith p = IntegerPower(10, decimals);
    if (p.outcome != Outcome::Returned) {
        return {p.outcome, ""};
    }
    const Arith s = Multiply(v, p.value);
    if (s.outcome != Outcome::Returned) {
        return {s.outcome, ""};
    }
    // Conversion to a signed 64-bit integer: NaN, infinities and values
    // outside [-2^63, 2^63) are invalid.
    const double two63 = std::ldexp(1.0, 63);
    if (std::isnan(s.value) || s.value >= two63 || s.value < -two63) {
        return {Outcome::InvalidOperation, ""};
    }
    // Ties to even, by hand: s - floor(s) is exact.
    const double below = std::floor(s.value);
    const double fraction = s.value - below;
    double k = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) {
        k = below + 1;
    }
    const Arith r = Divide(k, p.value);
    if (r.outcome != Outcome::Returned) {
        return {r.outcome, ""};
    }
    const Arith q = IntegerPower(10, -decimals);
    if (q.outcome != Outcome::Returned) {
        return {q.outcome, ""};
    }
    if (q.value > std::fabs(r.value)) {
        return {Outcome::Returned, FormatExponent(v, decimals, decimal)};
    }
    return {Outcome::Returned, FormatGeneral(r.value, decimal)};
}

// ---------------------------------------------------------------------------
// Subscripts.

std::string SubscriptIndices(const std::string &text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        out += c;
        const bool letter = c == 'R' || c == 'C' || c == 'L' || c == 'Z';
        if (letter && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '4') {
            out += "\xE2\x82";
            out += static_cast<char>(0x80 + (text[i + 1] - '0'));
            ++i;
        }
    }
    return out;
}

} // namespace model
