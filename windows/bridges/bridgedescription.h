// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What makes one bridge window what it is, written once as data: its value
// boxes, which of them are inputs and which results, the quantity of each,
// and its formula.  The window, its activation, its spoken names and the
// tests all read it.

#include "bridgeformulas.h"
#include "units.h"

#include <QtGlobal>

#include <vector>

// One value box: its object name and quantity, and for an input the value it
// gives the formula, for a result the unknown it shows.  Its caption label
// is "la" and its unit label "laU" followed by the name without "ed".
struct BoxRow {
    const char *name;
    calc::Quantity quantity;
    double calc::Components::*known = nullptr;
    double calc::Unknowns::*unknown = nullptr;
};

struct BridgeDescription {
    // The window's object name and the "Bridge" menu item that opens it.
    const char *windowName;
    const char *menuItem;
    // Every value box, in InputEdits order: the inputs in the reading order
    // of the layout, then the results.
    std::vector<BoxRow> boxes;
    // Whether the first input may be left empty.
    bool firstBoxOptional;
    // The boxes that show the formulas, subscripted after the description;
    // with `squaredFormulas` each plain 2 left after that becomes "²".
    std::vector<const char *> formulaBoxes;
    bool squaredFormulas;
    // The result boxes in the order "Calculate" writes them.
    std::vector<const char *> resultsWritten;
    calc::Unknowns (*formula)(const calc::Components &, const calc::UnitFactors &);

    // N: the number of input boxes, which come first.
    int InputCount() const;
    bool Has(calc::Quantity quantity) const;
};

// The boxes of the two inductance bridges, Maxwell's and Hay's: the
// frequency, R2, R3, R1 and C1, then R4 and L4.
std::vector<BoxRow> InductanceBridgeBoxes();

// The main window's settings as a bridge window receives them before each
// showing.
struct BridgeSettings {
    double ResistanceFactor;
    double CapacitanceFactor;
    double InductanceFactor;
    qint32 Decimals;
    bool KeepInput;
};
