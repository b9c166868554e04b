// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An independent model of the number routines, written for the fuzz targets
// from the documented behaviour and not from the number routines.  It rests on other
// machinery than the routines do: glibc's strtod and printf (both exact) for
// the decimal conversions, and the processor's IEEE 754 exception flags for
// the checked arithmetic.  The targets compare calc's routines against it.

#include "fuzzsupport.h"

#include <cstddef>
#include <string>

namespace model {

using fuzzsupport::Outcome;

// ---- Checked arithmetic, judged by the hardware exception flags
// (FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW; underflow and inexact are silent).
struct Arith {
    Outcome outcome = Outcome::Returned;
    double value = 0;
};
Arith Add(double a, double b);
Arith Multiply(double a, double b);
Arith Divide(double a, double b);
Arith SquareRoot(double a);
// Ordered a > b: a NaN operand is an invalid operation.
Arith Greater(double a, double b); // value 1 or 0

// r = 1, multiplied by x |n| times, then 1 / r for negative n, each step
// checked.  Walks every step, except that once r is a zero, an infinity, a NaN
// or (with |x| = 1) of magnitude one, the remaining steps can only flip its
// sign, which is done by parity.  So the model is fast only when r reaches such
// a value or an error early; callers keep |n| small otherwise.
Arith IntegerPower(double x, int n);

// ---- Reading a box text under the given separators.
struct Number {
    bool ok = false;
    double value = 0;
};
Number TextToNumber(const std::string &text, char decimal, char thousands);

// ---- Digits of the writers.
struct Digits {
    std::string digits; // no leading zero
    int exponent = 0;   // of the first digit
};
// D: the exact decimal expansion of |v| (trailing zeros dropped), rounded to 17
// digits ties to even when longer, less the zeros a carry leaves.  v finite,
// nonzero.
Digits SignificantDigits(double v);
// Exactly m digits cut from D with the writers' rounding rule.
Digits Cut(const Digits &d, std::size_t m);

std::string FormatGeneral(double v, char decimal);
int ExponentDigitsFor(int precision); // the clamped number of shown digits
std::string FormatExponent(double v, int precision, char decimal);

struct Text {
    Outcome outcome = Outcome::Returned;
    std::string text;
};
Text FormatValue(double v, int decimals, char decimal);

// The subscript rewriting: every R, C, L or Z directly followed by an ASCII
// digit 1 to 4 gets the subscript digit instead, in a single left-to-right pass.
std::string SubscriptIndices(const std::string &text);

} // namespace model
