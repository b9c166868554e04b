// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridges.h"

#include "calcutils.h"
#include "formevents.h"
#include "hay.h"
#include "layoutscaling.h"
#include "maxwell.h"
#include "readparameters.h"
#include "schering.h"
#include "texts.h"
#include "unexpectederror.h"
#include "unitconversion.h"
#include "units.h"
#include "wien.h"

#include <QMessageBox>

#include <utility>

using calc::Divide;
using calc::Multiply;

TfBridges *fBridges = nullptr;

double WheatstoneR4(double r1, double r2, double r3, double resistanceFactor)
{
    r1 = Multiply(r1, resistanceFactor);
    r2 = Multiply(r2, resistanceFactor);
    r3 = Multiply(r3, resistanceFactor);
    return Divide(Multiply(Divide(r2, r1), r3), resistanceFactor);
}

TfBridges::TfBridges(QWidget *parent) : QMainWindow(parent)
{
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ScaleToScreen(this, ui.centralwidget);
    ConnectHandlers();
    FormCreate();
}

void TfBridges::ConnectHandlers()
{
    const std::pair<QAction *, void (TfBridges::*)()> menuHandlers[] = {
        {ui.mBridgeWheatstone, &TfBridges::mBridgeWheatstoneClick},
        {ui.mBridgeMaxwell, &TfBridges::mBridgeMaxwellClick},
        {ui.mBridgeHay, &TfBridges::mBridgeHayClick},
        {ui.mBridgeSchering, &TfBridges::mBridgeScheringClick},
        {ui.mBridgeWien, &TfBridges::mBridgeWienClick},
        {ui.mBridgeExit, &TfBridges::mBridgeExitClick},
        {ui.mOptionsRKiloOhm, &TfBridges::mOptionsRKiloOhmClick},
        {ui.mOptionsROhm, &TfBridges::mOptionsROhmClick},
        {ui.mOptionsCMicro, &TfBridges::mOptionsCMicroClick},
        {ui.mOptionsCNano, &TfBridges::mOptionsCNanoClick},
        {ui.mOptionsLHenry, &TfBridges::mOptionsLHenryClick},
        {ui.mOptionsLMilliHenry, &TfBridges::mOptionsLMilliHenryClick},
        {ui.mOptionsDecimals0, &TfBridges::mOptionsDecimals0Click},
        {ui.mOptionsDecimals1, &TfBridges::mOptionsDecimals1Click},
        {ui.mOptionsDecimals2, &TfBridges::mOptionsDecimals2Click},
        {ui.mOptionsDecimals3, &TfBridges::mOptionsDecimals3Click},
        {ui.mOptionsKeepInput, &TfBridges::mOptionsKeepInputClick},
        {ui.mHelpAbout, &TfBridges::mHelpAboutClick},
    };
    for (const auto &[action, handler] : menuHandlers)
        connect(action, &QAction::triggered, this, Guarded(this, handler));
    connect(ui.btCalc, &QPushButton::clicked, this, Guarded(this, &TfBridges::btCalcClick));
    new FormEvents(this, Guarded(this, &TfBridges::FormActivate));
}

void TfBridges::FormCreate()
{
    ui.edDetails->setPlainText(Subscripted(ui.edDetails->toPlainText()));
    ui.edFormula->setText(Subscripted(ui.edFormula->text()));
    for (QLabel *label : {ui.laR1, ui.laR2, ui.laR3, ui.laR4})
        SetCaption(label, Subscripted(label->text()));

    InputEdits = {ui.edR1, ui.edR2, ui.edR3, ui.edR4};

    ShownResistanceFactor = ResistanceUnits.largeFactor;
    ResistanceFactor = ResistanceUnits.largeFactor;
    CapacitanceFactor = CapacitanceUnits.largeFactor;
    InductanceFactor = InductanceUnits.smallFactor;

    Decimals = 3;
    KeepInput = true;
}

void TfBridges::FormActivate()
{
    ui.mBridgeWheatstone->trigger();
}

void TfBridges::mBridgeWheatstoneClick()
{
    if (!KeepInput) {
        ui.edR1->clear();
        ui.edR2->clear();
        ui.edR3->clear();
    }
    ui.edR4->clear();
    ui.edR1->setFocus();
}

void TfBridges::mBridgeMaxwellClick()
{
    fMaxwell->HandOver(ResistanceFactor, CapacitanceFactor, InductanceFactor, Decimals, KeepInput);
    fMaxwell->exec();
}

void TfBridges::mBridgeHayClick()
{
    fHay->HandOver(ResistanceFactor, CapacitanceFactor, InductanceFactor, Decimals, KeepInput);
    fHay->exec();
}

void TfBridges::mBridgeScheringClick()
{
    fSchering->HandOver(ResistanceFactor, CapacitanceFactor, Decimals, KeepInput);
    fSchering->exec();
}

void TfBridges::mBridgeWienClick()
{
    fWien->HandOver(ResistanceFactor, CapacitanceFactor, Decimals, KeepInput);
    fWien->exec();
}

void TfBridges::mBridgeExitClick()
{
    close();
}

void TfBridges::SetResistanceUnit(double factor)
{
    ui.mOptionsRKiloOhm->setChecked(factor == ResistanceUnits.largeFactor);
    ui.mOptionsROhm->setChecked(factor == ResistanceUnits.smallFactor);
    ResistanceFactor = factor;
    const bool kiloOhm = factor == ResistanceUnits.largeFactor;
    const QString &caption = kiloOhm ? ResistanceUnits.largeCaption : ResistanceUnits.smallCaption;
    for (QLabel *label : {ui.laUR1, ui.laUR2, ui.laUR3, ui.laUR4})
        SetCaption(label, caption);
    ui.edR4->clear();

    std::exception_ptr error;
    if (KeepInput && ResistanceFactor != ShownResistanceFactor) {
        // A fixed division or multiplication by 1000, not the ratio of the factors.
        double (*convert)(double) = kiloOhm ? +[](double value) { return Divide(value, 1000); }
                                            : +[](double value) { return Multiply(value, 1000); };
        error = ConvertKeptInputs({InputEdits[0], InputEdits[1], InputEdits[2]}, convert);
    }
    ShownResistanceFactor = ResistanceFactor;
    if (error)
        std::rethrow_exception(error);
}

void TfBridges::mOptionsRKiloOhmClick()
{
    SetResistanceUnit(ResistanceUnits.largeFactor);
}

void TfBridges::mOptionsROhmClick()
{
    SetResistanceUnit(ResistanceUnits.smallFactor);
}

void TfBridges::mOptionsCMicroClick()
{
    ui.mOptionsCMicro->setChecked(true);
    ui.mOptionsCNano->setChecked(false);
    CapacitanceFactor = CapacitanceUnits.largeFactor;
}

void TfBridges::mOptionsCNanoClick()
{
    ui.mOptionsCMicro->setChecked(false);
    ui.mOptionsCNano->setChecked(true);
    CapacitanceFactor = CapacitanceUnits.smallFactor;
}

void TfBridges::mOptionsLHenryClick()
{
    ui.mOptionsLHenry->setChecked(true);
    ui.mOptionsLMilliHenry->setChecked(false);
    InductanceFactor = InductanceUnits.largeFactor;
}

void TfBridges::mOptionsLMilliHenryClick()
{
    ui.mOptionsLHenry->setChecked(false);
    ui.mOptionsLMilliHenry->setChecked(true);
    InductanceFactor = InductanceUnits.smallFactor;
}

void TfBridges::SetDecimals(int decimals)
{
    QAction *const items[] = {ui.mOptionsDecimals0, ui.mOptionsDecimals1, ui.mOptionsDecimals2,
                              ui.mOptionsDecimals3};
    for (int i = 0; i < 4; ++i)
        items[i]->setChecked(i == decimals);
    Decimals = decimals;
}

void TfBridges::mOptionsDecimals0Click()
{
    SetDecimals(0);
}

void TfBridges::mOptionsDecimals1Click()
{
    SetDecimals(1);
}

void TfBridges::mOptionsDecimals2Click()
{
    SetDecimals(2);
}

void TfBridges::mOptionsDecimals3Click()
{
    SetDecimals(3);
}

void TfBridges::mOptionsKeepInputClick()
{
    // Choosing a checkable item has already inverted its mark.
    KeepInput = ui.mOptionsKeepInput->isChecked();
}

void TfBridges::mHelpAboutClick()
{
    QMessageBox::information(
        this, QStringLiteral("About \"Quorvane\""),
        QStringLiteral("Electronic circuits.\r\n"
                       "Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, "
                       "Schering bridge, Wien bridge.\r\n"
                       "\r\n"
                       "Version 1.0, October 2022"));
}

void TfBridges::btCalcClick()
{
    QString errorText;
    ReadParameters(InputEdits, 3, false, ParamValues, errorText);
    if (!errorText.isEmpty())
        return;
    const double r4 =
        WheatstoneR4(ParamValues[0], ParamValues[1], ParamValues[2], ResistanceFactor);
    ui.edR4->setText(FromStd(calc::FormatValue(r4, Decimals)));
}
