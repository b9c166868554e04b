// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include "resourcelocale.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QResource>

namespace {

// A picture in the language of the texts where it has one (the word on its
// instrument), else the English one.
QByteArray PictureData(const QString &resource)
{
    return QResource(resource, ResourceLocale()).uncompressedData();
}

// A picture is decoded when its window is first shown, on the screen it is
// shown on, and resampled once to the control's size in device pixels, so
// that it is drawn 1:1 and crisp at every density; again only where the
// control has another size in device pixels since.
void LoadPicture(QLabel *control)
{
    const QString picture = control->property("picture").toString();
    if (picture.isEmpty())
        return;
    const qreal ratio = control->devicePixelRatioF();
    const QSize deviceSize = (QSizeF(control->size()) * ratio).toSize();
    const QPixmap shown = control->pixmap();
    if (!shown.isNull() && shown.size() == deviceSize && shown.devicePixelRatio() == ratio)
        return;

    // Only the header is read here; the drawing chosen is decoded below.
    // Read as JPEG by name: a reader left to find the format of data in
    // memory loads every image format plugin to ask each of them.
    QByteArray data = PictureData(picture);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoDetectImageFormat(false);
    const PictureSource source = ChoosePictureSource(picture, reader.size(), deviceSize);
    QImage image;
    if (source.resource == picture)
        image = reader.read();
    else
        image.loadFromData(PictureData(source.resource), "jpeg");
    if (image.size() != source.size)
        image = image.scaled(source.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    control->setPixmap(pixmap);
}

} // namespace

void LoadPictures(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>())
        LoadPicture(label);
}

QString LargePicture(const QString &picture)
{
    const qsizetype dot = picture.lastIndexOf(u'.');
    return picture.left(dot) + QStringLiteral("@2x") + picture.mid(dot);
}

PictureSource ChoosePictureSource(const QString &picture, QSize pictureSize, QSize deviceSize)
{
    const bool larger =
        deviceSize.width() > pictureSize.width() || deviceSize.height() > pictureSize.height();
    return {larger ? LargePicture(picture) : picture, deviceSize};
}
