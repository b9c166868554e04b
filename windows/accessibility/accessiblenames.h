// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names of the edit boxes for assistive technology.  A box is named by the
// labels whose buddy it is, read from left to right: the quantity with its
// index digits as plain digits, then the unit in words, and "result" for a
// read-only box: "Resistance R4, kilohms, result".  Orca reads a box by the
// first label related to it, so that label carries the box's name too.

class QLabel;
class QLineEdit;
class QString;
class QWidget;

// The quantity and the unit of a box as its labels say them: "Resistance
// R4, kilohms".
QString SpokenQuantity(const QLineEdit *box);
// The caption of a box as it is spoken, "Resistance R4", and the symbol of
// its unit, "kΩ" (nothing for a box without a unit label).
QString SpokenCaption(const QLineEdit *box);
QString UnitSymbol(const QLineEdit *box);

// Names every edit box of the window that has labels.
void NameBoxes(QWidget *window);

// Names again the box a label belongs to, once the label's caption changed.
void NameBuddyOf(QLabel *label);
