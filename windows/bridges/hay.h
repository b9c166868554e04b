// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Hay bridge window.

#include "bridgewindow.h"

namespace Ui {
class TfHay;
}

extern const BridgeDescription HayDescription;

class TfHay : public BridgeWindowWith<Ui::TfHay> {
    Q_OBJECT

public:
    explicit TfHay(QWidget *parent = nullptr);
    ~TfHay() override;
};
