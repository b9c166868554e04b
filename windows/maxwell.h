// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Maxwell bridge window.

#include "acbridge.h"
#include "ui_maxwell.h"

#include <QDialog>

#include <array>

// L4 and R4 of a balanced Maxwell bridge, in the chosen units, from R1, R2,
// R3 and C1 in the chosen units.
InductorValues MaxwellBridge(double r1, double r2, double r3, double c1, const UnitFactors &units);

class TfMaxwell : public QDialog {
    Q_OBJECT

public:
    explicit TfMaxwell(QWidget *parent = nullptr);

    // The main window's settings, copied before each showing.
    void HandOver(double resistanceFactor, double capacitanceFactor, double inductanceFactor,
                  qint32 decimals, bool keepInput);

private slots:
    void FormCreate();
    void FormActivate();
    void btCalcClick();
    void btCloseClick();

private:
    void ConnectHandlers();

    Ui::TfMaxwell ui;

    double ShownResistanceFactor = 0;
    double ShownCapacitanceFactor = 0;
    double ShownInductanceFactor = 0;
    std::array<double, 7> ParamValues{};
    qint32 Decimals = 0;
    double ResistanceFactor = 0;
    double CapacitanceFactor = 0;
    double InductanceFactor = 0;
    bool KeepInput = false;
    std::array<QLineEdit *, 7> InputEdits{};
};

extern TfMaxwell *fMaxwell;
