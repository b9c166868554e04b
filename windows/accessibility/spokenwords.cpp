// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenwords.h"

#include "units.h"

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

QString SpokenWords(const QString &symbol)
{
    const calc::Unit *unit = calc::UnitWithSymbol(symbol.toStdString());
    if (!unit)
        return {};
    return QCoreApplication::translate("Units", std::string(unit->words).c_str());
}

QString SpokenWordsAfter(const QString &number, const QString &symbol)
{
    if (number != QLatin1String("1"))
        return SpokenWords(symbol);
    const calc::Unit *unit = calc::UnitWithSymbol(symbol.toStdString());
    if (!unit)
        return {};
    return QCoreApplication::translate("Units", std::string(unit->wordForOne).c_str(), AfterOne);
}

QString WithoutMnemonic(const QString &text)
{
    // Chinese (and Japanese) texts carry their letter in brackets after the
    // words, "退出(&X)": the brackets go with it.
    if (text.size() >= 4 && text.endsWith(u')') && text.at(text.size() - 4) == u'(' &&
        text.at(text.size() - 3) == u'&' && text.at(text.size() - 2) != u'&')
        return WithoutMnemonic(text.first(text.size() - 4).trimmed());
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (++i == text.size())
                break;
        }
        spoken += text.at(i);
    }
    return spoken;
}
