// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the application sets up before its first window.

// The name, version, organisation and desktop entry the window system and
// the command line know the program by; may be called before the
// application object exists.
void SetApplicationIdentity();

// Application-wide look and settings, once the application object exists:
// the language of the texts, the style, keyboard access, the icon, the
// typeface and the regional number separators.
void PrepareApplication();
