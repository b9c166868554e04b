// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading and checking the input boxes of a window.

#include <QString>

#include <span>

class QLineEdit;

// Reads boxes 0 to n-1 into values; the first empty or non-positive box gets
// the focus and the "Input error" dialog, and its message lands in errorText.
void ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                    std::span<double> values, QString &errorText);
