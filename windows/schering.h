// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Schering bridge window.

#include "acbridge.h"
#include "ui_schering.h"

#include <QDialog>

#include <array>

// C4 and R4 of a balanced Schering bridge, in the chosen units, from R1, R2,
// C1 and C3 in the chosen units.
CapacitorValues ScheringBridge(double r1, double r2, double c1, double c3,
                               const UnitFactors &units);

class TfSchering : public QDialog {
    Q_OBJECT

public:
    explicit TfSchering(QWidget *parent = nullptr);

    // The main window's settings, copied before each showing.
    void HandOver(double resistanceFactor, double capacitanceFactor, qint32 decimals,
                  bool keepInput);

private slots:
    void FormCreate();
    void FormActivate();
    void btCalcClick();
    void btCloseClick();

private:
    void ConnectHandlers();

    Ui::TfSchering ui;

    double ShownResistanceFactor = 0;
    double ShownCapacitanceFactor = 0;
    std::array<double, 7> ParamValues{};
    qint32 Decimals = 0;
    double ResistanceFactor = 0;
    double CapacitanceFactor = 0;
    bool KeepInput = false;
    std::array<QLineEdit *, 7> InputEdits{};
};

extern TfSchering *fSchering;
