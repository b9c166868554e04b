// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A bridge window: a modal dialog that holds one bridge's panel and runs its
// handlers; each bridge's class (bridgetable.cpp) gives it its layout.

#include "bridgepanel.h"

#include <QDialog>

#include <optional>

class QAbstractButton;

class AcBridgeWindow : public QDialog {
    Q_OBJECT

public:
    const BridgePanel &Panel() const { return *panel; }

    // The main window's settings, copied before each showing.
    void HandOver(const BridgeSettings &settings);

protected:
    explicit AcBridgeWindow(const Bridge &bridge);
    // Once the layout is built: the frame, scaling, handlers, FormCreate and
    // what every window gets.
    void Prepare(const PanelWidgets &widgets, QAbstractButton *close);

private slots:
    void FormCreate();
    void FormActivate();
    void btCalcClick();
    void btCloseClick();

private:
    const Bridge &bridge;
    std::optional<BridgePanel> panel;
};

// A bridge window built from the layout `Form`, whose own boxes `boxes`
// picks from it.
template <typename Form> class BridgeWindowWith : public AcBridgeWindow {
protected:
    BridgeWindowWith(const Bridge &bridge, BridgeBoxes (*boxes)(Form &ui)) : AcBridgeWindow(bridge)
    {
        ui.setupUi(this);
        Prepare({ui.edDetails, ui.btCalc, ui.Image1, boxes(ui)}, ui.btClose);
    }

private:
    Form ui;
};
