// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the program's few words before its windows go: the answers to
// --help and --version, and why it cannot start. A Windows program of the
// windows subsystem has no console of its own: it writes to the streams it
// was given (a shell's redirection, a parent's pipes), else to the console
// of the program that started it (cmd.exe, PowerShell), else it shows the
// text in a message box, as one started from the desktop must.

class QString;

// The text on standard output.
void ShowAnswer(const QString &text);

// The line, with its line end, on standard error.
void ShowFailure(const QString &line);
