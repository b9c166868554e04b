// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The circuit pictures of the windows.

#include <QSize>
#include <QString>

class QWidget;

// Gives every picture control of the window (a label with the `picture`
// property) its picture for its size on the screen the window is on, where
// it does not show it at that size already.
void LoadPictures(QWidget *window);

// Each picture is drawn for 120 ppi (the resource the layout names) and at
// twice that size beside it, named with "@2x" before the extension.
QString LargePicture(const QString &picture);

// Which drawing to decode for a picture control, and the size in device pixels
// to resample it to (the control's); where that is the drawing's own size it
// is shown as decoded.
struct PictureSource {
    QString resource;
    QSize size;
};

// A control larger in device pixels than the picture it names (above 120 ppi)
// is given the large drawing resampled down to it; at 120 ppi and below the
// picture itself serves, at 120 ppi unscaled.
PictureSource ChoosePictureSource(const QString &picture, QSize pictureSize, QSize deviceSize);
