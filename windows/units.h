// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two units of each quantity that the Options menu chooses between.

#include <QString>

// The two units of one quantity, a factor of 1000 apart, each factor the
// double nearest to its decimal value.
struct UnitChoice {
    double largeFactor;
    double smallFactor;
    QString largeCaption;
    QString smallCaption;
};

extern const UnitChoice ResistanceUnits;  // kΩ or Ω
extern const UnitChoice CapacitanceUnits; // µF or nF
extern const UnitChoice InductanceUnits;  // H or mH
