// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Floating-point arithmetic that raises an error instead of setting a flag.

namespace calc {

// IEEE 754 operations that raise the errors of calcerror.h: an overflow is a
// finite operation with an infinite result; 0 x inf, inf - inf, 0 / 0,
// inf / inf and the square root of a negative number are invalid; a finite
// nonzero number divided by zero is a division by zero.  Quiet NaN operands
// propagate silently, as in IEEE 754.
double Add(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double SquareRoot(double a);
// Ordered comparison a > b; a NaN operand is an invalid operation.
bool Greater(double a, double b);
// x to the power n by repeated multiplication, and its reciprocal for a
// negative n, each step checked.
double IntegerPower(double x, int n);

} // namespace calc
