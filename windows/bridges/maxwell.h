// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Maxwell bridge window.

#include "bridgewindow.h"

namespace Ui {
class TfMaxwell;
}

extern const BridgeDescription MaxwellDescription;

class TfMaxwell : public BridgeWindowWith<Ui::TfMaxwell> {
    Q_OBJECT

public:
    explicit TfMaxwell(QWidget *parent = nullptr);
    ~TfMaxwell() override;
};
