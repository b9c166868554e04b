// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitnames.h"

#include "texts.h"

#include <QCoreApplication>

#include <string>

namespace {

// The units' words as calc/units.h spells them, for the translators: the
// windows translate them in the context "Units".
[[maybe_unused]] constexpr const char *UnitWords[] = {
    QT_TRANSLATE_NOOP("Units", "kilohms"),     QT_TRANSLATE_NOOP("Units", "ohms"),
    QT_TRANSLATE_NOOP("Units", "microfarads"), QT_TRANSLATE_NOOP("Units", "nanofarads"),
    QT_TRANSLATE_NOOP("Units", "henries"),     QT_TRANSLATE_NOOP("Units", "millihenries"),
    QT_TRANSLATE_NOOP("Units", "hertz"),
};

// The same words after the number 1, in the same context told apart by
// their comment.
constexpr const char *AfterOne = "after the number 1";
[[maybe_unused]] constexpr const char *UnitWordsForOne[][2] = {
    QT_TRANSLATE_NOOP3("Units", "kilohm", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "ohm", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "microfarad", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "nanofarad", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "henry", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "millihenry", "after the number 1"),
    QT_TRANSLATE_NOOP3("Units", "hertz", "after the number 1"),
};

} // namespace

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

QString SpokenWordsAfter(const QString &number, const QString &symbol)
{
    if (number != QLatin1String("1"))
        return SpokenWords(symbol);
    const calc::Unit *unit = calc::UnitWithSymbol(ToStd(symbol));
    if (!unit)
        return {};
    return QCoreApplication::translate("Units", std::string(unit->wordForOne).c_str(), AfterOne);
}
