// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "separators.h"

namespace calc {

// One thread only, so plain variables suffice.
namespace {
char decimalSeparator = '.';
char thousandsSeparator = ',';
} // namespace

void SetSeparators(char decimal, char thousands)
{
    decimalSeparator = decimal;
    thousandsSeparator = thousands;
}

char DecimalSeparator()
{
    return decimalSeparator;
}

char ThousandsSeparator()
{
    return thousandsSeparator;
}

} // namespace calc
