// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The "Calculate" button of every window, a class of its own in the layouts,
// so that its accessible interface (accessiblecalculate.h), which announces
// the results, is the one Qt makes for it.

#include <QList>
#include <QPushButton>

class QLineEdit;

class CalculateButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    // Announces the results, in the order given, once they are shown.
    void AnnounceResults(const QList<QLineEdit *> &results);
};
