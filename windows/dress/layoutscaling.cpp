// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "layoutscaling.h"

#include "screenplacement.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// Screen position of every window's frame, in design pixels.
constexpr int WindowLeft = 156;
constexpr int WindowTop = 73;
constexpr int MenuBarHeight = 25;
constexpr double PointsPerDesignPixel = 72.0 / DesignPixelsPerInch;

int Scaled(int designPixels, double factor)
{
    return static_cast<int>(std::lround(designPixels * factor));
}

QRect Scaled(const QRect &rect, double factor)
{
    return {Scaled(rect.x(), factor), Scaled(rect.y(), factor), Scaled(rect.width(), factor),
            Scaled(rect.height(), factor)};
}

void ApplyFontHeight(QWidget *widget)
{
    const QVariant height = widget->property("fontHeight");
    if (!height.isValid())
        return;
    QFont font = widget->font();
    font.setPointSizeF(height.toInt() * PointsPerDesignPixel);
    widget->setFont(font);
}

// A button whose translated text needs more room than the layout gives it
// ("Berechnen" on the button drawn for "Calculate") grows to the left into
// the free space beside it, its right edge kept; a text that fits changes
// nothing.
void WidenToText(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    const int needed = button->fontMetrics().horizontalAdvance(text) +
                       style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    if (needed <= button->width())
        return;
    QRect geometry = button->geometry();
    geometry.setLeft(geometry.right() + 1 - needed);
    button->setGeometry(geometry);
}

} // namespace

void FitToText(QLabel *label)
{
    if (label->property("autoSize").toBool())
        label->resize(label->sizeHint());
}

void ScaleToScreen(QWidget *window, QWidget *client)
{
    const double factor = window->screen()->logicalDotsPerInch() / DesignPixelsPerInch;
    auto *menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);

    // The layout stores the window's outer size, the menu bar included.
    QSize clientSize = window->size();
    if (menuBar)
        clientSize.rheight() -= MenuBarHeight;

    ApplyFontHeight(window);
    const auto controls = client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        ApplyFontHeight(control);
        control->setGeometry(Scaled(control->geometry(), factor));
        if (auto *label = qobject_cast<QLabel *>(control))
            FitToText(label);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            WidenToText(button);
    }

    QSize windowSize(Scaled(clientSize.width(), factor), Scaled(clientSize.height(), factor));
    if (menuBar) {
        // Menus use the desktop's menu font, not the window's.  A script
        // whose lines are taller than the layout's bar leaves room for
        // (Chinese) gets the height its titles need.
        menuBar->setFont(QApplication::font(menuBar));
        menuBar->setFixedHeight(
            std::max(Scaled(MenuBarHeight, factor), menuBar->sizeHint().height()));
        windowSize.rheight() += menuBar->height();
    }
    window->resize(windowSize);
    PlaceOnScreen(window, {Scaled(WindowLeft, factor), Scaled(WindowTop, factor)});
}
