// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Writing numbers in the text form the boxes show.

#include <string>

namespace calc {

// A result rounded to `decimals` decimals, in fixed notation or, too small
// or too large for it, in the exponent form.
std::string FormatValue(double value, int decimals);
// 15 significant digits, in fixed notation where the exponent lies from -5
// to 14.
std::string FormatGeneral(double value);
// d.ddd with `precision` digits and the exponent after them.
std::string FormatExponent(double value, int precision);

// The significant digits both writers start from: those of the exact decimal
// expansion of |value|, or their rounding to 17 digits (ties to even) when
// there are more, less the zeros a carry of that rounding leaves at the end.
// |value| = d.ddd x 10^exponent.  For a finite nonzero value only.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits SignificantDigits(double value);

} // namespace calc
