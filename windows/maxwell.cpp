// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maxwell.h"

#include "calcutils.h"
#include "formevents.h"
#include "layoutscaling.h"
#include "readparameters.h"
#include "texts.h"
#include "unexpectederror.h"

using calc::Divide;
using calc::Multiply;

TfMaxwell *fMaxwell = nullptr;

InductorValues MaxwellBridge(double r1, double r2, double r3, double c1, const UnitFactors &units)
{
    r2 = Multiply(r2, units.resistance);
    r3 = Multiply(r3, units.resistance);
    r1 = Multiply(r1, units.resistance);
    c1 = Multiply(c1, units.capacitance);
    const double l4 = Divide(Multiply(Multiply(c1, r2), r3), units.inductance);
    const double r4 = Divide(Divide(Multiply(r2, r3), r1), units.resistance);
    return {l4, r4};
}

TfMaxwell::TfMaxwell(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    PrepareBridgeWindow(this);
    ConnectHandlers();
    FormCreate();
}

void TfMaxwell::ConnectHandlers()
{
    connect(ui.btCalc, &QPushButton::clicked, this, Guarded(this, &TfMaxwell::btCalcClick));
    connect(ui.btClose, &QPushButton::clicked, this, Guarded(this, &TfMaxwell::btCloseClick));
    new FormEvents(this, Guarded(this, &TfMaxwell::FormActivate));
}

void TfMaxwell::HandOver(double resistanceFactor, double capacitanceFactor, double inductanceFactor,
                         qint32 decimals, bool keepInput)
{
    ResistanceFactor = resistanceFactor;
    CapacitanceFactor = capacitanceFactor;
    InductanceFactor = inductanceFactor;
    Decimals = decimals;
    KeepInput = keepInput;
}

void TfMaxwell::FormCreate()
{
    ui.edDetails->setPlainText(Subscripted(ui.edDetails->toPlainText()));
    ui.edFormula->setText(Subscripted(ui.edFormula->text()));
    for (QLabel *label : {ui.laR1, ui.laR2, ui.laR3, ui.laR4, ui.laC1, ui.laL4})
        SetCaption(label, Subscripted(label->text()));

    InputEdits = {ui.edF, ui.edR2, ui.edR3, ui.edR1, ui.edC1, ui.edR4, ui.edL4};

    ShownResistanceFactor = ResistanceUnits.largeFactor;
    ShownCapacitanceFactor = CapacitanceUnits.largeFactor;
    ShownInductanceFactor = InductanceUnits.smallFactor;
}

void TfMaxwell::FormActivate()
{
    ActivateBridgeWindow(
        {{ResistanceUnits,
          ResistanceFactor,
          ShownResistanceFactor,
          {ui.laUR1, ui.laUR2, ui.laUR3, ui.laUR4},
          {InputEdits[1], InputEdits[2], InputEdits[3]}},
         {CapacitanceUnits, CapacitanceFactor, ShownCapacitanceFactor, {ui.laUC1}, {InputEdits[4]}},
         {InductanceUnits, InductanceFactor, ShownInductanceFactor, {ui.laUL4}, {}}},
        KeepInput, InputEdits, 5, {ui.edR4, ui.edL4});
}

void TfMaxwell::btCalcClick()
{
    QString errorText;
    ReadParameters(InputEdits, 5, true, ParamValues, errorText);
    if (!errorText.isEmpty())
        return;
    const InductorValues result =
        MaxwellBridge(ParamValues[3], ParamValues[1], ParamValues[2], ParamValues[4],
                      {ResistanceFactor, CapacitanceFactor, InductanceFactor});
    // Both texts first: a result that cannot be shown leaves every box as it was.
    const QString l4 = FromStd(calc::FormatValue(result.l4, Decimals));
    const QString r4 = FromStd(calc::FormatValue(result.r4, Decimals));
    ui.edL4->setText(l4);
    ui.edR4->setText(r4);
}

void TfMaxwell::btCloseClick()
{
    close();
}
