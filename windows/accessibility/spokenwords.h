// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the program's captions are said by a screen reader.

#include <QString>

// The unit in words ("kilohms"), for a symbol that is one of the units, or
// nothing.
QString SpokenWords(const QString &symbol);
// The unit in words after the number `number` as it is written: "1
// kilohm", "4.5 kilohms".
QString SpokenWordsAfter(const QString &number, const QString &symbol);

// A caption as it is spoken: "&Calculate" is "Calculate", "&&" one "&",
// "退出(&X)" "退出".
QString WithoutMnemonic(const QString &text);
