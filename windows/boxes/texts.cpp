// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "subscripts.h"
#include "units.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QResizeEvent>

std::string ToStd(const QString &text)
{
    return text.toStdString();
}

QString FromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

QString Subscripted(const QString &text)
{
    return FromStd(calc::SubscriptIndices(ToStd(text)));
}

void SetDescription(QPlainTextEdit *box)
{
    // The sizes a hidden box and its viewport take only when shown, now.
    for (QWidget *widget : {static_cast<QWidget *>(box), box->viewport()}) {
        if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
            QResizeEvent resize(widget->size(), QSize());
            QCoreApplication::sendEvent(widget, &resize);
            widget->setAttribute(Qt::WA_PendingResizeEvent, false);
        }
    }
    box->setPlainText(Subscripted(box->property("description").toString()));
}

QString Symbol(const calc::Unit &unit)
{
    return QString::fromUtf8(unit.symbol.data(), static_cast<qsizetype>(unit.symbol.size()));
}
