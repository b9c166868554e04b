// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Wien bridge window.

#include "acbridge.h"
#include "ui_wien.h"

#include <QDialog>

#include <array>

// The balance frequency of a Wien bridge in hertz, from R1, R3, C1 and C3 in
// the chosen units.
double WienBridge(double r1, double r3, double c1, double c3, const UnitFactors &units);

class TfWien : public QDialog {
    Q_OBJECT

public:
    explicit TfWien(QWidget *parent = nullptr);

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

    Ui::TfWien ui;

    double ShownResistanceFactor = 0;
    double ShownCapacitanceFactor = 0;
    std::array<double, 7> ParamValues{};
    qint32 Decimals = 0;
    double ResistanceFactor = 0;
    double CapacitanceFactor = 0;
    bool KeepInput = false;
    std::array<QLineEdit *, 7> InputEdits{};
};

extern TfWien *fWien;
