// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The decimal and thousands separators the numbers are read and written
// with: the desktop's, which the windows hand over.

namespace calc {

void SetSeparators(char decimalSeparator, char thousandsSeparator);
char DecimalSeparator();
char ThousandsSeparator();

} // namespace calc
