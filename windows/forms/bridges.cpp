// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridges.h"

#include "calcutils.h"
#include "keyboardaccess.h"
#include "layoutscaling.h"
#include "texts.h"
#include "unexpectederror.h"
#include "unitconversion.h"
#include "unitnames.h"
#include "windowpreparation.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

#include <utility>

using calc::Components;
using calc::Quantity;
using calc::Unknowns;

TfBridges *fBridges = nullptr;

// R4 from R1, R2 and R3, every one required.
const BridgeDescription WheatstoneDescription{
    .windowName = "fBridges",
    .menuItem = "mBridgeWheatstone",
    .boxes = {{"edR1", Quantity::Resistance, &Components::r1},
              {"edR2", Quantity::Resistance, &Components::r2},
              {"edR3", Quantity::Resistance, &Components::r3},
              {"edR4", Quantity::Resistance, nullptr, &Unknowns::r4}},
    .firstBoxOptional = false,
    .formulaBoxes = {"edFormula"},
    .squaredFormulas = false,
    .resultsWritten = {"edR4"},
    .formula = calc::WheatstoneBridge,
};

const std::array<const BridgeDescription *, 4> AcBridgeDescriptions{
    &MaxwellDescription, &HayDescription, &ScheringDescription, &WienDescription};

TfBridges::TfBridges(QWidget *parent) : QMainWindow(parent)
{
    fBridges = this;
    ui.setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ScaleToScreen(this, ui.centralwidget);
    GroupOptions();
    ConnectHandlers();
    FormCreate();
    NameAfterMenuItem(*this, WheatstoneDescription.menuItem);
}

void TfBridges::NameAfterMenuItem(QWidget &window, const char *menuItem) const
{
    window.setAccessibleName(
        WithoutMnemonic(findChild<QAction *>(QLatin1String(menuItem))->text()));
}

TfBridges::~TfBridges()
{
    fBridges = nullptr;
}

AcBridgeWindow *TfBridges::BridgeWindow(const QString &objectName)
{
    if (objectName == QLatin1String(MaxwellDescription.windowName))
        return &BridgeWindow<TfMaxwell>();
    if (objectName == QLatin1String(HayDescription.windowName))
        return &BridgeWindow<TfHay>();
    if (objectName == QLatin1String(ScheringDescription.windowName))
        return &BridgeWindow<TfSchering>();
    if (objectName == QLatin1String(WienDescription.windowName))
        return &BridgeWindow<TfWien>();
    return nullptr;
}

void TfBridges::GroupOptions()
{
    // Each group checks its chosen item and clears the others; choosing the
    // checked item again keeps its mark and still runs its handler.
    const std::initializer_list<QAction *> groups[] = {
        {ui.mOptionsRKiloOhm, ui.mOptionsROhm},
        {ui.mOptionsCMicro, ui.mOptionsCNano},
        {ui.mOptionsLHenry, ui.mOptionsLMilliHenry},
        {ui.mOptionsDecimals0, ui.mOptionsDecimals1, ui.mOptionsDecimals2, ui.mOptionsDecimals3},
    };
    for (const auto &items : groups) {
        auto *group = new QActionGroup(this);
        for (QAction *item : items)
            group->addAction(item);
    }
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
    PressOnEnter(ui.btCalc, {ui.edR1, ui.edR2, ui.edR3, ui.btCalc});
    PrepareWindow(this, Guarded(this, &TfBridges::FormActivate));
}

void TfBridges::FormCreate()
{
    SetDescription(ui.edDetails);
    ui.edFormula->setText(Subscripted(ui.edFormula->text()));
    for (QLabel *label : {ui.laR1, ui.laR2, ui.laR3, ui.laR4})
        SetCaption(label, Subscripted(label->text()));

    for (std::size_t i = 0; i < InputEdits.size(); ++i)
        InputEdits[i] = findChild<QLineEdit *>(WheatstoneDescription.boxes[i].name);

    ShownResistanceFactor = calc::ResistanceUnits.large.factor;
    ResistanceFactor = calc::ResistanceUnits.large.factor;
    CapacitanceFactor = calc::CapacitanceUnits.large.factor;
    InductanceFactor = calc::InductanceUnits.small.factor;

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

BridgeSettings TfBridges::Settings() const
{
    return {.ResistanceFactor = ResistanceFactor,
            .CapacitanceFactor = CapacitanceFactor,
            .InductanceFactor = InductanceFactor,
            .Decimals = Decimals,
            .KeepInput = KeepInput};
}

void TfBridges::ShowBridge(AcBridgeWindow &window)
{
    window.HandOver(Settings());
    // Transient for the main window, so that every window system keeps it
    // above the window it blocks.
    window.winId();
    window.windowHandle()->setTransientParent(windowHandle());
    window.exec();
    // Back to the window it was opened from, as window managers do; without
    // one, the closed window would stay the active one and its next showing
    // would never be activated.
    activateWindow();
}

void TfBridges::mBridgeMaxwellClick()
{
    ShowBridge(BridgeWindow<TfMaxwell>());
}

void TfBridges::mBridgeHayClick()
{
    ShowBridge(BridgeWindow<TfHay>());
}

void TfBridges::mBridgeScheringClick()
{
    ShowBridge(BridgeWindow<TfSchering>());
}

void TfBridges::mBridgeWienClick()
{
    ShowBridge(BridgeWindow<TfWien>());
}

void TfBridges::mBridgeExitClick()
{
    close();
}

void TfBridges::SetResistanceUnit(const calc::Unit &unit)
{
    const bool kiloOhm = unit.factor == calc::ResistanceUnits.large.factor;
    (kiloOhm ? ui.mOptionsRKiloOhm : ui.mOptionsROhm)->setChecked(true);
    ResistanceFactor = unit.factor;
    for (QLabel *label : {ui.laUR1, ui.laUR2, ui.laUR3, ui.laUR4})
        SetCaption(label, Symbol(unit));
    ui.edR4->clear();

    std::exception_ptr error;
    if (KeepInput && ResistanceFactor != ShownResistanceFactor) {
        // A fixed division or multiplication by 1000, not the ratio of the factors.
        double (*convert)(double) = kiloOhm
                                        ? +[](double value) { return calc::Divide(value, 1000); }
                                        : +[](double value) { return calc::Multiply(value, 1000); };
        error = ConvertKeptInputs(std::span(InputEdits).first(3), convert);
    }
    ShownResistanceFactor = ResistanceFactor;
    if (error)
        std::rethrow_exception(error);
}

void TfBridges::mOptionsRKiloOhmClick()
{
    SetResistanceUnit(calc::ResistanceUnits.large);
}

void TfBridges::mOptionsROhmClick()
{
    SetResistanceUnit(calc::ResistanceUnits.small);
}

void TfBridges::mOptionsCMicroClick()
{
    ui.mOptionsCMicro->setChecked(true);
    CapacitanceFactor = calc::CapacitanceUnits.large.factor;
}

void TfBridges::mOptionsCNanoClick()
{
    ui.mOptionsCNano->setChecked(true);
    CapacitanceFactor = calc::CapacitanceUnits.small.factor;
}

void TfBridges::mOptionsLHenryClick()
{
    ui.mOptionsLHenry->setChecked(true);
    InductanceFactor = calc::InductanceUnits.large.factor;
}

void TfBridges::mOptionsLMilliHenryClick()
{
    ui.mOptionsLMilliHenry->setChecked(true);
    InductanceFactor = calc::InductanceUnits.small.factor;
}

void TfBridges::SetDecimals(QAction *item, int decimals)
{
    item->setChecked(true);
    Decimals = decimals;
}

void TfBridges::mOptionsDecimals0Click()
{
    SetDecimals(ui.mOptionsDecimals0, 0);
}

void TfBridges::mOptionsDecimals1Click()
{
    SetDecimals(ui.mOptionsDecimals1, 1);
}

void TfBridges::mOptionsDecimals2Click()
{
    SetDecimals(ui.mOptionsDecimals2, 2);
}

void TfBridges::mOptionsDecimals3Click()
{
    SetDecimals(ui.mOptionsDecimals3, 3);
}

void TfBridges::mOptionsKeepInputClick()
{
    // Choosing a checkable item has already inverted its mark.
    KeepInput = ui.mOptionsKeepInput->isChecked();
}

void TfBridges::mHelpAboutClick()
{
    QMessageBox::information(
        this, QCoreApplication::translate("TfBridges", "About \"Quorvane\""),
        QCoreApplication::translate(
            "TfBridges", "Electronic circuits.\r\n"
                         "Measurement bridges: Wheatstone bridge, Maxwell bridge, Hay bridge, "
                         "Schering bridge, Wien bridge.\r\n"
                         "\r\n"
                         "Version 1.0, October 2022"));
}

void TfBridges::btCalcClick()
{
    CalculateBridge(this, WheatstoneDescription, InputEdits, ParamValues,
                    {ResistanceFactor, CapacitanceFactor, InductanceFactor}, Decimals);
}
