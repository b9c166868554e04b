// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenplacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// One axis: the start stays unless the far end sticks out; it never goes
// before the area's start.
int Placed(int fixed, int length, int areaStart, int areaLength)
{
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(fixed, latestStart));
}

// Before the window system has framed a window its frame is unknown; a title
// bar and borders as the style draws them are a close guess.
QMargins StyleFrame(const QWidget *window)
{
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, titleBar + border, border, border};
}

QMargins RealFrame(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Places the window each time the program shows it, from its fixed
// position on the screen it opens on, so that a position corrected for an
// earlier, smaller screen is not kept; once the window system has framed it,
// by when it is first activated, the position is corrected with the real
// frame.  Between two showings the window is left to the user.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWidget *window, FitToScreen fit)
        : QObject(window), window(window), fit(std::move(fit))
    {
        Place();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // A window restored from the task bar is shown by the window system
        // and stays where it was.
        if (event->type() == QEvent::Show && !event->spontaneous())
            Place();
        else if (event->type() == QEvent::WindowActivate && framePending)
            PlaceInFrame();
        return false;
    }

private:
    void Place()
    {
        expected = ExpectedFrame(window);
        const QSize size = window->size();
        const QPoint fixed = fit(expected);
        const QPoint previous = std::exchange(
            requested, PlacedFrame(fixed, window->size(), expected, AvailableArea(window, fixed)));
        if (!window->testAttribute(Qt::WA_WState_Created) || IsFramed(window))
            window->move(requested);
        else if (requested != previous || window->size() != size)
            // Qt hands the window system the position of a window it has made
            // but that is not framed yet as its client area's, and so does a
            // resize with the position given before.
            window->move(requested + QPoint(expected.left(), expected.top()));
        framePending = true;
    }

    // A window that the window system placed elsewhere of its own accord
    // stays there wherever it fits.  The real frame may ask for another size.
    void PlaceInFrame()
    {
        framePending = false;
        const QMargins real = ExpectedFrame(window);
        const QPoint fixed = fit(real);
        const QRect frame = window->frameGeometry();
        const QRect available = AvailableArea(window, fixed);
        const QPoint target = PlacedFrame(fixed, window->size(), real, available);
        if (frame.topLeft() != target &&
            (AsRequested(frame.topLeft(), real) || !available.contains(frame)))
            window->move(target);
    }

    // Where the window system put the frame the program asked for, give or
    // take a title bar and a border: the position may have reached it as the
    // frame's or as the client area's, and it may keep a title bar on the
    // screen.
    bool AsRequested(QPoint framePosition, QMargins real) const
    {
        const QPoint offset = framePosition - requested;
        return std::abs(offset.x()) <= std::max(expected.left(), real.left()) &&
               std::abs(offset.y()) <= std::max(expected.top(), real.top());
    }

    QWidget *window;
    FitToScreen fit;
    QMargins expected;
    QPoint requested;
    bool framePending = false;
};

} // namespace

QPoint PlacedFrame(QPoint fixed, QSize clientSize, QMargins frameMargins, const QRect &available)
{
    const QSize frame = clientSize.grownBy(frameMargins);
    return {Placed(fixed.x(), frame.width(), available.x(), available.width()),
            Placed(fixed.y(), frame.height(), available.y(), available.height())};
}

bool IsFramed(const QWidget *window)
{
    return window->frameGeometry().size() != window->size();
}

QMargins ExpectedFrame(const QWidget *window)
{
    // The window system draws much the same frame around each window.
    static std::optional<QMargins> lastFramed;
    if (IsFramed(window))
        lastFramed = RealFrame(window);
    else if (!lastFramed)
        return StyleFrame(window);
    return *lastFramed;
}

QRect AvailableArea(const QWidget *window, QPoint fixed)
{
    const QScreen *screen = QGuiApplication::screenAt(fixed);
    return (screen ? screen : window->screen())->availableGeometry();
}

void PlaceOnScreen(QWidget *window, FitToScreen fit)
{
    new WindowPlacement(window, std::move(fit));
}
