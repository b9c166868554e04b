// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "units.h"

namespace calc {

const Unit *UnitWithSymbol(std::string_view symbol)
{
    static constexpr const Unit *units[] = {
        &ResistanceUnits.large,
        &ResistanceUnits.small,
        &CapacitanceUnits.large,
        &CapacitanceUnits.small,
        &InductanceUnits.large,
        &InductanceUnits.small,
        &Hertz,
    };
    for (const Unit *unit : units) {
        if (unit->symbol == symbol)
            return unit;
    }
    return nullptr;
}

} // namespace calc
