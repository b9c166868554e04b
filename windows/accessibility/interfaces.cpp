// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interfaces.h"

#include "accessiblecalculate.h"
#include "accessibleedit.h"
#include "accessiblemenus.h"

void InstallAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(EditFactory);
        QAccessible::installFactory(CalculateButtonFactory);
        QAccessible::installFactory(MenuFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
