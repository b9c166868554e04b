// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Wien bridge window.

#include "bridgewindow.h"

namespace Ui {
class TfWien;
}

extern const BridgeDescription WienDescription;

class TfWien : public BridgeWindowWith<Ui::TfWien> {
    Q_OBJECT

public:
    explicit TfWien(QWidget *parent = nullptr);
    ~TfWien() override;
};
