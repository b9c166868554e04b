// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boxlength.h"

#include <QLineEdit>
#include <QWidget>

#include <limits>

void LiftLengthLimits(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->setMaxLength(std::numeric_limits<int>::max());
}
