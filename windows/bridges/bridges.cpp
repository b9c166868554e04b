// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridges.h"

#include "accessibility/spokenwords.h"
#include "app/unexpectederror.h"
#include "bridgetable.h"
#include "bridgewindow.h"
#include "look/layoutscaling.h"
#include "look/windowpreparation.h"
#include "ui_bridges.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMessageBox>
#include <QVariant>
#include <QWindow>

#include <algorithm>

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
    window.setAccessibleName(WithoutMnemonic(MenuItem(bridge)->text()));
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
    const std::vector<std::pair<QAction *, QVariant>> groups[] = {
        {{ui->mOptionsRKiloOhm, calc::ResistanceUnits.large.factor},
         {ui->mOptionsROhm, calc::ResistanceUnits.small.factor}},
        {{ui->mOptionsCMicro, calc::CapacitanceUnits.large.factor},
         {ui->mOptionsCNano, calc::CapacitanceUnits.small.factor}},
        {{ui->mOptionsLHenry, calc::InductanceUnits.large.factor},
         {ui->mOptionsLMilliHenry, calc::InductanceUnits.small.factor}},
        {{ui->mOptionsDecimals0, 0},
         {ui->mOptionsDecimals1, 1},
         {ui->mOptionsDecimals2, 2},
         {ui->mOptionsDecimals3, 3}},
    };
    for (const auto &items : groups) {
        auto *group = new QActionGroup(this);
        for (const auto &[item, value] : items) {
            item->setData(value);
            group->addAction(item);
        }
    }
}

void TfBridges::ConnectHandlers()
{
    for (const Bridge &bridge : Bridges())
        connect(MenuItem(bridge), &QAction::triggered, this, Guarded(this, bridge.handler));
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
    settings = {.Factors = DefaultFactors, .Decimals = 3, .KeepInput = true};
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

void TfBridges::mBridgeMaxwellClick()
{
    OpenBridge(&Ui::TfBridges::mBridgeMaxwell);
}

void TfBridges::mBridgeHayClick()
{
    OpenBridge(&Ui::TfBridges::mBridgeHay);
}

void TfBridges::mBridgeScheringClick()
{
    OpenBridge(&Ui::TfBridges::mBridgeSchering);
}

void TfBridges::mBridgeWienClick()
{
    OpenBridge(&Ui::TfBridges::mBridgeWien);
}

void TfBridges::OpenBridge(QAction *Ui::TfBridges::*item)
{
    const Bridge &bridge = *std::ranges::find(Bridges(), item, &Bridge::menuItem);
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

void TfBridges::SetUnit(Quantity quantity, const QAction *item)
{
    settings.Factors.*FactorOf(quantity) = item->data().toDouble();
    panel->HandOver(settings);
    panel->FollowUnit(quantity);
}

void TfBridges::SetDecimals(const QAction *item)
{
    settings.Decimals = item->data().toInt();
    panel->HandOver(settings);
}

void TfBridges::mOptionsRKiloOhmClick()
{
    SetUnit(Quantity::Resistance, ui->mOptionsRKiloOhm);
}

void TfBridges::mOptionsROhmClick()
{
    SetUnit(Quantity::Resistance, ui->mOptionsROhm);
}

void TfBridges::mOptionsCMicroClick()
{
    SetUnit(Quantity::Capacitance, ui->mOptionsCMicro);
}

void TfBridges::mOptionsCNanoClick()
{
    SetUnit(Quantity::Capacitance, ui->mOptionsCNano);
}

void TfBridges::mOptionsLHenryClick()
{
    SetUnit(Quantity::Inductance, ui->mOptionsLHenry);
}

void TfBridges::mOptionsLMilliHenryClick()
{
    SetUnit(Quantity::Inductance, ui->mOptionsLMilliHenry);
}

void TfBridges::mOptionsDecimals0Click()
{
    SetDecimals(ui->mOptionsDecimals0);
}

void TfBridges::mOptionsDecimals1Click()
{
    SetDecimals(ui->mOptionsDecimals1);
}

void TfBridges::mOptionsDecimals2Click()
{
    SetDecimals(ui->mOptionsDecimals2);
}

void TfBridges::mOptionsDecimals3Click()
{
    SetDecimals(ui->mOptionsDecimals3);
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
