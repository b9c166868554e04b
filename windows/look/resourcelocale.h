// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The language of the program's texts as the windows' dress follows it: the
// word on a picture's instrument, the layouts' typeface.

class QLocale;

// The locale that chooses among a resource's languages (`lang` in the
// resource file): the language of the texts, whatever the regional
// settings; English until the translations say otherwise.
QLocale ResourceLocale();

// Set with the translations (app/languages.h).
void SetResourceLocale(const QLocale &language);
