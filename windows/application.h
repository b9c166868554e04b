// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Start-up and shut-down of the program's windows.

// The name, version, organisation and desktop entry the window system and
// the command line know the program by; may be called before the
// application object exists.
void SetApplicationIdentity();

// Application-wide look and settings, once the application object exists:
// the style, keyboard access, the icon, the typeface and the regional number
// separators.
void PrepareApplication();

// Creates the five windows, hidden, in their fixed order; each window's
// creation handler has run before the next one is created.
void CreateWindows();
void DestroyWindows();
