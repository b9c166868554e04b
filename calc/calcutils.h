// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Number routines shared by every bridge window: the one text form in which
// numbers are read from and written to the boxes, checked floating-point
// arithmetic, and subscript digits for component names.  No toolkit headers.

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace calc {

// Every error the routines raise, with the message the program shows.  A box
// text may hold a NUL character, where the C string of what() would end, so
// the whole message is message().
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string &message);
    const std::string &message() const noexcept;

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> wholeMessage;
};

// A box text that is not a number: "<text> is an invalid float" (quoted).
class ConvertError : public CalcError {
public:
    explicit ConvertError(const std::string &text);
    // The box text as it stood in the box.
    const std::string &text() const noexcept;

private:
    std::shared_ptr<const std::string> boxText;
};

class InvalidOperation : public CalcError {
public:
    InvalidOperation();
};

class DivisionByZero : public CalcError {
public:
    DivisionByZero();
};

class Overflow : public CalcError {
public:
    Overflow();
};

// IEEE 754 operations that raise the errors above instead of setting flags:
// an overflow is a finite operation with an infinite result; 0 x inf,
// inf - inf, 0 / 0, inf / inf and the square root of a negative number are
// invalid; a finite nonzero number divided by zero is a division by zero.
// Quiet NaN operands propagate silently, as in IEEE 754.
double Add(double a, double b);
double Multiply(double a, double b);
double Divide(double a, double b);
double SquareRoot(double a);
// Ordered comparison a > b; a NaN operand is an invalid operation.
bool Greater(double a, double b);

// Decimal and thousands separator used by TextToNumber and the writers.
void SetSeparators(char decimalSeparator, char thousandsSeparator);
char DecimalSeparator();
char ThousandsSeparator();

double TextToNumber(const std::string &text);
std::string FormatValue(double value, int decimals);
std::string FormatGeneral(double value);
std::string FormatExponent(double value, int precision);
double IntegerPower(double x, int n);

// The significant digits both writers start from: those of the exact decimal
// expansion of |value|, or their rounding to 17 digits (ties to even) when
// there are more, less the zeros a carry of that rounding leaves at the end.
// |value| = d.ddd x 10^exponent.  For a finite nonzero value only.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};
DecimalDigits SignificantDigits(double value);

// Index 1 to 4 hold the subscript digits; index 0 is unused.
extern const std::array<std::string, 5> Subscripts;
std::string SubscriptIndices(const std::string &text);

} // namespace calc
