// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows stand on screens of every size: the placement rule on a
// table of frames and screen areas, and the five real windows on the screen
// this run is given (QUORVANE_SCREEN "small": no window fits at its fixed
// position; "large": every window does).

#include "screenplacement.h"
#include "testsupport.h"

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
    void initTestCase() { QVERIFY(StartWindows()); }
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
    // place from the frame the style draws; that place keeps the whole
    // frame in the free area.
    void shouldAskForFreeAreaBeforeFirstFraming_data() { AddRowPerBridgeWindow(); }

    void shouldAskForFreeAreaBeforeFirstFraming()
    {
        QFETCH(QString, window);
        DestroyWindows();
        QVERIFY(StartWindows());
        QDialog *unshown = BridgeWindow(window);
        QVERIFY(!unshown->windowHandle());
        const QStyle *style = unshown->style();
        const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, unshown);
        const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, unshown);
        const QRect expected(unshown->pos(),
                             unshown->size().grownBy({border, titleBar + border, border, border}));
        CheckFrameInArea(unshown, expected);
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
};

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
