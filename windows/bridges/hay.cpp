// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hay.h"

#include "ui_hay.h"

// L4 and R4 from the frequency, R1, R2, R3 and C1, every one required; its
// two formulas hold squares.
const BridgeDescription HayDescription{
    .windowName = "fHay",
    .menuItem = "mBridgeHay",
    .boxes = InductanceBridgeBoxes(),
    .firstBoxOptional = false,
    .formulaBoxes = {"edFormula", "edFormula2"},
    .squaredFormulas = true,
    .resultsWritten = {"edL4", "edR4"},
    .formula = calc::HayBridge,
};

TfHay::TfHay(QWidget *parent) : BridgeWindowWith(HayDescription, parent) {}

TfHay::~TfHay() = default;
