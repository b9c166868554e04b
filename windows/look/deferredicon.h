// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Icons whose pictures are made only when first asked for.

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include <functional>
#include <optional>

// An icon known to hold a picture, built only when it is first drawn or
// measured.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> build) : build(std::move(build)) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Built().availableSizes(mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Sizes at this level are device pixels.
        return Built().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Built().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &Built()
    {
        if (!icon)
            icon = build();
        return *icon;
    }

    std::function<QIcon()> build;
    std::optional<QIcon> icon;
};
