// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowevents.h"

#include "pictures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

WindowEvents::WindowEvents(QWidget *window, std::function<void()> onActivate)
    : QObject(window), onActivate(std::move(onActivate))
{
    window->installEventFilter(this);
}

bool WindowEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
            return true;
        break;
    case QEvent::Show:
        // A window restored from the task bar is shown by the system, not by
        // the program, and does not start over.
        if (!event->spontaneous()) {
            pending = true;
            LoadPictures(static_cast<QWidget *>(watched));
        }
        break;
    case QEvent::WindowActivate:
        if (pending) {
            pending = false;
            onActivate();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
