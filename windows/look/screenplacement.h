// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Windows stand at their fixed screen position wherever they fit there; on a
// screen too small for that they move only as far as needed to be seen.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// Where a window's frame (title bar and borders included) goes: at `fixed`,
// its top-left corner, wherever the whole frame then lies inside `available`.
// Otherwise it moves along each axis only as far as needed to bring as much
// of the frame inside as fits, and never so far that its top-left corner,
// where the title bar starts, leaves the area.
QPoint PlacedFrame(QPoint fixed, QSize clientSize, QMargins frameMargins, const QRect &available);

// Whether the window system has framed `window` and reported its frame.
bool IsFramed(const QWidget *window);

// The frame around `window`: the one the window system reports once it has
// framed the window; before that the one it drew around the program's last
// framed window; before any, a title bar and borders as the style draws them.
QMargins ExpectedFrame(const QWidget *window);

// The free area of the screen a window at `fixed` opens on.
QRect AvailableArea(const QWidget *window, QPoint fixed);

// Brings a window to the size it takes on the screen it opens on, given the
// frame it is expected to have, and returns its fixed position there.
using FitToScreen = std::function<QPoint(QMargins frame)>;

// Fits `window`, which is not shown yet, with `fit` and places its frame
// where PlacedFrame puts it on its screen's free area, now and each time the
// program shows it again: with the frame the window system is expected to
// draw, and once more with the real frame when the window is then first
// activated.
void PlaceOnScreen(QWidget *window, FitToScreen fit);
