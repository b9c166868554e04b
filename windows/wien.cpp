// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wien.h"

#include "calcutils.h"
#include "formevents.h"
#include "layoutscaling.h"
#include "readparameters.h"
#include "texts.h"
#include "unexpectederror.h"

using calc::Divide;
using calc::Multiply;

TfWien *fWien = nullptr;

double WienBridge(double r1, double r3, double c1, double c3, const UnitFactors &units)
{
    r1 = Multiply(r1, units.resistance);
    r3 = Multiply(r3, units.resistance);
    c1 = Multiply(c1, units.capacitance);
    c3 = Multiply(c3, units.capacitance);
    const double root = calc::SquareRoot(Multiply(Multiply(Multiply(r1, r3), c1), c3));
    return Divide(1, Multiply(root, TwoPi));
}

TfWien::TfWien(QWidget *parent) : QDialog(parent)
{
    ui.setupUi(this);
    PrepareBridgeWindow(this);
    ConnectHandlers();
    FormCreate();
}

void TfWien::ConnectHandlers()
{
    connect(ui.btCalc, &QPushButton::clicked, this, Guarded(this, &TfWien::btCalcClick));
    connect(ui.btClose, &QPushButton::clicked, this, Guarded(this, &TfWien::btCloseClick));
    new FormEvents(this, Guarded(this, &TfWien::FormActivate));
}

void TfWien::HandOver(double resistanceFactor, double capacitanceFactor, qint32 decimals,
                      bool keepInput)
{
    ResistanceFactor = resistanceFactor;
    CapacitanceFactor = capacitanceFactor;
    Decimals = decimals;
    KeepInput = keepInput;
}

void TfWien::FormCreate()
{
    ui.edDetails->setPlainText(Subscripted(ui.edDetails->toPlainText()));
    ui.edFormula->setText(Subscripted(ui.edFormula->text()));
    for (QLabel *label : {ui.laR1, ui.laR2, ui.laR3, ui.laR4, ui.laC1, ui.laC3})
        SetCaption(label, Subscripted(label->text()));

    InputEdits = {ui.edR2, ui.edR4, ui.edC1, ui.edC3, ui.edR1, ui.edR3, ui.edF};

    ShownResistanceFactor = ResistanceUnits.largeFactor;
    ShownCapacitanceFactor = CapacitanceUnits.largeFactor;
}

void TfWien::FormActivate()
{
    ActivateBridgeWindow({{ResistanceUnits,
                           ResistanceFactor,
                           ShownResistanceFactor,
                           {ui.laUR1, ui.laUR2, ui.laUR3, ui.laUR4},
                           {InputEdits[0], InputEdits[1], InputEdits[4], InputEdits[5]}},
                          {CapacitanceUnits,
                           CapacitanceFactor,
                           ShownCapacitanceFactor,
                           {ui.laUC1, ui.laUC3},
                           {InputEdits[2], InputEdits[3]}}},
                         KeepInput, InputEdits, 6, {ui.edF});
}

void TfWien::btCalcClick()
{
    QString errorText;
    ReadParameters(InputEdits, 6, false, ParamValues, errorText);
    if (!errorText.isEmpty())
        return;
    const double f = WienBridge(ParamValues[4], ParamValues[5], ParamValues[2], ParamValues[3],
                                {ResistanceFactor, CapacitanceFactor});
    ui.edF->setText(FromStd(calc::FormatValue(f, Decimals)));
}

void TfWien::btCloseClick()
{
    close();
}
