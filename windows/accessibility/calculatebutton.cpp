// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculatebutton.h"

#include "accessiblecalculate.h"

void CalculateButton::AnnounceResults(const QList<QLineEdit *> &results)
{
    // No interface while no assistive technology asks for one.
    if (auto *calculate =
            dynamic_cast<AccessibleCalculateButton *>(QAccessible::queryAccessibleInterface(this)))
        calculate->Announce(ResultsAnnouncement(results));
}
