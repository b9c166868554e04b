// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formevents.h"

#include "accessiblenames.h"
#include "boxlength.h"
#include "palettepairing.h"
#include "pictures.h"
#include "regionalsettings.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

FormEvents::FormEvents(QWidget *window, std::function<void()> onActivate)
    : QObject(window), onActivate(std::move(onActivate))
{
    window->installEventFilter(this);
    PairLayoutColours(window);
    LiftLengthLimits(window);
    NameBoxes(window);
    NameWindow(window);
}

bool FormEvents::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        ReadRegionalSettings();
        break;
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
