// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenplacement.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// One axis: the start stays unless the far end sticks out; it never goes
// before the area's start.
int Placed(int fixed, int length, int areaStart, int areaLength)
{
    const int latestStart = areaStart + areaLength - length;
    return std::max(areaStart, std::min(fixed, latestStart));
}

bool FrameKnown(const QWidget *window)
{
    return window->frameGeometry().size() != window->size();
}

// Before the window system has framed a window its frame is unknown; a title
// bar and borders as the style draws them are a close guess.
QMargins ExpectedFrame(const QWidget *window)
{
    const QStyle *style = window->style();
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    const int titleBar = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {border, titleBar + border, border, border};
}

QMargins Frame(const QWidget *window)
{
    if (!FrameKnown(window))
        return ExpectedFrame(window);
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect AvailableArea(const QWidget *window, QPoint fixed)
{
    const QScreen *screen = QGuiApplication::screenAt(fixed);
    return (screen ? screen : window->screen())->availableGeometry();
}

// Places the window each time the program shows it, from its fixed
// position on the screen it opens on, so that a position corrected for an
// earlier, smaller screen is not kept; once the window system has framed it,
// by when it is first activated, the position is corrected with the real
// frame.  Between two showings the window is left to the user.
class WindowPlacement : public QObject {
public:
    WindowPlacement(QWidget *window, QPoint fixed) : QObject(window), window(window), fixed(fixed)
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
        requested = PlacedFrame(fixed, window->size(), Frame(window), AvailableArea(window, fixed));
        window->move(requested);
        framePending = true;
    }

    // A window that the window system placed elsewhere of its own accord
    // stays there wherever it fits.
    void PlaceInFrame()
    {
        framePending = false;
        const QRect frame = window->frameGeometry();
        const QRect available = AvailableArea(window, fixed);
        const QPoint target = PlacedFrame(fixed, window->size(), Frame(window), available);
        if (frame.topLeft() != target &&
            (frame.topLeft() == requested || !available.contains(frame)))
            window->move(target);
    }

    QWidget *window;
    QPoint fixed;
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

void PlaceOnScreen(QWidget *window, QPoint fixed)
{
    new WindowPlacement(window, fixed);
}
