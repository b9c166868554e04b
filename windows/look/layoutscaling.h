// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Layouts are stored in pixels at 120 ppi and scaled to the screen when a
// window is built, and again each time it opens: by the screen's density,
// or less where the window would not fit into the screen's free area.

#include <QMargins>
#include <QSize>

class QLabel;
class QScreen;
class QWidget;

// Layout geometry is stored in pixels at this density.
inline constexpr double DesignPixelsPerInch = 120.0;

// A window never shrinks below this share of its size at the screen's
// density to fit a small screen.
inline constexpr double SmallestShare = 0.7;

// Logical pixels per layout pixel at the screen's density.
double DensityScale(const QScreen *screen);

// A window's size as its layout gives it: the client area in layout pixels
// and a menu bar above it, which is never lower than the height in logical
// pixels its menus need in the desktop's menu font.
struct LayoutSize {
    QSize client;
    int menuBar = 0;     // layout pixels; 0 for none
    int menuBarNeed = 0; // logical pixels

    // In logical pixels at `scale` logical pixels per layout pixel.
    QSize At(double scale) const;
};

// The share of the density's scale a window is shown at on a screen whose
// free area is `available` (logical pixels): 1 where its frame fits there,
// else the largest share at which it does, but never less than
// SmallestShare.
double FittingShare(const LayoutSize &layout, double densityScale, QMargins frame, QSize available);

// Turns a window built from its layout into screen pixels: geometry of the
// window and of the controls on `client`, font heights (the `fontHeight`
// property, pixels at 120 ppi) and the circuit pictures, self-sizing labels
// (the `autoSize` property) fitted to their texts; the window is placed at
// its fixed position.  Each time the program shows it this is done again
// for the screen it opens on, scaled down as far as needed to bring its
// whole frame into the screen's free area, and once more when the window
// system reports the real frame.  Every control keeps the typeface and the
// size its layout gives it whatever fonts the desktop sets later; a button
// whose translated text needs more room grows to the left; the menu bar
// takes the desktop's menu font and the height its menus need.
void ScaleToScreen(QWidget *window, QWidget *client);

// A self-sizing label (the `autoSize` property) fitted to its text, its left
// and top edges kept; a heading whose text needs more room than the layout
// gives it grows to the right, and one that fits keeps its width.
void FitToText(QLabel *label);

// Chooses the typeface of the layouts, once the application object exists
// and the language of the texts is installed: the first installed one of the
// widths the layouts were drawn for, else the desktop's at this moment, and
// for Chinese a typeface with its characters after it; it also becomes the
// application's, for the dialogs and menus the layouts do not fix.  Called
// again after the language changed.
void ChooseLayoutTypeface();
