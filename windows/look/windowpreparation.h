// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every window gets once its layout is scaled to the screen.

#include <functional>

class QWidget;

// Keeps the texts of the controls with colours of their own readable on
// every palette, lifts the edit boxes' length limit, names the boxes for
// screen readers, and hands the window's events to `onActivate` and the
// rest of WindowEvents.
void PrepareWindow(QWidget *window, std::function<void()> onActivate);
