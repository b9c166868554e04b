// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a unit is written on a label and said by a screen reader.

#include "units.h"

#include <QString>

QString Symbol(const calc::Unit &unit);
// The unit in words ("kilohms"), for a symbol that is one of the units, or
// nothing.
QString SpokenWords(const QString &symbol);
// The unit in words after the number `number` as it is written: "1
// kilohm", "4.5 kilohms".
QString SpokenWordsAfter(const QString &number, const QString &symbol);
