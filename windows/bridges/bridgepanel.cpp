// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridgepanel.h"

#include "accessibility/calculatebutton.h"
#include "boxes/readparameters.h"
#include "boxes/texts.h"
#include "boxes/unitconversion.h"
#include "bridgetable.h"
#include "checkedarithmetic.h"
#include "look/captions.h"
#include "look/keyboardaccess.h"
#include "look/layoutscaling.h"
#include "numberwriting.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <utility>

using calc::Quantity;

namespace {

QString WithSquares(QString formula)
{
    return formula.replace(QLatin1Char('2'), QStringLiteral("²"));
}

const calc::UnitChoice &UnitsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Resistance:
        return calc::ResistanceUnits;
    case Quantity::Capacitance:
        return calc::CapacitanceUnits;
    default:
        return calc::InductanceUnits;
    }
}

// How a kept value is brought into the unit chosen: a fixed division or
// multiplication by 1000, not the ratio of the factors.
double (*Conversion(UnitFollowing following, bool toLarger))(double)
{
    if (!toLarger)
        return [](double value) { return calc::Multiply(value, 1000); };
    if (following == UnitFollowing::WhenChosen)
        return [](double value) { return calc::Divide(value, 1000); };
    return [](double value) { return calc::Multiply(value, 0.001); };
}

} // namespace

double calc::UnitFactors::*FactorOf(Quantity quantity)
{
    return quantity == Quantity::Resistance    ? &calc::UnitFactors::resistance
           : quantity == Quantity::Capacitance ? &calc::UnitFactors::capacitance
                                               : &calc::UnitFactors::inductance;
}

BridgePanel::BridgePanel(const Bridge &bridge, PanelWidgets widgets)
    : bridge(bridge), widgets(std::move(widgets))
{
}

int BridgePanel::InputCount() const
{
    return static_cast<int>(std::count_if(Boxes().begin(), Boxes().end(),
                                          [](const ValueBox &box) { return box.known; }));
}

bool BridgePanel::Has(Quantity quantity) const
{
    return std::any_of(Boxes().begin(), Boxes().end(),
                       [quantity](const ValueBox &box) { return box.quantity == quantity; });
}

void BridgePanel::Create()
{
    widgets.picture->setProperty("picture", QString::fromLatin1(bridge.picture));
    SetDescription(widgets.details);
    // Subscripts first: afterwards only the exponents are still a plain 2.
    for (QLineEdit *formula : widgets.own.formulas) {
        const QString text = Subscripted(formula->text());
        formula->setText(bridge.squaredFormulas ? WithSquares(text) : text);
    }
    // The boxes are named for screen readers once the window is prepared.
    for (const ValueBox &box : Boxes()) {
        if (box.quantity == Quantity::Frequency)
            continue;
        box.caption->setText(Subscripted(box.caption->text()));
        FitToText(box.caption);
    }

    for (const ValueBox &box : Boxes())
        InputEdits.push_back(box.edit);
    ParamValues.assign(InputEdits.size(), 0);
    QList<QWidget *> pressing{widgets.calculate};
    pressing.append(QList<QWidget *>(InputEdits.begin(), InputEdits.begin() + InputCount()));
    PressOnEnter(widgets.calculate, pressing);

    ShownResistanceFactor = DefaultFactors.resistance;
    ShownCapacitanceFactor = DefaultFactors.capacitance;
    ShownInductanceFactor = DefaultFactors.inductance;
}

void BridgePanel::HandOver(const BridgeSettings &handedOver)
{
    const double inductance = settings.Factors.inductance;
    settings = handedOver;
    if (!Has(Quantity::Inductance))
        settings.Factors.inductance = inductance;
}

double &BridgePanel::ShownFactor(Quantity quantity)
{
    return quantity == Quantity::Resistance    ? ShownResistanceFactor
           : quantity == Quantity::Capacitance ? ShownCapacitanceFactor
                                               : ShownInductanceFactor;
}

std::exception_ptr BridgePanel::BringInLine(Quantity quantity)
{
    const double factor = settings.Factors.*FactorOf(quantity);
    double &shownFactor = ShownFactor(quantity);
    if (factor == shownFactor)
        return {};
    // The conversion follows from the new unit alone.
    const calc::UnitChoice &units = UnitsOf(quantity);
    const bool large = factor == units.large.factor;
    for (const ValueBox &box : Boxes()) {
        if (box.quantity == quantity)
            SetCaption(box.unit, Symbol(large ? units.large : units.small));
    }
    std::exception_ptr error;
    if (settings.KeepInput) {
        std::vector<QLineEdit *> kept;
        for (int i = 0; i < InputCount(); ++i) {
            if (Boxes()[i].quantity == quantity)
                kept.push_back(InputEdits[i]);
        }
        error = ConvertKeptInputs(kept, Conversion(bridge.unitFollowing, large));
    }
    shownFactor = factor;
    return error;
}

void BridgePanel::FollowUnit(Quantity quantity)
{
    if (!Has(quantity))
        return;
    ClearResults();
    if (const std::exception_ptr error = BringInLine(quantity))
        std::rethrow_exception(error);
}

void BridgePanel::Activate()
{
    // A conversion that fails is reported once everything else is done.
    std::exception_ptr firstError;
    for (const Quantity quantity :
         {Quantity::Resistance, Quantity::Capacitance, Quantity::Inductance}) {
        if (!Has(quantity))
            continue;
        const std::exception_ptr error = BringInLine(quantity);
        if (!firstError)
            firstError = error;
    }
    Reset();
    if (firstError)
        std::rethrow_exception(firstError);
}

void BridgePanel::Reset()
{
    if (!settings.KeepInput) {
        for (int i = 0; i < InputCount(); ++i)
            InputEdits[i]->clear();
    }
    ClearResults();
    InputEdits[0]->setFocus();
}

void BridgePanel::ClearResults()
{
    for (std::size_t i = InputCount(); i < InputEdits.size(); ++i)
        InputEdits[i]->clear();
}

void BridgePanel::Calculate()
{
    const int inputCount = InputCount();
    if (ReadParameters(InputEdits, inputCount, bridge.firstBoxOptional, ParamValues) !=
        InputCheck::Valid)
        return;
    calc::Components known;
    for (int i = 0; i < inputCount; ++i)
        known.*Boxes()[i].known = ParamValues[i];
    const calc::Unknowns unknowns = bridge.formula(known, settings.Factors);
    // Every text first: a result that cannot be shown leaves every box as it was.
    std::vector<std::pair<QLineEdit *, QString>> texts;
    for (QLineEdit *result : widgets.own.resultsWritten) {
        const auto box = std::find_if(Boxes().begin(), Boxes().end(),
                                      [result](const ValueBox &b) { return b.edit == result; });
        texts.emplace_back(result,
                           FromStd(calc::FormatValue(unknowns.*box->unknown, settings.Decimals)));
    }
    QList<QLineEdit *> shown;
    for (const auto &[box, text] : texts) {
        box->setText(text);
        shown.append(box);
    }
    widgets.calculate->AnnounceResults(shown);
}
