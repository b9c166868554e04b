// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maxwell.h"

#include "ui_maxwell.h"

// L4 and R4 from R1, R2, R3 and C1; the frequency may be left empty.
const BridgeDescription MaxwellDescription{
    .windowName = "fMaxwell",
    .menuItem = "mBridgeMaxwell",
    .boxes = InductanceBridgeBoxes(),
    .firstBoxOptional = true,
    .formulaBoxes = {"edFormula"},
    .squaredFormulas = false,
    .resultsWritten = {"edL4", "edR4"},
    .formula = calc::MaxwellBridge,
};

TfMaxwell::TfMaxwell(QWidget *parent) : BridgeWindowWith(MaxwellDescription, parent) {}

TfMaxwell::~TfMaxwell() = default;
