// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window events every window reacts to the same way.

#include <QObject>

#include <functional>

class QWidget;

// A window's own events: loads its pictures each time the program shows it,
// calls its activation handler when it first becomes active after being
// shown (returning from a dialog over it does not count again), and keeps
// Esc from closing it.
class WindowEvents : public QObject {
public:
    WindowEvents(QWidget *window, std::function<void()> onActivate);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> onActivate;
    bool pending = false;
};
