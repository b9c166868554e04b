// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes Qt build the program's accessible interfaces for its edit boxes
// (accessibleedit.h), its "Calculate" buttons (accessiblecalculate.h) and its
// menus (accessiblemenus.h).  Called before the first window is made; more
// calls change nothing.
void InstallAccessibleInterfaces();
