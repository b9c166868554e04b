// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the four AC bridge windows share, driven by each window's own boxes,
// labels and settings: bringing units and kept inputs into line with the
// settings handed over, and the unit factors of the formulas.

#include "units.h"

#include <initializer_list>
#include <span>

class QDialog;
class QLabel;
class QLineEdit;

// One quantity of a window on activation: the factor handed over, the factor
// its texts are written in, its unit labels and its kept input boxes.
struct UnitRows {
    const UnitChoice &units;
    double factor;
    double &shownFactor;
    std::initializer_list<QLabel *> labels;
    std::initializer_list<QLineEdit *> keptInputs;
};

// The activation of a bridge window: each changed unit relabels and converts
// the kept inputs, then the inputs are emptied unless kept, the results are
// emptied and the first input box gets the focus.  A conversion that fails
// is reported once everything else is done.
void ActivateBridgeWindow(std::initializer_list<UnitRows> quantities, bool keepInput,
                          std::span<QLineEdit *const> inputEdits, int inputCount,
                          std::initializer_list<QLineEdit *> results);

// Sizes of the chosen units in ohms, farads and henries; the capacitance
// bridges have no inductance.
struct UnitFactors {
    double resistance;
    double capacitance;
    double inductance = 1;
};

// 2π as the nearest double, 0x401921FB54442D18.
inline constexpr double TwoPi = 6.283185307179586;

// The unknowns of an inductance bridge and of a capacitance bridge.
struct InductorValues {
    double l4;
    double r4;
};

struct CapacitorValues {
    double c4;
    double r4;
};

// The frame every bridge window shares (close box only) and its layout
// scaled to the screen.
void PrepareBridgeWindow(QDialog *window);
