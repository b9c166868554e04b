// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Hay bridge window.

#include "acbridge.h"
#include "ui_hay.h"

#include <QDialog>

#include <array>

// L4 and R4 of a balanced Hay bridge, in the chosen units, from the frequency
// in hertz and R1, R2, R3 and C1 in the chosen units.
InductorValues HayBridge(double f, double r1, double r2, double r3, double c1,
                         const UnitFactors &units);

// A formula with its remaining digits 2 written as the superscript ².
QString WithSquares(const QString &formula);

class TfHay : public QDialog {
    Q_OBJECT

public:
    explicit TfHay(QWidget *parent = nullptr);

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

    Ui::TfHay ui;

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

extern TfHay *fHay;
