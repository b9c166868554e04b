// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows stand on screens of every size: the placement rule on a
// table of frames and screen areas, the scale a window takes where it would
// not fit, and the real windows on the screen this run is given
// (QUORVANE_SCREEN "small": no window fits at its fixed position; "large":
// every window does).

#include "look/layoutscaling.h"
#include "look/screenplacement.h"
#include "testsupport.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

#include <cmath>

namespace {

// The fixed position of every frame on this screen.
QPoint FixedPosition(const QWidget *window)
{
    const double factor = window->screen()->logicalDotsPerInch() / 120.0;
    return {static_cast<int>(std::lround(156 * factor)),
            static_cast<int>(std::lround(73 * factor))};
}

QString Describe(const QRect &r)
{
    return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int Rounded(double pixels)
{
    return static_cast<int>(std::lround(pixels));
}

// The window's size at `scale` logical pixels per layout pixel, its menu bar
// as high as drawn or as its menus need, whichever is higher.
QSize SizeAt(const QWidget *window, double scale)
{
    for (const DrawnFrame &drawn : DrawnFrames) {
        if (window->objectName() != QLatin1String(drawn.window))
            continue;
        int bar = 0;
        if (const auto *menuBar = window->findChild<QMenuBar *>())
            bar = std::max(Rounded(drawn.menuBar * scale), menuBar->sizeHint().height());
        return {Rounded(drawn.client.width() * scale),
                Rounded(drawn.client.height() * scale) + bar};
    }
    qFatal("no window named %s", qPrintable(window->objectName()));
}

bool FitsInto(QSize size, QSize margins, const QRect &available)
{
    return size.width() + margins.width() <= available.width() &&
           size.height() + margins.height() <= available.height();
}

// Along one axis: a frame that fits there lies wholly inside; one that stuck
// out at the far end at its fixed position touches the far end now; one that
// did not stays at its fixed position; the start is never outside.
void CheckAxis(int start, int length, int fixed, int areaStart, int areaLength, const QString &seen)
{
    const QByteArray message = seen.toUtf8();
    const int areaEnd = areaStart + areaLength;
    QVERIFY2(start >= areaStart, message);
    if (fixed + length <= areaEnd && fixed >= areaStart)
        QVERIFY2(start == fixed, message);
    else if (length <= areaLength)
        QVERIFY2(start + length == areaEnd || start == areaStart, message);
    else
        QVERIFY2(start == areaStart, message);
}

// The frame's place in the free area of the window's screen.
void CheckFrameInArea(const QWidget *window, const QRect &frame)
{
    const QRect available = window->screen()->availableGeometry();
    const QPoint fixed = FixedPosition(window);
    const QString seen = QString("frame %1 on %2, fixed %3,%4")
                             .arg(Describe(frame), Describe(available))
                             .arg(fixed.x())
                             .arg(fixed.y());
    QVERIFY2(available.contains(frame.topLeft()), qPrintable(seen));

    const bool fitsAtFixed = available.contains(QRect(fixed, frame.size()));
    const QByteArray screen = qgetenv("QUORVANE_SCREEN");
    if (screen == "large")
        QVERIFY2(fitsAtFixed && frame.topLeft() == fixed, qPrintable(seen));
    if (screen == "small")
        QVERIFY2(!fitsAtFixed, qPrintable(seen));

    CheckAxis(frame.x(), frame.width(), fixed.x(), available.x(), available.width(), "x: " + seen);
    CheckAxis(frame.y(), frame.height(), fixed.y(), available.y(), available.height(),
              "y: " + seen);
}

// A shown window: its frame placed, its title bar on the screen.
void CheckPlacement(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect available = window->screen()->availableGeometry();
    const QString seen = QString("frame %1 on %2").arg(Describe(frame), Describe(available));
    const int titleBar = window->geometry().top() - frame.top();
    QVERIFY2(titleBar > 0, qPrintable(seen));
    QVERIFY2(frame.top() + titleBar <= available.bottom() + 1, qPrintable(seen));
    CheckFrameInArea(window, frame);
}

} // namespace

class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        // The first window of the process is placed before the window system
        // has framed any: from the frame the style draws.
        CreateWindows();
        firstRequest = QRect(fBridges->pos(), fBridges->size());
        const QStyle *style = fBridges->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, fBridges);
        const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fBridges);
        styleFrame = QMargins(border, titleBar + border, border, border);
        DestroyWindows();
        QVERIFY(StartWindows());
    }
    void cleanupTestCase() { DestroyWindows(); }

    void shouldPlaceFrame_data()
    {
        QTest::addColumn<QPoint>("fixed");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QMargins frame(1, 22, 1, 5);
        QTest::newRow("fits: fixed position") << QPoint(156, 73) << QSize(899, 741) << frame
                                              << QRect(0, 0, 1920, 1200) << QPoint(156, 73);
        QTest::newRow("fits exactly into the corner") << QPoint(100, 50) << QSize(98, 23) << frame
                                                      << QRect(0, 0, 200, 100) << QPoint(100, 50);
        QTest::newRow("one pixel too low: one pixel up")
            << QPoint(100, 51) << QSize(98, 23) << frame << QRect(0, 0, 200, 100)
            << QPoint(100, 50);
        QTest::newRow("too far right: left only as far as needed")
            << QPoint(600, 73) << QSize(899, 600) << frame << QRect(0, 0, 1366, 768)
            << QPoint(465, 73);
        QTest::newRow("too low on a laptop: up only as far as needed")
            << QPoint(156, 73) << QSize(899, 741) << frame << QRect(0, 0, 1366, 768)
            << QPoint(156, 0);
        QTest::newRow("taller than the screen: title bar at the top")
            << QPoint(250, 117) << QSize(1438, 1186) << frame << QRect(0, 0, 1920, 1200)
            << QPoint(250, 0);
        QTest::newRow("wider and taller: top-left corner kept")
            << QPoint(156, 73) << QSize(1883, 1144) << frame << QRect(0, 0, 1366, 768)
            << QPoint(0, 0);
        QTest::newRow("under a top panel: below it") << QPoint(156, 20) << QSize(400, 300) << frame
                                                     << QRect(0, 40, 1366, 728) << QPoint(156, 40);
        QTest::newRow("taller than the area under a panel")
            << QPoint(156, 73) << QSize(899, 741) << frame << QRect(0, 30, 1366, 738)
            << QPoint(156, 30);
        QTest::newRow("second screen to the right")
            << QPoint(2076, 73) << QSize(899, 700) << frame << QRect(1920, 0, 1366, 768)
            << QPoint(2076, 41);
    }

    void shouldPlaceFrame()
    {
        QFETCH(QPoint, fixed);
        QFETCH(QSize, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(PlacedFrame(fixed, client, frame, available), placed);
    }

    // Rows in logical pixels, with frames as openbox draws them; the menu
    // bar's need is its menus' height in Fusion's style and font.
    void shouldScaleJustEnoughToFit_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("menuBar");
        QTest::addColumn<int>("menuBarNeed");
        QTest::addColumn<double>("density");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("scaled");
        const QSize main(899, 716);
        const QSize maxwell(1177, 715);
        const QSize hay(1173, 715);
        const QMargins at96(1, 18, 1, 4);
        const QMargins at120(1, 22, 1, 5);
        const QMargins at144(1, 26, 1, 6);
        const QMargins at192(2, 32, 2, 6);
        const QMargins at240(1, 38, 1, 4);
        QTest::newRow("large screen at 120 dpi: as drawn")
            << main << 25 << 24 << 1.0 << at120 << QSize(1920, 1200) << QSize(899, 741);
        QTest::newRow("laptop at 120 dpi under a 40-px panel: main window")
            << main << 25 << 24 << 1.0 << at120 << QSize(1366, 728) << QSize(851, 701);
        QTest::newRow("laptop at 120 dpi under a 40-px panel: Maxwell window")
            << maxwell << 0 << 0 << 1.0 << at120 << QSize(1366, 728) << QSize(1155, 701);
        QTest::newRow("laptop at 144 dpi under a 40-px panel: main window")
            << main << 25 << 29 << 1.2 << at144 << QSize(1366, 728) << QSize(838, 696);
        QTest::newRow("laptop at 144 dpi under a 40-px panel: Hay window")
            << hay << 0 << 0 << 1.2 << at144 << QSize(1366, 728) << QSize(1143, 696);
        QTest::newRow("800 x 600 at 96 dpi: main window")
            << main << 25 << 19 << 0.8 << at96 << QSize(800, 600) << QSize(701, 578);
        QTest::newRow("800 x 600 at 96 dpi: Maxwell window, too wide")
            << maxwell << 0 << 0 << 0.8 << at96 << QSize(800, 600) << QSize(798, 485);
        QTest::newRow("1920 x 1200 at 192 dpi: main window")
            << main << 25 << 38 << 1.6 << at192 << QSize(1920, 1200) << QSize(1411, 1162);
        QTest::newRow("1920 x 1200 at 192 dpi: Hay window fits as drawn")
            << hay << 0 << 0 << 1.6 << at192 << QSize(1920, 1200) << QSize(1877, 1144);
        QTest::newRow("1920 x 1200 at 240 dpi: main window")
            << main << 25 << 48 << 2.0 << at240 << QSize(1920, 1200) << QSize(1394, 1158);
        QTest::newRow("1920 x 1200 at 240 dpi: Maxwell window")
            << maxwell << 0 << 0 << 2.0 << at240 << QSize(1920, 1200) << QSize(1907, 1158);
        QTest::newRow("menus higher than drawn: the bar as high as they need")
            << main << 25 << 30 << 1.0 << at120 << QSize(1366, 728) << QSize(843, 701);
        QTest::newRow("too small even at 0.7: kept at 0.7")
            << main << 25 << 24 << 1.0 << at120 << QSize(640, 480) << QSize(629, 525);
    }

    void shouldScaleJustEnoughToFit()
    {
        QFETCH(QSize, client);
        QFETCH(int, menuBar);
        QFETCH(int, menuBarNeed);
        QFETCH(double, density);
        QFETCH(QMargins, frame);
        QFETCH(QSize, available);
        QFETCH(QSize, scaled);
        const LayoutSize layout{client, menuBar, menuBarNeed};

        const double share = FittingShare(layout, density, frame, available);

        QVERIFY2(share >= SmallestShare && share <= 1.0, qPrintable(QString::number(share)));
        QCOMPARE(layout.At(density * share), scaled);
    }

    // A window whose frame does not fit into the free area at the density's
    // scale is scaled down just as far as it must, its pictures drawn anew
    // for their new size; one that fits keeps the size its layout gives it.
    void shouldScaleWindowDownToFreeArea_data() { AddRowPerWindow(); }

    void shouldScaleWindowDownToFreeArea()
    {
        QFETCH(QString, window);
        bool checked = false;
        InWindow(window, [&](QWidget *shown) {
            const QRect frame = shown->frameGeometry();
            const QRect available = shown->screen()->availableGeometry();
            const QSize margins = frame.size() - shown->size();
            const double density = DensityScale(shown->screen());
            const QSize drawn = SizeAt(shown, density);
            const QSize smallest = SizeAt(shown, density * SmallestShare);
            const QByteArray seen = QString("frame %1 on %2, drawn %3x%4")
                                        .arg(Describe(frame), Describe(available))
                                        .arg(drawn.width())
                                        .arg(drawn.height())
                                        .toUtf8();
            if (FitsInto(drawn, margins, available)) {
                QCOMPARE(shown->size(), drawn);
            } else if (!FitsInto(smallest, margins, available)) {
                QCOMPARE(shown->size(), smallest);
            } else {
                QVERIFY2(available.contains(frame), seen);
                // Just enough: one pixel more would not fit.
                QVERIFY2(available.width() - frame.width() <= 1 ||
                             available.height() - frame.height() <= 1,
                         seen);
            }
            const auto *image = Find<QLabel>(shown, "Image1");
            const QPixmap picture = image->pixmap();
            QCOMPARE(picture.deviceIndependentSize().toSize(), image->size());
            QCOMPARE(picture.devicePixelRatio(), image->devicePixelRatioF());
            checked = true;
        });
        QVERIFY(checked);
    }

    void shouldKeepWindowOnScreen_data() { AddRowPerWindow(); }

    void shouldKeepWindowOnScreen()
    {
        QFETCH(QString, window);
        bool checked = false;
        InWindow(window, [&](QWidget *shown) {
            CheckPlacement(shown);
            checked = true;
        });
        QVERIFY(checked);
    }

    // Before the window system has framed a window the program asks for a
    // place from the frame it drew around the main window, framed by now;
    // that place keeps the whole frame in the free area.
    // Scaled down where it must be, the main window asks for a place where
    // the whole frame the style draws lies in the free area: every screen
    // of these tests leaves it more than the smallest scale.
    void shouldAskForFreeAreaBeforeAnyFraming()
    {
        const QRect request(firstRequest.topLeft(), firstRequest.size().grownBy(styleFrame));
        const QRect available = fBridges->screen()->availableGeometry();
        QVERIFY2(available.contains(request),
                 qPrintable(Describe(request) + " on " + Describe(available)));
        CheckFrameInArea(fBridges, request);
    }

    void shouldAskForFreeAreaBeforeFirstFraming_data() { AddRowPerBridgeWindow(); }

    void shouldAskForFreeAreaBeforeFirstFraming()
    {
        QFETCH(QString, window);
        DestroyWindows();
        QVERIFY(StartWindows());
        const QRect mainFrame = fBridges->frameGeometry();
        const QRect mainClient = fBridges->geometry();
        QVERIFY(mainFrame != mainClient);
        const QMargins frame(
            mainClient.left() - mainFrame.left(), mainClient.top() - mainFrame.top(),
            mainFrame.right() - mainClient.right(), mainFrame.bottom() - mainClient.bottom());
        QDialog *unshown = BridgeWindow(window);
        QVERIFY(!unshown->windowHandle());
        CheckFrameInArea(unshown, QRect(unshown->pos(), unshown->size().grownBy(frame)));
    }

    // Once framed, a window the user moves stays where it is, even partly
    // off the screen, however often it is activated again.
    void shouldLeaveMovedMainWindowWhereItIs()
    {
        // Framed and activated again at least once.
        WhileShown(BridgeWindowNames().first(), [](QWidget *) {});
        QTRY_VERIFY(fBridges->isActiveWindow());
        const QPoint moved(-300, fBridges->frameGeometry().y());
        fBridges->move(moved);
        QTRY_COMPARE(fBridges->frameGeometry().topLeft(), moved);
        WhileShown(BridgeWindowNames().first(), [](QWidget *) {});
        QTRY_VERIFY(fBridges->isActiveWindow());
        // Within the rounding of the offscreen screens' scale of 1.25.
        const QPoint seen = fBridges->frameGeometry().topLeft();
        QVERIFY2((seen - moved).manhattanLength() <= 2,
                 qPrintable(QString("%1,%2").arg(seen.x()).arg(seen.y())));
    }

    // A position found for another screen, or the user's own, lasts only
    // for that showing: each opening starts again from the fixed position.
    void shouldStartFromFixedPositionAtEachOpening_data() { AddRowPerBridgeWindow(); }

    void shouldStartFromFixedPositionAtEachOpening()
    {
        QFETCH(QString, window);
        WhileShown(window, [](QWidget *shown) {
            shown->move(2, 43);
            QTRY_COMPARE(shown->frameGeometry().topLeft(), QPoint(2, 43));
        });
        bool checked = false;
        WhileShown(window, [&](QWidget *shown) {
            CheckPlacement(shown);
            checked = true;
        });
        QVERIFY(checked);
    }

private:
    QRect firstRequest;
    QMargins styleFrame;
};

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
