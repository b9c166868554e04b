// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bridges the program calculates, one row each.  The main window
// connects its "Bridge" menu, keeps the bridge windows and hands its
// settings over by this table; the tests, the tools and the benchmark read
// it too.  What a row's window shows in its boxes is its class's, beside the
// row in bridgetable.cpp.

#include "bridgeformulas.h"

#include <memory>
#include <span>

class AcBridgeWindow;
class QAction;
class TfBridges;
namespace Ui {
class TfBridges;
}

// When a bridge's kept inputs follow a change of unit, and how a value is
// brought into the larger unit (kΩ, µF): the main window's as soon as the
// unit is chosen, divided by 1000; a bridge window's when it is next
// activated, multiplied by 0.001.  Both multiply by 1000 for the smaller one.
enum class UnitFollowing { WhenChosen, WhenActivated };

struct Bridge {
    // The object name of its window, and its item in the "Bridge" menu.
    const char *window;
    QAction *Ui::TfBridges::*menuItem;
    // The main window's handler of that item.
    void (TfBridges::*handler)();
    // Its circuit picture, drawn for 120 ppi, with the drawing at twice the
    // size beside it (LargePicture) and one per language that names its
    // instrument otherwise.
    const char *picture;
    calc::Unknowns (*formula)(const calc::Components &known, const calc::UnitFactors &units);
    // Whether the first input may be left empty.
    bool firstBoxOptional;
    // Whether a plain 2 left in a formula after its subscripts is a square.
    bool squaredFormulas;
    UnitFollowing unitFollowing;
    // Makes its window, the first time it is opened; none for the main
    // window's own bridge.
    std::unique_ptr<AcBridgeWindow> (*makeWindow)(const Bridge &bridge);
};

// Every bridge in the order of the "Bridge" menu, the main window's first.
std::span<const Bridge> Bridges();
