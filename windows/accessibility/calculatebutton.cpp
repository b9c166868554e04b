// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculatebutton.h"

#include "accessiblecalculate.h"

void CalculateButton::AnnounceResults(const QList<QLineEdit *> &results)
{
    // Under the control that has the focus where it carries an announcement
    // (this button, or the box Enter was pressed in), else under this button;
    // no interface while no assistive technology asks for one.
    const QString text = ResultsAnnouncement(results);
    for (QWidget *control : {window()->focusWidget(), static_cast<QWidget *>(this)}) {
        if (auto *host =
                dynamic_cast<AnnouncementHost *>(QAccessible::queryAccessibleInterface(control))) {
            host->Announce(text);
            return;
        }
    }
}
