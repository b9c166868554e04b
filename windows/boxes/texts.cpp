// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

#include "accessiblenames.h"
#include "calcutils.h"
#include "layoutscaling.h"

#include <QCoreApplication>
#include <QLabel>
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

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    FitToText(label);
    NameBuddyOf(label);
}

QString WithoutMnemonic(const QString &text)
{
    // Chinese (and Japanese) texts carry their letter in brackets after the
    // words, "退出(&X)": the brackets go with it.
    if (text.size() >= 4 && text.endsWith(u')') && text.at(text.size() - 4) == u'(' &&
        text.at(text.size() - 3) == u'&' && text.at(text.size() - 2) != u'&')
        return WithoutMnemonic(text.first(text.size() - 4).trimmed());
    QString spoken;
    spoken.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (++i == text.size())
                break;
        }
        spoken += text.at(i);
    }
    return spoken;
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
