// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Answers --help and --version on standard output, before any display is
// opened, whatever else the command line holds.  Returns the exit status
// when one of the two was answered.
std::optional<int> AnswerCommandLine(int &argc, char **argv);

// Once the application object has taken Qt's own options (-platform,
// -style, -reverse, ...), an option left that the program does not know is
// refused with one line on standard error; returns the exit status then.
// Arguments that are no options are left alone.
std::optional<int> RefuseUnknownOptions();
