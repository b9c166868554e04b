// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblenames.h"

#include "unitnames.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Subscript digits are read as "subscript one" or not at all.
QString PlainDigits(QString text)
{
    constexpr char16_t SubscriptZero = u'\u2080';
    for (QChar &c : text) {
        if (c.unicode() >= SubscriptZero && c.unicode() <= SubscriptZero + 9)
            c = QChar(u'0' + (c.unicode() - SubscriptZero));
    }
    return text;
}

QString Spoken(const QString &caption)
{
    // Screen readers spell unit symbols letter by letter; these are words.
    const QString unit = SpokenWords(caption);
    return unit.isEmpty() ? PlainDigits(caption) : unit;
}

QString SpokenName(const QLineEdit *box)
{
    QList<QLabel *> labels;
    if (QWidget *parent = box->parentWidget()) {
        for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == box)
                labels.append(label);
        }
    }
    std::sort(labels.begin(), labels.end(),
              [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
    QStringList parts;
    for (const QLabel *label : labels)
        parts.append(Spoken(label->text()));
    if (!parts.isEmpty() && box->isReadOnly())
        parts.append(QCoreApplication::translate("AccessibleNames", "result"));
    return parts.join(QStringLiteral(", "));
}

} // namespace

void NameBoxes(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
        const QString name = SpokenName(box);
        if (!name.isEmpty())
            box->setAccessibleName(name);
    }
}

void NameBuddyOf(QLabel *label)
{
    if (auto *box = qobject_cast<QLineEdit *>(label->buddy()))
        box->setAccessibleName(SpokenName(box));
}
