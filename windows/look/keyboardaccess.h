// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Use of the windows from the keyboard alone, as on the desktop they were
// drawn for.

#include <QList>

class QAbstractButton;
class QStyle;
class QWidget;

// F10 gives the active window's menu bar the keyboard focus, as Alt pressed
// and released on its own does, and leaves it again; Alt together with a
// letter types nothing into any box of the program (a menu's letter opens
// that menu), while AltGr characters are typed as usual; and whether Alt is
// held is followed for the menus' underlined letters.  Installed once for
// the whole program.
void EnableKeyboardAccess();

// Enter or the keypad's Enter in any of `controls` presses `button`, as a
// click does; the focus stays where it is unless the click moves it.
void PressOnEnter(QAbstractButton *button, const QList<QWidget *> &controls);

// `base` with the menu bar's keyboard mode switched on and the item chosen
// in it highlighted, so that Alt or F10 visibly gives the bar the focus with
// its first item marked; with a mouse every item looks as in `base`.  The
// menus' letters are underlined only while Alt is held or the bar is used
// from the keyboard.
QStyle *WithKeyboardMenuBar(QStyle *base);
