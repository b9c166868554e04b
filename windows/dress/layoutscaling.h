// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layouts are stored in pixels at 120 ppi and scaled to the screen when a
// window is built.

class QLabel;
class QWidget;

// Layout geometry is stored in pixels at this density.
inline constexpr double DesignPixelsPerInch = 120.0;

// Turns a window built from its layout into screen pixels: geometry of the
// window and of the controls on `client` by logical DPI / 120, font heights
// (the `fontHeight` property, pixels at 120 ppi) into points, self-sizing
// labels (the `autoSize` property) fitted to their texts, buttons widened to
// the left where a translated text needs it, and the fixed
// screen position, kept in view on screens too small for it.  Pictures follow
// when the window is shown.
void ScaleToScreen(QWidget *window, QWidget *client);

// A self-sizing label (the `autoSize` property) fitted to its text, its left
// and top edges kept.
void FitToText(QLabel *label);
