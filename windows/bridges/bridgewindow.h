// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the four AC bridge windows share, driven by each window's description:
// the hand-over of the settings, creation, activation, "Calculate" and
// "Close".

#include "bridgedescription.h"

#include <QDialog>

#include <array>
#include <memory>
#include <span>

class QLabel;
class QLineEdit;

// "Calculate" of the window `window` that `description` describes: reads
// its inputs into paramValues, computes, and writes and announces every
// result; an input error has shown its dialog and leaves every result as it
// was.
void CalculateBridge(QWidget *window, const BridgeDescription &description,
                     std::span<QLineEdit *const> inputEdits, std::span<double> paramValues,
                     const calc::UnitFactors &units, int decimals);

class AcBridgeWindow : public QDialog {
    Q_OBJECT

public:
    const BridgeDescription &Description() const { return description; }

    // The main window's settings, copied before each showing; a window
    // without an inductance box takes no inductance unit.
    void HandOver(const BridgeSettings &settings);

protected:
    AcBridgeWindow(const BridgeDescription &description, QWidget *parent);
    // Once the layout is built: the frame, scaling, handlers and FormCreate.
    void Prepare();

private slots:
    void FormCreate();
    void FormActivate();
    void btCalcClick();
    void btCloseClick();

private:
    void ConnectHandlers();
    // Relabels one quantity and converts its kept inputs; the first failure
    // is returned, not raised.
    std::exception_ptr BringInLine(calc::Quantity quantity);
    QLineEdit *Box(const char *name) const;
    QLabel *Label(const char *name) const;

    const BridgeDescription &description;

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

// A bridge window built from the layout `Form`.
template <typename Form> class BridgeWindowWith : public AcBridgeWindow {
protected:
    BridgeWindowWith(const BridgeDescription &description, QWidget *parent)
        : AcBridgeWindow(description, parent)
    {
        ui->setupUi(this);
        Prepare();
    }

private:
    std::unique_ptr<Form> ui = std::make_unique<Form>();
};
