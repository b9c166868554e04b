// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

// A picture is drawn for 120 ppi. It is decoded when its window is first
// shown, on the screen it is shown on, and resampled once to the control's
// size in device pixels, so that it is drawn 1:1 and crisp at every density.
void LoadPicture(QLabel *picture)
{
    const QString resource = picture->property("picture").toString();
    if (resource.isEmpty() || !picture->pixmap().isNull())
        return;
    QImage image(resource);
    const qreal ratio = picture->devicePixelRatioF();
    const QSize deviceSize = (QSizeF(picture->size()) * ratio).toSize();
    if (image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
}

} // namespace

void LoadPictures(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        LoadPicture(label);
}
