// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Use of the windows from the keyboard alone, as on the desktop they were
// drawn for.

class QWidget;

// Alt pressed and released on its own, or F10, gives the window's menu bar
// (if it has one) the keyboard focus with its first item highlighted; the
// same key again, or Esc, gives the focus back to the box that had it.  Alt
// together with a letter types nothing into any box of the program; AltGr
// characters are typed as usual.
void EnableKeyboardAccess(QWidget *window);
