// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The circuit pictures of the windows.

class QWidget;

// Gives every picture control of the window (a label with the `picture`
// property) its picture, once, for the screen the window is on.
void LoadPictures(QWidget *window);
