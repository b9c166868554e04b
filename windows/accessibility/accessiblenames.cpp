// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblenames.h"

#include "spokenwords.h"
#include "subscripts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace {

// Subscript digits are read as "subscript one" or not at all.
QString PlainDigits(const QString &text)
{
    return QString::fromStdString(calc::PlainIndices(text.toStdString()));
}

QString Spoken(const QString &caption)
{
    // Screen readers spell unit symbols letter by letter; these are words.
    const QString unit = SpokenWords(caption);
    return unit.isEmpty() ? PlainDigits(caption) : unit;
}

// The labels whose buddy the box is, in the order of the window's children:
// the order in which Qt reports them to a screen reader.
QList<QLabel *> BuddyLabels(const QLineEdit *box)
{
    QList<QLabel *> labels;
    if (QWidget *parent = box->parentWidget()) {
        for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == box)
                labels.append(label);
        }
    }
    return labels;
}

// The same labels as they are read, from left to right.
QList<QLabel *> LabelsOf(const QLineEdit *box)
{
    QList<QLabel *> labels = BuddyLabels(box);
    std::sort(labels.begin(), labels.end(),
              [](const QLabel *a, const QLabel *b) { return a->x() < b->x(); });
    return labels;
}

QString SpokenName(const QLineEdit *box)
{
    QString name = SpokenQuantity(box);
    if (!name.isEmpty() && box->isReadOnly())
        name += QStringLiteral(", ") + QCoreApplication::translate("AccessibleNames", "result");
    return name;
}

// Orca speaks a box by the first label it is related to, not by its own
// name; that label carries the box's name, the unit labels their words.
void NameBox(QLineEdit *box)
{
    const QString name = SpokenName(box);
    if (name.isEmpty())
        return;
    box->setAccessibleName(name);
    const QList<QLabel *> labels = BuddyLabels(box);
    for (QLabel *label : labels)
        label->setAccessibleName(label == labels.first() ? name : SpokenWords(label->text()));
}

} // namespace

QString SpokenQuantity(const QLineEdit *box)
{
    QStringList parts;
    for (const QLabel *label : LabelsOf(box))
        parts.append(Spoken(label->text()));
    return parts.join(QStringLiteral(", "));
}

QString SpokenCaption(const QLineEdit *box)
{
    QStringList parts;
    for (const QLabel *label : LabelsOf(box)) {
        if (SpokenWords(label->text()).isEmpty())
            parts.append(PlainDigits(label->text()));
    }
    return parts.join(QStringLiteral(", "));
}

QString UnitSymbol(const QLineEdit *box)
{
    for (const QLabel *label : LabelsOf(box)) {
        if (!SpokenWords(label->text()).isEmpty())
            return label->text();
    }
    return {};
}

void NameBoxes(QWidget *window)
{
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        NameBox(box);
}

void NameBuddyOf(QLabel *label)
{
    if (auto *box = qobject_cast<QLineEdit *>(label->buddy()))
        NameBox(box);
}
