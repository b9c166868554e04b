// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "schering.h"

#include "calcutils.h"
#include "formevents.h"
#include "layoutscaling.h"
#include "readparameters.h"
#include "texts.h"
#include "unexpectederror.h"

using calc::Divide;
using calc::Multiply;

TfSchering *fSchering = nullptr;

CapacitorValues ScheringBridge(double r1, double r2, double c1, double c3, const UnitFactors &units)
{
    r2 = Multiply(r2, units.resistance);
    r1 = Multiply(r1, units.resistance);
    c3 = Multiply(c3, units.capacitance);
    c1 = Multiply(c1, units.capacitance);
    const double c4 = Divide(Multiply(Divide(r1, r2), c3), units.capacitance);
    const double r4 = Divide(Multiply(Divide(c1, c3), r2), units.resistance);
    return {c4, r4};
}

TfSchering::TfSchering(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    PrepareBridgeWindow(this);
    ConnectHandlers();
    FormCreate();
}

void TfSchering::ConnectHandlers()
{
    connect(ui.btCalc, &QPushButton::clicked, this, Guarded(this, &TfSchering::btCalcClick));
    connect(ui.btClose, &QPushButton::clicked, this, Guarded(this, &TfSchering::btCloseClick));
    new FormEvents(this, Guarded(this, &TfSchering::FormActivate));
}

void TfSchering::HandOver(double resistanceFactor, double capacitanceFactor, qint32 decimals,
                          bool keepInput)
{
    ResistanceFactor = resistanceFactor;
    CapacitanceFactor = capacitanceFactor;
    Decimals = decimals;
    KeepInput = keepInput;
}

void TfSchering::FormCreate()
{
    ui.edDetails->setPlainText(Subscripted(ui.edDetails->toPlainText()));
    ui.edFormula->setText(Subscripted(ui.edFormula->text()));
    for (QLabel *label : {ui.laR1, ui.laR2, ui.laR4, ui.laC1, ui.laC3, ui.laC4})
        SetCaption(label, Subscripted(label->text()));

    InputEdits = {ui.edF, ui.edR2, ui.edC3, ui.edR1, ui.edC1, ui.edR4, ui.edC4};

    ShownResistanceFactor = ResistanceUnits.largeFactor;
    ShownCapacitanceFactor = CapacitanceUnits.largeFactor;
}

void TfSchering::FormActivate()
{
    ActivateBridgeWindow({{ResistanceUnits,
                           ResistanceFactor,
                           ShownResistanceFactor,
                           {ui.laUR1, ui.laUR2, ui.laUR4},
                           {InputEdits[1], InputEdits[3]}},
                          {CapacitanceUnits,
                           CapacitanceFactor,
                           ShownCapacitanceFactor,
                           {ui.laUC1, ui.laUC3, ui.laUC4},
                           {InputEdits[2], InputEdits[4]}}},
                         KeepInput, InputEdits, 5, {ui.edR4, ui.edC4});
}

void TfSchering::btCalcClick()
{
    QString errorText;
    ReadParameters(InputEdits, 5, true, ParamValues, errorText);
    if (!errorText.isEmpty())
        return;
    const CapacitorValues result =
        ScheringBridge(ParamValues[3], ParamValues[1], ParamValues[4], ParamValues[2],
                       {ResistanceFactor, CapacitanceFactor});
    // Both texts first: a result that cannot be shown leaves every box as it was.
    const QString c4 = FromStd(calc::FormatValue(result.c4, Decimals));
    const QString r4 = FromStd(calc::FormatValue(result.r4, Decimals));
    ui.edC4->setText(c4);
    ui.edR4->setText(r4);
}

void TfSchering::btCloseClick()
{
    close();
}
