// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the menus, the settings and the Wheatstone bridge; it
// owns the four bridge windows.

#include "bridgedescription.h"
#include "hay.h"
#include "maxwell.h"
#include "schering.h"
#include "wien.h"

#include <QMainWindow>

namespace Ui {
class TfBridges;
}

#include <array>
#include <memory>
#include <tuple>

extern const BridgeDescription WheatstoneDescription;
// The four bridge windows' descriptions, in the order of the "Bridge" menu.
extern const std::array<const BridgeDescription *, 4> AcBridgeDescriptions;

class TfBridges : public QMainWindow {
    Q_OBJECT

public:
    explicit TfBridges(QWidget *parent = nullptr);
    ~TfBridges() override;

    // A bridge window, created the first time it is asked for.
    template <typename Window> Window &BridgeWindow()
    {
        std::unique_ptr<Window> &window = std::get<std::unique_ptr<Window>>(bridgeWindows);
        if (!window) {
            window = std::make_unique<Window>();
            NameAfterMenuItem(*window, window->Description().menuItem);
        }
        return *window;
    }

    // A bridge window by its object name ("fMaxwell"), created the first
    // time it is asked for; nothing for another name.
    AcBridgeWindow *BridgeWindow(const QString &objectName);

private slots:
    void FormCreate();
    void FormActivate();
    void mBridgeWheatstoneClick();
    void mBridgeMaxwellClick();
    void mBridgeHayClick();
    void mBridgeScheringClick();
    void mBridgeWienClick();
    void mBridgeExitClick();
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
    void SetResistanceUnit(const calc::Unit &unit);
    void SetDecimals(QAction *item, int decimals);
    BridgeSettings Settings() const;
    // A screen reader names the window by its bridge, the text of the menu
    // item that opens it; the visible title is the program's.
    void NameAfterMenuItem(QWidget &window, const char *menuItem) const;
    // Hands the settings over and shows the window modally until it closes.
    void ShowBridge(AcBridgeWindow &window);

    std::unique_ptr<Ui::TfBridges> ui;

    qint32 Decimals = 0;
    double ShownResistanceFactor = 0;
    double ResistanceFactor = 0;
    double CapacitanceFactor = 0;
    double InductanceFactor = 0;
    bool KeepInput = false;
    std::array<double, 4> ParamValues{};
    std::array<QLineEdit *, 4> InputEdits{};

    std::tuple<std::unique_ptr<TfMaxwell>, std::unique_ptr<TfHay>, std::unique_ptr<TfSchering>,
               std::unique_ptr<TfWien>>
        bridgeWindows;
};

// The main window, for as long as it exists.
extern TfBridges *fBridges;
