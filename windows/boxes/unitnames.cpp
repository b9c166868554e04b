// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitnames.h"

#include "texts.h"

#include <QCoreApplication>

#include <string>

QString Symbol(const calc::Unit &unit)
{
    return QString::fromUtf8(unit.symbol.data(), static_cast<qsizetype>(unit.symbol.size()));
}

QString SpokenWords(const QString &symbol)
{
    const calc::Unit *unit = calc::UnitWithSymbol(ToStd(symbol));
    if (!unit)
        return {};
    return QCoreApplication::translate("Units", std::string(unit->words).c_str());
}
