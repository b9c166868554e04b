// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Answers --help and --version on standard output, before any display is
// opened; every other argument is left alone, as the program takes none.
// Returns the exit status when one of the two was answered.
std::optional<int> AnswerCommandLine(int &argc, char **argv);
