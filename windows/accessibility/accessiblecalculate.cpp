// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblecalculate.h"

#include "accessiblenames.h"
#include "calculatebutton.h"
#include "spokenwords.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <algorithm>

AccessibleCalculateButton::AccessibleCalculateButton(QAbstractButton *button)
    : QAccessibleWidget(button, QAccessible::PushButton)
{
}

QAbstractButton *AccessibleCalculateButton::button() const
{
    return static_cast<QAbstractButton *>(widget());
}

QAccessible::State AccessibleCalculateButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (button()->isDown())
        state.pressed = true;
    if (auto *push = qobject_cast<QPushButton *>(button())) {
        if (push->isDefault())
            state.defaultButton = true;
    }
    return state;
}

QString AccessibleCalculateButton::text(QAccessible::Text t) const
{
    QString text;
    switch (t) {
    case QAccessible::Name:
        text = button()->accessibleName();
        if (text.isEmpty())
            text = WithoutMnemonic(button()->text());
        break;
    case QAccessible::Accelerator:
        text = button()->shortcut().toString(QKeySequence::NativeText);
        break;
    default:
        text = QAccessibleWidget::text(t);
        break;
    }
    return text;
}

QStringList AccessibleCalculateButton::actionNames() const
{
    QStringList names;
    if (button()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleCalculateButton::doAction(const QString &actionName)
{
    if (!button()->isEnabled())
        return;
    if (actionName == pressAction())
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleCalculateButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

AccessibleAnnouncement::AccessibleAnnouncement(QWidget *host) : host(host) {}

bool AccessibleAnnouncement::isValid() const
{
    return !host.isNull();
}

QObject *AccessibleAnnouncement::object() const
{
    return nullptr;
}

QWindow *AccessibleAnnouncement::window() const
{
    return host ? host->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleAnnouncement::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface *AccessibleAnnouncement::parent() const
{
    return host ? QAccessible::queryAccessibleInterface(host.data()) : nullptr;
}

QAccessibleInterface *AccessibleAnnouncement::child(int) const
{
    return nullptr;
}

int AccessibleAnnouncement::childCount() const
{
    return 0;
}

int AccessibleAnnouncement::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

QString AccessibleAnnouncement::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QCoreApplication::translate("AccessibleCalculate", "Results");
    if (t == QAccessible::Value)
        return announcement;
    return {};
}

void AccessibleAnnouncement::setText(QAccessible::Text, const QString &) {}

QRect AccessibleAnnouncement::rect() const
{
    return {};
}

QAccessible::Role AccessibleAnnouncement::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AccessibleAnnouncement::state() const
{
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    if (host && !host->isEnabled())
        state.disabled = true;
    return state;
}

void *AccessibleAnnouncement::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return nullptr;
}

void AccessibleAnnouncement::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0)
        *endOffset = characterCount();
}

int AccessibleAnnouncement::selectionCount() const
{
    return announcement.isEmpty() ? 0 : 1;
}

void AccessibleAnnouncement::addSelection(int, int) {}

void AccessibleAnnouncement::removeSelection(int) {}

void AccessibleAnnouncement::setSelection(int, int, int) {}

int AccessibleAnnouncement::cursorPosition() const
{
    return 0;
}

void AccessibleAnnouncement::setCursorPosition(int) {}

QString AccessibleAnnouncement::text(int startOffset, int endOffset) const
{
    startOffset = std::clamp(startOffset, 0, characterCount());
    if (endOffset < 0 || endOffset > characterCount())
        endOffset = characterCount();
    return startOffset >= endOffset ? QString()
                                    : announcement.mid(startOffset, endOffset - startOffset);
}

int AccessibleAnnouncement::characterCount() const
{
    return int(announcement.size());
}

QRect AccessibleAnnouncement::characterRect(int) const
{
    return {};
}

int AccessibleAnnouncement::offsetAtPoint(const QPoint &) const
{
    return -1;
}

void AccessibleAnnouncement::scrollToSubstring(int, int) {}

QString AccessibleAnnouncement::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QAccessibleInterface *CalculateButtonFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String("CalculateButton"))
        return nullptr;
    return new Announcing<AccessibleCalculateButton>(qobject_cast<CalculateButton *>(object));
}

QString SpokenValue(const QString &text)
{
    const QString minus = QCoreApplication::translate("AccessibleCalculate", "minus");
    // A sign in words; a plus is not said.
    const auto withSignInWords = [&minus](QString number) {
        if (number.startsWith(QLatin1Char('-')))
            return minus + QLatin1Char(' ') + number.mid(1);
        if (number.startsWith(QLatin1Char('+')))
            return number.mid(1);
        return number;
    };
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e < 0)
        return withSignInWords(text);
    //: A number in exponent form as it is spoken: %1 is the number before the
    //: exponent (1.00), %2 the exponent with its sign in words (minus 6).
    return QCoreApplication::translate("AccessibleCalculate", "%1 times ten to the %2")
        .arg(withSignInWords(text.left(e)), withSignInWords(text.mid(e + 1)));
}

QString ResultsAnnouncement(const QList<QLineEdit *> &results)
{
    QString announcement;
    for (const QLineEdit *box : results) {
        //: A result as it is spoken: %1 is the quantity (Resistance R4), %2 the
        //: number (4.5), %3 the unit in words (kilohms).
        const QString result = QCoreApplication::translate("AccessibleCalculate", "%1: %2 %3")
                                   .arg(SpokenCaption(box), SpokenValue(box->text()),
                                        SpokenWordsAfter(box->text(), UnitSymbol(box)))
                                   .trimmed();
        if (announcement.isEmpty()) {
            announcement = result;
            continue;
        }
        //: Two results spoken one after the other: %1 is the first, %2 the second.
        announcement =
            QCoreApplication::translate("AccessibleCalculate", "%1; %2").arg(announcement, result);
    }
    return announcement;
}
