// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the menus, the settings and the Wheatstone bridge; it
// keeps the bridge windows of the table, each made the first time it is
// opened.

#include "bridgepanel.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class AcBridgeWindow;
struct Bridge;
namespace Ui {
class TfBridges;
}

class TfBridges : public QMainWindow {
    Q_OBJECT

public:
    explicit TfBridges(QWidget *parent = nullptr);
    ~TfBridges() override;

    // The window of a bridge of the table, made the first time it is asked
    // for; the main window's own bridge has none.
    AcBridgeWindow *Window(const Bridge &bridge);
    // A bridge's item in the "Bridge" menu.
    QAction *MenuItem(const Bridge &bridge) const;
    const BridgePanel &Panel() const { return *panel; }

private slots:
    void FormCreate();
    void FormActivate();
    // The "Bridge" menu's items, each named in its bridge's row.
    void mBridgeWheatstoneClick();
    void mBridgeMaxwellClick();
    void mBridgeHayClick();
    void mBridgeScheringClick();
    void mBridgeWienClick();
    void mBridgeExitClick();
    // The Options menu's items, each carrying its value.
    void mOptionsRKiloOhmClick();
    void mOptionsROhmClick();
    void mOptionsCMicroClick();
    void mOptionsCNanoClick();
    void mOptionsLHenryClick();
    void mOptionsLMilliHenryClick();
    void mOptionsDecimals0Click();
    void mOptionsDecimals1Click();
    void mOptionsDecimals2Click();
    void mOptionsDecimals3Click();
    void mOptionsKeepInputClick();
    void mHelpAboutClick();
    void btCalcClick();

private:
    void ConnectHandlers();
    void GroupOptions();
    // The unit `item` carries chosen for `quantity`: the settings take it,
    // and the boxes of that quantity follow.
    void SetUnit(calc::Quantity quantity, const QAction *item);
    void SetDecimals(const QAction *item);
    // A screen reader names the window by its bridge, the text of the menu
    // item that opens it; the visible title is the program's.
    void NameAfterMenuItem(QWidget &window, const Bridge &bridge) const;
    // Hands the settings over and shows the window of the bridge whose item
    // that is modally until it closes.
    void OpenBridge(QAction *Ui::TfBridges::*item);

    // The table names each item's handler.
    friend std::span<const Bridge> Bridges();

    std::unique_ptr<Ui::TfBridges> ui;
    BridgeSettings settings{};
    std::optional<BridgePanel> panel;
    // By the rows of the table.
    std::vector<std::unique_ptr<AcBridgeWindow>> bridgeWindows;
};

// The main window, for as long as it exists.
extern TfBridges *fBridges;
