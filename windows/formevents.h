// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window events every window reacts to the same way.

#include <QObject>

#include <functional>

class QWidget;

// A window's own events: loads its pictures when it is first shown, calls
// its activation handler when it first becomes active after being shown
// (returning from a dialog over it does not count again), keeps Esc from
// closing it, takes the regional separators again when the desktop
// announces a change of locale, and keeps the texts of the controls with
// colours of their own readable on every palette.  Every window makes one,
// once its layout is scaled to the screen, so its edit boxes are prepared
// here as well: no length limit, and named for screen readers.
class FormEvents : public QObject {
public:
    FormEvents(QWidget *window, std::function<void()> onActivate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> onActivate;
    bool pending = false;
};
