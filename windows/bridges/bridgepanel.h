// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every bridge's calculator does, written once for the main window's
// Wheatstone bridge and for each bridge window alike: its captions,
// formulas and description at creation, the unit bookkeeping, the reset of
// its boxes, and "Calculate": reading, the formula, writing and announcing.
// Where the windows differ, their row in the table says how.

#include "bridgeformulas.h"
#include "units.h"

#include <QtGlobal>

#include <exception>
#include <vector>

class CalculateButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
struct Bridge;

// The units every layout shows and the Options menu starts with: kΩ, µF
// and mH.
inline constexpr calc::UnitFactors DefaultFactors{
    .resistance = calc::ResistanceUnits.large.factor,
    .capacitance = calc::CapacitanceUnits.large.factor,
    .inductance = calc::InductanceUnits.small.factor,
};

// The main window's settings, as a bridge receives them.
struct BridgeSettings {
    calc::UnitFactors Factors;
    qint32 Decimals;
    bool KeepInput;
};

// The member of calc::UnitFactors that holds the unit of `quantity`, a
// resistance, a capacitance or an inductance.
double calc::UnitFactors::*FactorOf(calc::Quantity quantity);

// One value box with its caption and unit labels; for an input the value it
// gives the formula, for a result the unknown it shows.
struct ValueBox {
    QLineEdit *edit;
    QLabel *caption;
    QLabel *unit;
    calc::Quantity quantity;
    double calc::Components::*known = nullptr;
    double calc::Unknowns::*unknown = nullptr;
};

// What sets one bridge's controls apart, from its window's layout.
struct BridgeBoxes {
    // The boxes that show the formulas.
    std::vector<QLineEdit *> formulas;
    // Every value box, in InputEdits order: the inputs in the reading order
    // of the layout, then the results.
    std::vector<ValueBox> boxes;
    // The result boxes in the order "Calculate" writes them.
    std::vector<QLineEdit *> resultsWritten;
};

// A bridge's controls, from its window's layout.
struct PanelWidgets {
    QPlainTextEdit *details;
    CalculateButton *calculate;
    QLabel *picture;
    BridgeBoxes own;
};

class BridgePanel {
public:
    BridgePanel(const Bridge &bridge, PanelWidgets widgets);

    // Once, as the window is made: the picture named, subscripts in the
    // description, the formulas and the captions, InputEdits filled, Enter in
    // an input pressing "Calculate", and the units shown those of the
    // defaults.
    void Create();
    // The main window's settings; a bridge without an inductance box takes
    // no inductance unit.
    void HandOver(const BridgeSettings &settings);
    // The unit of `quantity` was just chosen: its results are emptied and
    // its boxes follow at once (UnitFollowing::WhenChosen).
    void FollowUnit(calc::Quantity quantity);
    // The window has been activated: its boxes follow every unit
    // (UnitFollowing::WhenActivated), then Reset().
    void Activate();
    // Inputs emptied unless they are kept, results emptied, the focus in the
    // first box.
    void Reset();
    // Reads the inputs, calculates, and writes and announces the results; an
    // input error has shown its dialog and leaves every result as it was.
    void Calculate();

    const std::vector<ValueBox> &Boxes() const { return widgets.own.boxes; }
    // N: the number of inputs, which come first.
    int InputCount() const;
    bool Has(calc::Quantity quantity) const;

private:
    // Relabels one quantity and converts its kept inputs, if its unit
    // changed; the first failure is returned, not raised.
    std::exception_ptr BringInLine(calc::Quantity quantity);
    // Empties the result boxes, which follow the inputs.
    void ClearResults();
    double &ShownFactor(calc::Quantity quantity);

    const Bridge &bridge;
    PanelWidgets widgets;

    double ShownResistanceFactor = 0;
    double ShownCapacitanceFactor = 0;
    double ShownInductanceFactor = 0;
    std::vector<double> ParamValues;
    BridgeSettings settings{};
    std::vector<QLineEdit *> InputEdits;
};
