// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "units.h"

const UnitChoice ResistanceUnits{1000, 1, QStringLiteral("kΩ"), QStringLiteral("Ω")};
const UnitChoice CapacitanceUnits{1e-6, 1e-9, QStringLiteral("µF"), QStringLiteral("nF")};
const UnitChoice InductanceUnits{1, 0.001, QStringLiteral("H"), QStringLiteral("mH")};
