// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Box and caption texts between the windows and the number routines, which
// work on UTF-8.

#include <QString>

#include <string>

class QPlainTextEdit;
namespace calc {
struct Unit;
}

std::string ToStd(const QString &text);
QString FromStd(const std::string &text);
// The text with the component names' index digits written as subscripts.
QString Subscripted(const QString &text);

// Gives a description box its text, the layout's `description` with
// subscripts, once: in the font and at the width it is shown with, so that
// the text is laid out once instead of again at every change of the hidden
// box's font and size.
void SetDescription(QPlainTextEdit *box);

// A unit as its label shows it: "kΩ".
QString Symbol(const calc::Unit &unit);
