// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checked arithmetic of the model, judged by the IEEE 754 exception flags that
// the processor raises.  This file is compiled with strict floating-point
// semantics (-ffp-model=strict), so the compiler keeps each operation between
// the clearing and the testing of the flags; the operands also pass through
// volatile variables so that nothing is folded at compile time.

#include "model.h"

#include <cfenv>
#include <cmath>

#pragma STDC FENV_ACCESS ON

namespace model {

namespace {

constexpr int kFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

Arith FromFlags(int flags, double value)
{
    Arith r;
    r.value = value;
    if ((flags & FE_INVALID) != 0) {
        r.outcome = Outcome::InvalidOperation;
    } else if ((flags & FE_DIVBYZERO) != 0) {
        r.outcome = Outcome::DivisionByZero;
    } else if ((flags & FE_OVERFLOW) != 0) {
        r.outcome = Outcome::Overflow;
    }
    return r;
}

// Runs `operation` on a and b between clearing and testing the flags.
template <typename Operation> Arith Checked(Operation operation, double a, double b = 0)
{
    volatile double x = a;
    volatile double y = b;
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double r = operation(x, y);
    const int flags = std::fetestexcept(kFlags);
    return FromFlags(flags, r);
}

} // namespace

Arith Add(double a, double b)
{
    return Checked([](double x, double y) { return x + y; }, a, b);
}

Arith Multiply(double a, double b)
{
    return Checked([](double x, double y) { return x * y; }, a, b);
}

Arith Divide(double a, double b)
{
    return Checked([](double x, double y) { return x / y; }, a, b);
}

Arith SquareRoot(double a)
{
    return Checked([](double x, double) { return std::sqrt(x); }, a);
}

Arith Greater(double a, double b)
{
    Arith r;
    if (std::isnan(a) || std::isnan(b)) {
        r.outcome = Outcome::InvalidOperation;
        return r;
    }
    r.value = a > b ? 1 : 0;
    return r;
}

Arith IntegerPower(double x, int n)
{
    long long remaining = n < 0 ? -static_cast<long long>(n) : static_cast<long long>(n);
    Arith r;
    r.value = 1;
    while (remaining > 0) {
        const double v = r.value;
        const bool settled =
            v == 0 || std::isinf(v) || std::isnan(v) || (std::fabs(v) == 1 && std::fabs(x) == 1);
        if (settled) {
            // Each further step leaves the magnitude as it is (0 stays 0, an
            // infinity stays infinite, 1 stays 1 and a NaN a NaN) and raises
            // nothing: r is 0 only when |x| < 1 and infinite only when x is,
            // so no 0 x infinity can follow.  Only the sign follows the
            // parity when x is negative.
            if (std::signbit(x) && remaining % 2 != 0) {
                r.value = -v;
            }
            break;
        }
        r = Multiply(r.value, x);
        if (r.outcome != Outcome::Returned) {
            return r;
        }
        --remaining;
    }
    if (n < 0) {
        r = Divide(1, r.value);
    }
    return r;
}

} // namespace model
