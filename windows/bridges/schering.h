// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Schering bridge window.

#include "bridgewindow.h"

namespace Ui {
class TfSchering;
}

extern const BridgeDescription ScheringDescription;

class TfSchering : public BridgeWindowWith<Ui::TfSchering> {
    Q_OBJECT

public:
    explicit TfSchering(QWidget *parent = nullptr);
    ~TfSchering() override;
};
