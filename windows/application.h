// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up and shut-down of the program.

// Application-wide look and settings, once the application object exists:
// the icon, the typeface and the regional number separators.
void PrepareApplication();

// Creates the five windows, hidden, in their fixed order; each window's
// creation handler has run before the next one is created.
void CreateWindows();
void DestroyWindows();

// The whole run: returns the exit code once the main window has closed.
int RunApplication(int &argc, char **argv);
