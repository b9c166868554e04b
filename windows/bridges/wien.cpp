// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wien.h"

#include "ui_wien.h"

using calc::Components;
using calc::Quantity;
using calc::Unknowns;

// The balance frequency from all four resistors and both capacitors, every
// one required, though R2 and R4 do not enter the formula.
const BridgeDescription WienDescription{
    .windowName = "fWien",
    .menuItem = "mBridgeWien",
    .boxes = {{"edR2", Quantity::Resistance, &Components::r2},
              {"edR4", Quantity::Resistance, &Components::r4},
              {"edC1", Quantity::Capacitance, &Components::c1},
              {"edC3", Quantity::Capacitance, &Components::c3},
              {"edR1", Quantity::Resistance, &Components::r1},
              {"edR3", Quantity::Resistance, &Components::r3},
              {"edF", Quantity::Frequency, nullptr, &Unknowns::f}},
    .firstBoxOptional = false,
    .formulaBoxes = {"edFormula"},
    .squaredFormulas = false,
    .resultsWritten = {"edF"},
    .formula = calc::WienBridge,
};

TfWien::TfWien(QWidget *parent) : BridgeWindowWith(WienDescription, parent) {}

TfWien::~TfWien() = default;
