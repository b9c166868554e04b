// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "checkedarithmetic.h"

#include "calcerror.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {

// The errors are found by testing operands and result against the IEEE 754
// exception rules, so no trap or status flag is needed.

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

} // namespace calc
