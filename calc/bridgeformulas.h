// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The balance formulas of the bridges.  Each takes the known component
// values in the chosen units, brings them into ohms and farads, computes in
// its own fixed order of operations, one rounding each, and gives the
// unknowns back in the chosen units.  Arithmetic errors raise calc::CalcError.

namespace calc {

// Sizes of the chosen units in ohms, farads and henries; the capacitance
// bridges have no inductance.
struct UnitFactors {
    double resistance;
    double capacitance = 1;
    double inductance = 1;
};

// 2π as the nearest double, 0x401921FB54442D18.
inline constexpr double TwoPi = 6.283185307179586;

// The known values a formula reads, by name; each formula reads only its own.
// The frequency is in hertz.
struct Components {
    double f = 0;
    double r1 = 0;
    double r2 = 0;
    double r3 = 0;
    double r4 = 0;
    double c1 = 0;
    double c3 = 0;
};

// The unknowns a formula finds; each formula sets only its own.  The
// frequency is in hertz.
struct Unknowns {
    double r4 = 0;
    double l4 = 0;
    double c4 = 0;
    double f = 0;
};

// R4 = (R2 / R1) · R3.
Unknowns WheatstoneBridge(const Components &known, const UnitFactors &units);
// R4 = R2 · R3 / R1 and L4 = C1 · R2 · R3.
Unknowns MaxwellBridge(const Components &known, const UnitFactors &units);
// With ω = 2πf and D = C1² · R1² · ω² + 1: L4 = R2 · R3 · C1 / D and
// R4 = C1² · ω² · R1 · R2 · R3 / D.
Unknowns HayBridge(const Components &known, const UnitFactors &units);
// C4 = (R1 / R2) · C3 and R4 = (C1 / C3) · R2.
Unknowns ScheringBridge(const Components &known, const UnitFactors &units);
// f = 1 / (√(R1 · R3 · C1 · C3) · 2π); R2 and R4 do not enter.
Unknowns WienBridge(const Components &known, const UnitFactors &units);

} // namespace calc
