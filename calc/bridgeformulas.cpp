// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridgeformulas.h"

#include "checkedarithmetic.h"

namespace calc {

// Each formula scales its inputs by the unit factors, works through the checked arithmetic
// functions, and divides the component values it found by their factors at the end. The functions
// share no state and test no input themselves: a zero divisor or an overflow surfaces as the
// exception of the step that meets it, and then no partial result is returned. Regrouping the
// products can change the last bit of a result or which error is raised.
Unknowns WheatstoneBridge(const Components &known, const UnitFactors &units)
{
    const double r1 = Multiply(known.r1, units.resistance);
    const double r2 = Multiply(known.r2, units.resistance);
    const double r3 = Multiply(known.r3, units.resistance);
    return {.r4 = Divide(Multiply(Divide(r2, r1), r3), units.resistance)};
}

Unknowns MaxwellBridge(const Components &known, const UnitFactors &units)
{
    const double r2 = Multiply(known.r2, units.resistance);
    const double r3 = Multiply(known.r3, units.resistance);
    const double r1 = Multiply(known.r1, units.resistance);
    const double c1 = Multiply(known.c1, units.capacitance);
    // With C1 = 1e-6, R2 = 100 and R3 = 1000 after scaling, L4 is 0.1 henry, given back as 100
    // when the inductance factor is 0.001.
    const double l4 = Divide(Multiply(Multiply(c1, r2), r3), units.inductance);
    return {.r4 = Divide(Divide(Multiply(r2, r3), r1), units.resistance), .l4 = l4};
}

Unknowns HayBridge(const Components &known, const UnitFactors &units)
{
    const double r2 = Multiply(known.r2, units.resistance);
    const double r3 = Multiply(known.r3, units.resistance);
    const double r1 = Multiply(known.r1, units.resistance);
    const double c1 = Multiply(known.c1, units.capacitance);
    const double w = Multiply(TwoPi, known.f);
    const double w2 = Multiply(w, w);
    // Written out for each unknown, as the formula is.
    const auto denominator = [&] {
        // For finite inputs this sum is at least 1, so neither division by it can meet a zero
        // divisor.
        return Add(Multiply(Multiply(c1, c1), Multiply(Multiply(r1, r1), w2)), 1);
    };
    const double l4 =
        Divide(Divide(Multiply(Multiply(r2, r3), c1), denominator()), units.inductance);
    const double numerator =
        Multiply(Multiply(Multiply(Multiply(Multiply(c1, c1), w2), r1), r2), r3);
    return {.r4 = Divide(Divide(numerator, denominator()), units.resistance), .l4 = l4};
}

Unknowns ScheringBridge(const Components &known, const UnitFactors &units)
{
    const double r2 = Multiply(known.r2, units.resistance);
    const double r1 = Multiply(known.r1, units.resistance);
    const double c3 = Multiply(known.c3, units.capacitance);
    const double c1 = Multiply(known.c1, units.capacitance);
    const double c4 = Divide(Multiply(Divide(r1, r2), c3), units.capacitance);
    return {.r4 = Divide(Multiply(Divide(c1, c3), r2), units.resistance), .c4 = c4};
}

Unknowns WienBridge(const Components &known, const UnitFactors &units)
{
    const double r1 = Multiply(known.r1, units.resistance);
    const double r3 = Multiply(known.r3, units.resistance);
    const double c1 = Multiply(known.c1, units.capacitance);
    const double c3 = Multiply(known.c3, units.capacitance);
    // With finite inputs, a zero among the four makes the root zero and the division below raises
    // DivisionByZero; a negative product raises InvalidOperation here.
    const double root = SquareRoot(Multiply(Multiply(Multiply(r1, r3), c1), c3));
    return {.f = Divide(1, Multiply(root, TwoPi))};
}

} // namespace calc
