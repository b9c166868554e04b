// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own icon.

class QIcon;

// The program's own icon at each size it is drawn in, read from the
// resources when a size is first asked for.
QIcon ProgramIcon();
