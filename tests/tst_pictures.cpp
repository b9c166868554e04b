// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The circuit pictures at every density: which drawing a control is given,
// and the pixels the windows show.  The window checks run under several
// device scales (QUORVANE_DEVICE_SCALE, device pixels per 120 ppi pixel, set
// with QT_SCALE_FACTOR on the offscreen platform); the icon's sizes are here
// too, as the other pictures the program carries.

#include "app/application.h"
#include "look/pictures.h"
#include "testsupport.h"

#include <QImageReader>
#include <QLabel>

namespace {

const QSize PictureSize(600, 460);

QString PictureOf(QWidget *window)
{
    return Find<QLabel>(window, "Image1")->property("picture").toString();
}

// Pixels alone, whatever device pixel ratio the image was made for.
QImage Pixels(const QImage &image)
{
    QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    pixels.setDevicePixelRatio(1);
    return pixels;
}

QImage Decoded(const QString &resource)
{
    return Pixels(QImage(resource));
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        CreateWindows();
        HandOverDefaults();
        deviceScale = qEnvironmentVariable("QUORVANE_DEVICE_SCALE").toDouble();
        QVERIFY(deviceScale > 0);
    }

    void cleanupTestCase()
    {
        HideWindows();
        DestroyWindows();
    }

    void shouldChooseDrawingByDeviceScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("large");
        QTest::newRow("96 ppi") << 0.8 << false;
        QTest::newRow("120 ppi") << 1.0 << false;
        QTest::newRow("150 ppi") << 1.25 << true;
        QTest::newRow("192 ppi") << 1.6 << true;
        QTest::newRow("240 ppi") << 2.0 << true;
        QTest::newRow("300 ppi") << 2.5 << true;
    }

    void shouldChooseDrawingByDeviceScale()
    {
        QFETCH(double, scale);
        QFETCH(bool, large);
        const QString picture = QStringLiteral(":/pictures/hay.jpg");
        const QSize deviceSize(qRound(600 * scale), qRound(460 * scale));

        const PictureSource source = ChoosePictureSource(picture, PictureSize, deviceSize);

        QCOMPARE(source.resource, large ? QStringLiteral(":/pictures/hay@2x.jpg") : picture);
        QCOMPARE(source.size, deviceSize);
    }

    void shouldCarryBothDrawingsOfEveryPicture_data() { AddRowPerWindow(); }

    void shouldCarryBothDrawingsOfEveryPicture()
    {
        QFETCH(QString, window);
        const QString picture = PictureOf(NamedWindow(window));
        QCOMPARE(QImageReader(picture).size(), PictureSize);
        QCOMPARE(QImageReader(LargePicture(picture)).size(), PictureSize * 2);
    }

    // What the control shows: its own size in device pixels, at 120 ppi the
    // picture itself, above it drawn from the large drawing.
    void shouldShowPictureAtControlDeviceSize_data() { AddRowPerWindow(); }

    void shouldShowPictureAtControlDeviceSize()
    {
        QFETCH(QString, window);
        QWidget *w = NamedWindow(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto *control = Find<QLabel>(w, "Image1");
        const QString picture = PictureOf(w);
        const qreal ratio = control->devicePixelRatioF();
        const QSize deviceSize = (QSizeF(control->size()) * ratio).toSize();
        QCOMPARE(deviceSize.width(), qRound(600 * deviceScale));

        const QPixmap shown = control->pixmap();
        QCOMPARE(shown.size(), deviceSize);
        QCOMPARE(shown.devicePixelRatio(), ratio);
        const QImage pixels = Pixels(shown.toImage());
        const QImage small = Decoded(picture);
        if (deviceScale == 1) {
            QCOMPARE(deviceSize, PictureSize);
            QCOMPARE(pixels, small);
        } else if (deviceScale < 1) {
            QCOMPARE(pixels,
                     small.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        } else {
            QImage large = Decoded(LargePicture(picture));
            if (large.size() != deviceSize)
                large = large.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QCOMPARE(pixels, large);
            QVERIFY(pixels !=
                    small.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        w->hide();
    }

    void shouldCarryIconAtEverySize_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d px", size) << size;
    }

    void shouldCarryIconAtEverySize()
    {
        QFETCH(int, size);
        const QImage icon(QStringLiteral(":/icons/%1.png").arg(size));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
    }

private:
    double deviceScale = 0;
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
