// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Text that stays readable on every palette.  A control whose layout gives it
// a colour of its own (a background or a text colour) keeps that colour; its
// partner colour comes from the desktop's palette wherever that reads, and is
// adjusted where it does not.

class QColor;
class QWidget;

// The contrast that text keeps against its background (WCAG 2, level AA for
// text of normal size).
inline constexpr double ReadableContrast = 4.5;

// WCAG 2 contrast ratio of two opaque colours: 1 for equal colours up to 21
// for black against white.
double ContrastRatio(const QColor &a, const QColor &b);

// `colour` itself where it reads on `background`; otherwise the colour of the
// same hue and saturation whose lightness is nearest to `colour`'s and reads.
QColor ReadableShade(const QColor &colour, const QColor &background);

// Finds the controls of `window` whose layout sets their own background
// (Base) or text colour (WindowText) and keeps their texts readable on the
// current palette and on every palette the desktop changes to later.
void PairLayoutColours(QWidget *window);
