// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The style the program runs with.

class QString;
class QStyle;

// The platform's style `name` with the icons of menu bars' overflow buttons
// made when first drawn, and the menu bar usable from the keyboard.
QStyle *ApplicationStyle(const QString &name);
