// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The units the boxes are written in: each one's quantity, symbol, size in
// ohms, farads, henries or hertz, and the words a screen reader says for it,
// for any number and after the number 1 (English; the windows translate
// them).

#include <string_view>

namespace calc {

enum class Quantity { Resistance, Capacitance, Inductance, Frequency };

struct Unit {
    Quantity quantity;
    std::string_view symbol; // UTF-8
    double factor;           // the double nearest to the decimal value
    std::string_view words;
    std::string_view wordForOne;
};

// The two units of a quantity that the Options menu chooses between, a
// factor of 1000 apart.
struct UnitChoice {
    Unit large;
    Unit small;
};

inline constexpr UnitChoice ResistanceUnits{
    {Quantity::Resistance, "kΩ", 1000, "kilohms", "kilohm"},
    {Quantity::Resistance, "Ω", 1, "ohms", "ohm"},
};
inline constexpr UnitChoice CapacitanceUnits{
    {Quantity::Capacitance, "µF", 1e-6, "microfarads", "microfarad"},
    {Quantity::Capacitance, "nF", 1e-9, "nanofarads", "nanofarad"},
};
inline constexpr UnitChoice InductanceUnits{
    {Quantity::Inductance, "H", 1, "henries", "henry"},
    {Quantity::Inductance, "mH", 0.001, "millihenries", "millihenry"},
};
// Frequencies are always in hertz.
inline constexpr Unit Hertz{Quantity::Frequency, "Hz", 1, "hertz", "hertz"};

// The unit whose symbol is `symbol`, or nothing.
const Unit *UnitWithSymbol(std::string_view symbol);

} // namespace calc
