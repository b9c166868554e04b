// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resourcelocale.h"

#include <QLocale>

namespace {

QLocale &Chosen()
{
    static QLocale language(QLocale::English);
    return language;
}

} // namespace

QLocale ResourceLocale()
{
    return Chosen();
}

void SetResourceLocale(const QLocale &language)
{
    Chosen() = language;
}
