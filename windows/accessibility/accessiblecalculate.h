// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The accessible interface of the "Calculate" buttons, and how the results
// reach a screen reader.  The button answers as Qt's own push buttons do and
// has one child that is never shown: the announcement, a text that holds
// the results of the last calculation ("Resistance R4, kilohms: 4.5").
// Each calculation inserts the new text there; a screen reader speaks a
// text inserted into a child of the focused object when that text is also
// selected, so the whole announcement is its selection.  (Qt 6.4 hands a
// screen reader the object instead of the new text when a name or a
// description changes, and Orca 43 then says nothing.)

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLineEdit;

class AccessibleAnnouncement;

class AccessibleCalculateButton : public QAccessibleWidget {
public:
    explicit AccessibleCalculateButton(QAbstractButton *button);
    ~AccessibleCalculateButton() override;

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // Replaces the announcement and tells assistive technology.
    void Announce(const QString &text);

private:
    QAbstractButton *button() const;

    AccessibleAnnouncement *announcement;
    QAccessible::Id announcementId = 0;
};

// The announcement: a text without a widget, never shown, read-only.
class AccessibleAnnouncement : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit AccessibleAnnouncement(QAbstractButton *button);

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void SetAnnouncement(const QString &text) { announcement = text; }

private:
    QPointer<QAbstractButton> button;
    QString announcement;
};

// Makes Qt build the interface above for every CalculateButton.
QAccessibleInterface *CalculateButtonFactory(const QString &key, QObject *object);

// How a value is spoken: the signs in words, so that "-1.5E-7" is heard as
// "minus 1.5 E minus 7" and not as "1.5 E 7".
QString SpokenValue(const QString &text);

// The results as they are announced, in the order given: "Inductance L4,
// millihenries: 1000; Resistance R4, kilohms: 0.5".
QString ResultsAnnouncement(const QList<QLineEdit *> &results);
