// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridgetable.h"

#include "bridges.h"
#include "bridgewindow.h"
#include "ui_bridges.h"
#include "ui_hay.h"
#include "ui_maxwell.h"
#include "ui_schering.h"
#include "ui_wien.h"

#include <array>

using calc::Components;
using calc::Quantity;
using calc::Unknowns;

namespace {

template <typename Window> std::unique_ptr<AcBridgeWindow> Make(const Bridge &bridge)
{
    return std::make_unique<Window>(bridge);
}

// The boxes of the two inductance bridges: the frequency, R2, R3, R1 and C1,
// then R4 and L4.
template <typename Form> std::vector<ValueBox> InductanceBridgeBoxes(Form &ui)
{
    return {{ui.edF, ui.laF, ui.laUF, Quantity::Frequency, &Components::f},
            {ui.edR2, ui.laR2, ui.laUR2, Quantity::Resistance, &Components::r2},
            {ui.edR3, ui.laR3, ui.laUR3, Quantity::Resistance, &Components::r3},
            {ui.edR1, ui.laR1, ui.laUR1, Quantity::Resistance, &Components::r1},
            {ui.edC1, ui.laC1, ui.laUC1, Quantity::Capacitance, &Components::c1},
            {ui.edR4, ui.laR4, ui.laUR4, Quantity::Resistance, nullptr, &Unknowns::r4},
            {ui.edL4, ui.laL4, ui.laUL4, Quantity::Inductance, nullptr, &Unknowns::l4}};
}

// L4 and R4 from R1, R2, R3 and C1; the frequency may be left empty.
class TfMaxwell : public BridgeWindowWith<Ui::TfMaxwell> {
    Q_OBJECT

public:
    explicit TfMaxwell(const Bridge &bridge) : BridgeWindowWith(bridge, Boxes) {}

private:
    static BridgeBoxes Boxes(Ui::TfMaxwell &ui)
    {
        return {{ui.edFormula}, InductanceBridgeBoxes(ui), {ui.edL4, ui.edR4}};
    }
};

// L4 and R4 from the frequency, R1, R2, R3 and C1, every one required; its
// two formulas hold squares.
class TfHay : public BridgeWindowWith<Ui::TfHay> {
    Q_OBJECT

public:
    explicit TfHay(const Bridge &bridge) : BridgeWindowWith(bridge, Boxes) {}

private:
    static BridgeBoxes Boxes(Ui::TfHay &ui)
    {
        return {{ui.edFormula, ui.edFormula2}, InductanceBridgeBoxes(ui), {ui.edL4, ui.edR4}};
    }
};

// C4 and R4 from R1, R2, C1 and C3; the frequency may be left empty.
class TfSchering : public BridgeWindowWith<Ui::TfSchering> {
    Q_OBJECT

public:
    explicit TfSchering(const Bridge &bridge) : BridgeWindowWith(bridge, Boxes) {}

private:
    static BridgeBoxes Boxes(Ui::TfSchering &ui)
    {
        return {{ui.edFormula},
                {{ui.edF, ui.laF, ui.laUF, Quantity::Frequency, &Components::f},
                 {ui.edR2, ui.laR2, ui.laUR2, Quantity::Resistance, &Components::r2},
                 {ui.edC3, ui.laC3, ui.laUC3, Quantity::Capacitance, &Components::c3},
                 {ui.edR1, ui.laR1, ui.laUR1, Quantity::Resistance, &Components::r1},
                 {ui.edC1, ui.laC1, ui.laUC1, Quantity::Capacitance, &Components::c1},
                 {ui.edR4, ui.laR4, ui.laUR4, Quantity::Resistance, nullptr, &Unknowns::r4},
                 {ui.edC4, ui.laC4, ui.laUC4, Quantity::Capacitance, nullptr, &Unknowns::c4}},
                {ui.edC4, ui.edR4}};
    }
};

// The balance frequency from all four resistors and both capacitors, every
// one required, though R2 and R4 do not enter the formula.
class TfWien : public BridgeWindowWith<Ui::TfWien> {
    Q_OBJECT

public:
    explicit TfWien(const Bridge &bridge) : BridgeWindowWith(bridge, Boxes) {}

private:
    static BridgeBoxes Boxes(Ui::TfWien &ui)
    {
        return {{ui.edFormula},
                {{ui.edR2, ui.laR2, ui.laUR2, Quantity::Resistance, &Components::r2},
                 {ui.edR4, ui.laR4, ui.laUR4, Quantity::Resistance, &Components::r4},
                 {ui.edC1, ui.laC1, ui.laUC1, Quantity::Capacitance, &Components::c1},
                 {ui.edC3, ui.laC3, ui.laUC3, Quantity::Capacitance, &Components::c3},
                 {ui.edR1, ui.laR1, ui.laUR1, Quantity::Resistance, &Components::r1},
                 {ui.edR3, ui.laR3, ui.laUR3, Quantity::Resistance, &Components::r3},
                 {ui.edF, ui.laF, ui.laUF, Quantity::Frequency, nullptr, &Unknowns::f}},
                {ui.edF}};
    }
};

} // namespace

std::span<const Bridge> Bridges()
{
    // The main window's boxes are its own (TfBridges::WheatstoneBoxes).
    static const std::array table{
        Bridge{.window = "fBridges",
               .menuItem = &Ui::TfBridges::mBridgeWheatstone,
               .handler = &TfBridges::mBridgeWheatstoneClick,
               .picture = ":/pictures/wheatstone.jpg",
               .formula = calc::WheatstoneBridge,
               .firstBoxOptional = false,
               .squaredFormulas = false,
               .unitFollowing = UnitFollowing::WhenChosen,
               .makeWindow = nullptr},
        Bridge{.window = "fMaxwell",
               .menuItem = &Ui::TfBridges::mBridgeMaxwell,
               .handler = &TfBridges::mBridgeMaxwellClick,
               .picture = ":/pictures/maxwell.jpg",
               .formula = calc::MaxwellBridge,
               .firstBoxOptional = true,
               .squaredFormulas = false,
               .unitFollowing = UnitFollowing::WhenActivated,
               .makeWindow = Make<TfMaxwell>},
        Bridge{.window = "fHay",
               .menuItem = &Ui::TfBridges::mBridgeHay,
               .handler = &TfBridges::mBridgeHayClick,
               .picture = ":/pictures/hay.jpg",
               .formula = calc::HayBridge,
               .firstBoxOptional = false,
               .squaredFormulas = true,
               .unitFollowing = UnitFollowing::WhenActivated,
               .makeWindow = Make<TfHay>},
        Bridge{.window = "fSchering",
               .menuItem = &Ui::TfBridges::mBridgeSchering,
               .handler = &TfBridges::mBridgeScheringClick,
               .picture = ":/pictures/schering.jpg",
               .formula = calc::ScheringBridge,
               .firstBoxOptional = true,
               .squaredFormulas = false,
               .unitFollowing = UnitFollowing::WhenActivated,
               .makeWindow = Make<TfSchering>},
        Bridge{.window = "fWien",
               .menuItem = &Ui::TfBridges::mBridgeWien,
               .handler = &TfBridges::mBridgeWienClick,
               .picture = ":/pictures/wien.jpg",
               .formula = calc::WienBridge,
               .firstBoxOptional = false,
               .squaredFormulas = false,
               .unitFollowing = UnitFollowing::WhenActivated,
               .makeWindow = Make<TfWien>},
    };
    return table;
}

#include "bridgetable.moc"
