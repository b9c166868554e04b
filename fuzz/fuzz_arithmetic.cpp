// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the checked arithmetic behind every computation on values
// read from the boxes, calc::Add, Multiply, Divide, SquareRoot, Greater, and
// calc::IntegerPower.
//
// Input (missing bytes read as zero):
//   byte 0      selector: for |n| beyond 4096 it picks x among values whose
//               powers settle early (0, 1, -1, 10, 0.5, infinities, NaN, ...),
//               so that the model's step-by-step walk stays short;
//   bytes 1-8   a, bytes 9-16 b (any bit pattern; a signalling NaN is made
//               quiet, as the routines' rule covers quiet NaNs);
//   bytes 17-20 n, a signed 32-bit integer (with fewer bytes there, one
//               signed byte).
//
// Properties: each routine raises exactly the error the processor's IEEE 754
// flags give for the same operation (invalid operation, division by zero,
// overflow; an ordered comparison with a NaN is invalid) and otherwise returns
// the same double bit for bit; IntegerPower(x, n) equals the model's
// multiplication n times, each step checked, then 1 / r for negative n; and
// nothing but calc's own errors is ever thrown.

#include "checkedarithmetic.h"
#include "fuzzsupport.h"
#include "model.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

using fuzzsupport::Call;
using fuzzsupport::Outcome;
using fuzzsupport::Same;
using fuzzsupport::Show;

namespace {

double Quiet(double v)
{
    if (std::isnan(v)) {
        return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) | 0x0008000000000000ull);
    }
    return v;
}

template <typename W, typename F> void Compare(const W &describe, const model::Arith &expected, F f)
{
    double value = 0;
    const Outcome o = Call(describe, &value, f);
    FUZZ_CHECK(o == expected.outcome,
               describe() + " ended with " + fuzzsupport::Name(o) + " " +
                   (o == Outcome::Returned ? Show(value) : std::string()) + ", expected " +
                   fuzzsupport::Name(expected.outcome) + " " +
                   (expected.outcome == Outcome::Returned ? Show(expected.value) : std::string()));
    if (o == Outcome::Returned) {
        FUZZ_CHECK(Same(value, expected.value),
                   describe() + " gave " + Show(value) + ", expected " + Show(expected.value));
    }
}

void Check(double a, double b, double x, int n)
{
    const auto two = [&](const char *name) {
        return [=] { return std::string(name) + "(" + Show(a) + ", " + Show(b) + ")"; };
    };
    Compare(two("Add"), model::Add(a, b), [&] { return calc::Add(a, b); });
    Compare(two("Multiply"), model::Multiply(a, b), [&] { return calc::Multiply(a, b); });
    Compare(two("Divide"), model::Divide(a, b), [&] { return calc::Divide(a, b); });
    Compare([&] { return "SquareRoot(" + Show(a) + ")"; }, model::SquareRoot(a),
            [&] { return calc::SquareRoot(a); });
    Compare(two("Greater"), model::Greater(a, b), [&] { return calc::Greater(a, b) ? 1.0 : 0.0; });
    Compare([&] { return "IntegerPower(" + Show(x) + ", " + std::to_string(n) + ")"; },
            model::IntegerPower(x, n), [&] { return calc::IntegerPower(x, n); });
}

void SelfTest()
{
    const double inf = HUGE_VAL;
    FUZZ_CHECK(model::Multiply(1e308, 10).outcome == Outcome::Overflow, "model: overflow flag");
    FUZZ_CHECK(model::Multiply(0, inf).outcome == Outcome::InvalidOperation, "model: 0 x inf");
    FUZZ_CHECK(model::Add(inf, -inf).outcome == Outcome::InvalidOperation, "model: inf - inf");
    FUZZ_CHECK(model::Divide(1, 0).outcome == Outcome::DivisionByZero, "model: 1 / 0");
    FUZZ_CHECK(model::Divide(0, 0).outcome == Outcome::InvalidOperation, "model: 0 / 0");
    FUZZ_CHECK(model::Divide(inf, 0).outcome == Outcome::Returned, "model: inf / 0");
    FUZZ_CHECK(model::SquareRoot(-1).outcome == Outcome::InvalidOperation, "model: sqrt(-1)");
    FUZZ_CHECK(model::SquareRoot(-0.0).outcome == Outcome::Returned, "model: sqrt(-0)");
    FUZZ_CHECK(model::Add(std::nan(""), 1).outcome == Outcome::Returned, "model: quiet NaN");
    FUZZ_CHECK(model::Multiply(1e-300, 1e-300).outcome == Outcome::Returned, "model: underflow");
    FUZZ_CHECK(model::IntegerPower(10, 3).value == 1000, "model: 10^3");
    FUZZ_CHECK(model::IntegerPower(10, -3).value == 1 / 1000.0, "model: 10^-3");
    FUZZ_CHECK(model::IntegerPower(0, 0).value == 1, "model: 0^0");
    FUZZ_CHECK(model::IntegerPower(0, -1).outcome == Outcome::DivisionByZero, "model: 0^-1");
    FUZZ_CHECK(model::IntegerPower(-1, 2147483647).value == -1, "model: (-1)^odd");
    const double samples[] = {0,      -0.0, 1,    -1,           10, 0.5, 1e308,    1e-308,
                              5e-324, inf,  -inf, std::nan(""), 2,  -3,  1.0000001};
    for (const double a : samples) {
        for (const double b : samples) {
            Check(a, b, a, 3);
            Check(a, b, a, -2);
        }
    }
    Check(1, 1, 10, 22);
    Check(1, 1, 10, -22);
    Check(1, 1, 10, 400);
    Check(1, 1, 10, -400);
    Check(1, 1, -1, -2147483647 - 1);
    Check(1, 1, -0.0, 2147483647);
    Check(1, 1, 0.5, -2147483647);
    Check(1, 1, -inf, 2147483646);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    SelfTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzsupport::Reader in(data, size);
    const std::uint8_t selector = in.Byte();
    const double a = Quiet(in.Double());
    const double b = Quiet(in.Double());
    const int n = in.Integer();
    double x = a;
    if (n > 4096 || n < -4096) {
        static const double settling[] = {
            0, -0.0, 1,     -1,      10,       -10,       0.5,          -0.5,
            2, 0.1,  1e300, -1e-300, HUGE_VAL, -HUGE_VAL, std::nan(""), 1e-320};
        x = settling[selector % (sizeof settling / sizeof settling[0])];
    }
    Check(a, b, x, n);
    return 0;
}
