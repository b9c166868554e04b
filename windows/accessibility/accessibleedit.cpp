// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibleedit.h"

#include "accessiblecalculate.h"

#include <QFontMetrics>
#include <QLineEdit>

#include <algorithm>

AccessibleEdit::AccessibleEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *AccessibleEdit::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

void *AccessibleEdit::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return edit()->text();
    return QAccessibleWidget::text(t);
}

void AccessibleEdit::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value) {
        if (!edit()->isReadOnly())
            edit()->setText(text);
        return;
    }
    QAccessibleWidget::setText(t, text);
}

QAccessible::State AccessibleEdit::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (edit()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    state.selectableText = true;
    if (edit()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    return state;
}

void AccessibleEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !edit()->hasSelectedText())
        return;
    *startOffset = edit()->selectionStart();
    *endOffset = edit()->selectionEnd();
}

int AccessibleEdit::selectionCount() const
{
    return edit()->hasSelectedText() ? 1 : 0;
}

void AccessibleEdit::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleEdit::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        edit()->deselect();
}

void AccessibleEdit::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        edit()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleEdit::cursorPosition() const
{
    return edit()->cursorPosition();
}

void AccessibleEdit::setCursorPosition(int position)
{
    edit()->setCursorPosition(position);
}

QString AccessibleEdit::text(int startOffset, int endOffset) const
{
    const QString text = edit()->text();
    startOffset = std::clamp(startOffset, 0, int(text.size()));
    if (endOffset < 0 || endOffset > text.size())
        endOffset = int(text.size());
    return startOffset >= endOffset ? QString() : text.mid(startOffset, endOffset - startOffset);
}

int AccessibleEdit::characterCount() const
{
    return int(edit()->text().size());
}

QRect AccessibleEdit::characterRect(int offset) const
{
    // Measured from the caret, the one place the box gives away.
    const QString text = edit()->displayText();
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const int cursor = edit()->cursorPosition();
    const int x = caret.x() - metrics.horizontalAdvance(text.left(cursor)) +
                  metrics.horizontalAdvance(text.left(offset));
    const QRect local(x, caret.y(), metrics.horizontalAdvance(text.at(offset)), caret.height());
    return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleEdit::offsetAtPoint(const QPoint &point) const
{
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void AccessibleEdit::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to keep the caret in sight.
    edit()->setCursorPosition(endIndex);
    edit()->setCursorPosition(startIndex);
}

QString AccessibleEdit::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run without attributes over the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleEdit::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void AccessibleEdit::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (edit()->isReadOnly())
        return;
    const QString old = edit()->text();
    startOffset = std::clamp(startOffset, 0, int(old.size()));
    endOffset = std::clamp(endOffset, startOffset, int(old.size()));
    edit()->setText(old.left(startOffset) + text + old.mid(endOffset));
    edit()->setCursorPosition(startOffset + int(text.size()));
}

QAccessibleInterface *EditFactory(const QString &key, QObject *object)
{
    if (key != QLatin1String("QLineEdit"))
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit)
        return nullptr;
    // An input box presses "Calculate" with Enter, and hears its results.
    if (edit->isReadOnly())
        return new AccessibleEdit(edit);
    return new Announcing<AccessibleEdit>(edit);
}
