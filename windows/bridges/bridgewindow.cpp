// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridgewindow.h"

#include "accessibility/calculatebutton.h"
#include "app/unexpectederror.h"
#include "look/layoutscaling.h"
#include "look/windowpreparation.h"

AcBridgeWindow::AcBridgeWindow(const Bridge &bridge) : bridge(bridge) {}

void AcBridgeWindow::Prepare(const PanelWidgets &widgets, QAbstractButton *close)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ScaleToScreen(this, this);
    panel.emplace(bridge, widgets);
    connect(widgets.calculate, &QAbstractButton::clicked, this,
            Guarded(this, &AcBridgeWindow::btCalcClick));
    connect(close, &QAbstractButton::clicked, this, Guarded(this, &AcBridgeWindow::btCloseClick));
    FormCreate();
    PrepareWindow(this, Guarded(this, &AcBridgeWindow::FormActivate));
}

void AcBridgeWindow::HandOver(const BridgeSettings &settings)
{
    panel->HandOver(settings);
}

void AcBridgeWindow::FormCreate()
{
    panel->Create();
}

void AcBridgeWindow::FormActivate()
{
    panel->Activate();
}

void AcBridgeWindow::btCalcClick()
{
    panel->Calculate();
}

void AcBridgeWindow::btCloseClick()
{
    close();
}
