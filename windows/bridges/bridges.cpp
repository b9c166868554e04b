// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridges.h"

#include "app/unexpectederror.h"
#include "bridgetable.h"
#include "bridgewindow.h"
#include "look/layoutscaling.h"
#include "look/windowpreparation.h"
#include "ui_bridges.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWindow>

using calc::Components;
using calc::Quantity;
using calc::Unknowns;

TfBridges *fBridges = nullptr;

namespace {

// R4 from R1, R2 and R3, every one required.
BridgeBoxes WheatstoneBoxes(Ui::TfBridges &ui)
{
    return {{ui.edFormula},
            {{ui.edR1, ui.laR1, ui.laUR1, Quantity::Resistance, &Components::r1},
             {ui.edR2, ui.laR2, ui.laUR2, Quantity::Resistance, &Components::r2},
             {ui.edR3, ui.laR3, ui.laUR3, Quantity::Resistance, &Components::r3},
             {ui.edR4, ui.laR4, ui.laUR4, Quantity::Resistance, nullptr, &Unknowns::r4}},
            {ui.edR4}};
}

const Bridge &OwnBridge()
{
    return Bridges().front();
}

} // namespace

TfBridges::TfBridges(QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TfBridges>()), bridgeWindows(Bridges().size())
{
    fBridges = this;
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ScaleToScreen(this, ui->centralwidget);
    panel.emplace(OwnBridge(),
                  PanelWidgets{ui->edDetails, ui->btCalc, ui->Image1, WheatstoneBoxes(*ui)});
    GroupOptions();
    ConnectHandlers();
    FormCreate();
    PrepareWindow(this, Guarded(this, &TfBridges::FormActivate));
    NameAfterMenuItem(*this, OwnBridge());
}

TfBridges::~TfBridges()
{
    fBridges = nullptr;
}

QAction *TfBridges::MenuItem(const Bridge &bridge) const
{
    return (*ui).*bridge.menuItem;
}

void TfBridges::NameAfterMenuItem(QWidget &window, const Bridge &bridge) const
{
    window.setAccessibleName(MenuItem(bridge)->text());
}

AcBridgeWindow *TfBridges::Window(const Bridge &bridge)
{
    if (!bridge.makeWindow)
        return nullptr;
    std::unique_ptr<AcBridgeWindow> &window = bridgeWindows[&bridge - Bridges().data()];
    if (!window) {
        window = bridge.makeWindow(bridge);
        NameAfterMenuItem(*window, bridge);
    }
    return window.get();
}

void TfBridges::GroupOptions()
{
    // Each group checks its chosen item and clears the others; choosing the
    // checked item again keeps its mark and still runs its handler.
    const std::initializer_list<QAction *> groups[] = {
        {ui->mOptionsRKiloOhm, ui->mOptionsROhm},
        {ui->mOptionsCMicro, ui->mOptionsCNano},
        {ui->mOptionsLHenry, ui->mOptionsLMilliHenry},
        {ui->mOptionsDecimals0, ui->mOptionsDecimals1, ui->mOptionsDecimals2,
         ui->mOptionsDecimals3},
    };
    for (const auto &items : groups) {
        auto *group = new QActionGroup(this);
        for (QAction *item : items)
            group->addAction(item);
    }
}

void TfBridges::ConnectHandlers()
{
    // The main window's own bridge is reset by its item, every other one
    // opened.
    for (const Bridge &bridge : Bridges()) {
        if (!bridge.makeWindow) {
            connect(MenuItem(bridge), &QAction::triggered, this,
                    Guarded(this, &TfBridges::mBridgeWheatstoneClick));
            continue;
        }
        connect(MenuItem(bridge), &QAction::triggered, this,
                [this, &bridge] { RunHandler(this, [&] { OpenBridge(bridge); }); });
    }
    const std::pair<QAction *, void (TfBridges::*)()> menuHandlers[] = {
        {ui->mBridgeExit, &TfBridges::mBridgeExitClick},
        {ui->mOptionsRKiloOhm, &TfBridges::mOptionsRKiloOhmClick},
        {ui->mOptionsROhm, &TfBridges::mOptionsROhmClick},
        {ui->mOptionsCMicro, &TfBridges::mOptionsCMicroClick},
        {ui->mOptionsCNano, &TfBridges::mOptionsCNanoClick},
        {ui->mOptionsLHenry, &TfBridges::mOptionsLHenryClick},
        {ui->mOptionsLMilliHenry, &TfBridges::mOptionsLMilliHenryClick},
        {ui->mOptionsDecimals0, &TfBridges::mOptionsDecimals0Click},
        {ui->mOptionsDecimals1, &TfBridges::mOptionsDecimals1Click},
        {ui->mOptionsDecimals2, &TfBridges::mOptionsDecimals2Click},
        {ui->mOptionsDecimals3, &TfBridges::mOptionsDecimals3Click},
        {ui->mOptionsKeepInput, &TfBridges::mOptionsKeepInputClick},
        {ui->mHelpAbout, &TfBridges::mHelpAboutClick},
    };
    for (const auto &[action, handler] : menuHandlers)
        connect(action, &QAction::triggered, this, Guarded(this, handler));
    connect(ui->btCalc, &QPushButton::clicked, this, Guarded(this, &TfBridges::btCalcClick));
}

void TfBridges::FormCreate()
{
    panel->Create();
    settings = {.Factors = {.resistance = calc::ResistanceUnits.large.factor,
                            .capacitance = calc::CapacitanceUnits.large.factor,
                            .inductance = calc::InductanceUnits.small.factor},
                .Decimals = 3,
                .KeepInput = true};
    panel->HandOver(settings);
}

void TfBridges::FormActivate()
{
    ui->mBridgeWheatstone->trigger();
}

void TfBridges::mBridgeWheatstoneClick()
{
    panel->Reset();
}

void TfBridges::OpenBridge(const Bridge &bridge)
{
    AcBridgeWindow &window = *Window(bridge);
    window.HandOver(settings);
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

void TfBridges::mBridgeExitClick()
{
    close();
}

void TfBridges::SetUnit(Quantity quantity, double factor)
{
    (quantity == Quantity::Resistance    ? settings.Factors.resistance
     : quantity == Quantity::Capacitance ? settings.Factors.capacitance
                                         : settings.Factors.inductance) = factor;
    panel->HandOver(settings);
    panel->FollowUnit(quantity);
}

void TfBridges::mOptionsRKiloOhmClick()
{
    SetUnit(Quantity::Resistance, calc::ResistanceUnits.large.factor);
}

void TfBridges::mOptionsROhmClick()
{
    SetUnit(Quantity::Resistance, calc::ResistanceUnits.small.factor);
}

void TfBridges::mOptionsCMicroClick()
{
    SetUnit(Quantity::Capacitance, calc::CapacitanceUnits.large.factor);
}

void TfBridges::mOptionsCNanoClick()
{
    SetUnit(Quantity::Capacitance, calc::CapacitanceUnits.small.factor);
}

void TfBridges::mOptionsLHenryClick()
{
    SetUnit(Quantity::Inductance, calc::InductanceUnits.large.factor);
}

void TfBridges::mOptionsLMilliHenryClick()
{
    SetUnit(Quantity::Inductance, calc::InductanceUnits.small.factor);
}

void TfBridges::SetDecimals(int decimals)
{
    settings.Decimals = decimals;
    panel->HandOver(settings);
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
    settings.KeepInput = ui->mOptionsKeepInput->isChecked();
    panel->HandOver(settings);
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
    panel->Calculate();
}
