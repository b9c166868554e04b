// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: the menus, the settings and the Wheatstone bridge.

#include "ui_bridges.h"

#include <QMainWindow>

#include <array>

// R4 of a balanced Wheatstone bridge from R1 to R3, all in the unit whose size
// in ohms is `resistanceFactor`.
double WheatstoneR4(double r1, double r2, double r3, double resistanceFactor);

class TfBridges : public QMainWindow {
    Q_OBJECT

public:
    explicit TfBridges(QWidget *parent = nullptr);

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
    void SetResistanceUnit(double factor);
    void SetDecimals(int decimals);

    Ui::TfBridges ui;

    qint32 Decimals = 0;
    double ShownResistanceFactor = 0;
    double ResistanceFactor = 0;
    double CapacitanceFactor = 0;
    double InductanceFactor = 0;
    bool KeepInput = false;
    std::array<double, 4> ParamValues{};
    std::array<QLineEdit *, 4> InputEdits{};
};

// The main window, for as long as the program runs.
extern TfBridges *fBridges;
