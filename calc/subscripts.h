// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The index digits of component names (R1, C3) written as subscripts.

#include <array>
#include <string>

namespace calc {

// Index 1 to 4 hold the subscript digits (UTF-8); index 0 is unused.
extern const std::array<std::string, 5> Subscripts;
// R1 to R4, C1 to C4, L1 to L4 and Z1 to Z4 with their digits as subscripts.
std::string SubscriptIndices(const std::string &text);
// The same names with the subscript digits of Subscripts written as plain
// digits again, as a screen reader is to say them.
std::string PlainIndices(const std::string &text);

} // namespace calc
