// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading the text form of a number, as typed into a box.

#include <string>

namespace calc {

// The nearest double to the number the text writes with the current
// separators (separators.h); a text that is not a number raises
// ConvertError.
double TextToNumber(const std::string &text);

} // namespace calc
