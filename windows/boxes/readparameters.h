// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading and checking the input boxes of a window.

#include <span>

class QLineEdit;

// What reading the input boxes found, by kind.
enum class InputCheck { Valid, Missing, NotPositive };

// Reads boxes 0 to n-1 into values; the first box that is empty or not
// positive gets the focus and the "Input error" dialog, and what is wrong
// with it is returned.  With firstBoxOptional an empty box 0 is skipped and
// its value left as it was.
InputCheck ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                          std::span<double> values);
