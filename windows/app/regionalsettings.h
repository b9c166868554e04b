// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The desktop's decimal and thousands separators for the number routines.

class QString;

// The regional decimal and thousands separators, reduced to ASCII.
void ReadRegionalSettings();
// Reads them again each time the desktop announces a change of locale; once
// for the application, which then passes the change on to every window.
void FollowRegionalSettings();
char AsciiSeparator(const QString &separator, char fallback);
