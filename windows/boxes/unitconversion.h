// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Converting the kept input texts when a unit changes.

#include <exception>
#include <functional>
#include <span>

class QLineEdit;

// Rewrites every non-empty box with `convert` applied to its number, in the
// general format with 15 significant digits: the user's own number, not the
// rounding a result is shown with, so that a unit and back gives the typed
// value again.  A box that fails keeps no number in the old unit: a text that
// is no number stays as it is, a number whose conversion overflows is
// emptied.  The other boxes are converted all the same; the first failure is
// returned.
std::exception_ptr ConvertKeptInputs(std::span<QLineEdit *const> boxes,
                                     const std::function<double(double)> &convert);
