// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schering.h"

#include "ui_schering.h"

using calc::Components;
using calc::Quantity;
using calc::Unknowns;

// C4 and R4 from R1, R2, C1 and C3; the frequency may be left empty.
const BridgeDescription ScheringDescription{
    .windowName = "fSchering",
    .menuItem = "mBridgeSchering",
    .boxes = {{"edF", Quantity::Frequency, &Components::f},
              {"edR2", Quantity::Resistance, &Components::r2},
              {"edC3", Quantity::Capacitance, &Components::c3},
              {"edR1", Quantity::Resistance, &Components::r1},
              {"edC1", Quantity::Capacitance, &Components::c1},
              {"edR4", Quantity::Resistance, nullptr, &Unknowns::r4},
              {"edC4", Quantity::Capacitance, nullptr, &Unknowns::c4}},
    .firstBoxOptional = true,
    .formulaBoxes = {"edFormula"},
    .squaredFormulas = false,
    .resultsWritten = {"edC4", "edR4"},
    .formula = calc::ScheringBridge,
};

TfSchering::TfSchering(QWidget *parent) : BridgeWindowWith(ScheringDescription, parent) {}

TfSchering::~TfSchering() = default;
