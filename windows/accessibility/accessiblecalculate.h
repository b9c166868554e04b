// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the results of "Calculate" reach a screen reader, and the accessible
// interface of the "Calculate" buttons.  A control from which "Calculate"
// is pressed (the button, with Space or a click, and each input box, with
// Enter) has one child that is never shown: the announcement, a text that
// holds the results of the last calculation ("Resistance R4: 4.5
// kilohms").  Each calculation inserts the new text under the control that
// has the focus; a screen reader speaks a text inserted into a child of the
// focused object when that text is also selected, so the whole
// announcement is its selection.  (Qt 6.4 hands a screen reader the object
// instead of the new text when a name or a description changes, and Orca 43
// then says nothing.)

#include <QAccessibleWidget>
#include <QList>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QLineEdit;

// The button answers as Qt's own push buttons do.
class AccessibleCalculateButton : public QAccessibleWidget {
public:
    explicit AccessibleCalculateButton(QAbstractButton *button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
};

// The announcement: a text without a widget, never shown, read-only.
class AccessibleAnnouncement : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    explicit AccessibleAnnouncement(QWidget *host);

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
    QPointer<QWidget> host;
    QString announcement;
};

// An interface that carries an announcement.
class AnnouncementHost {
public:
    virtual ~AnnouncementHost() = default;
    // Replaces the announcement and tells assistive technology.
    virtual void Announce(const QString &text) = 0;
};

// The interface `Base` of a widget with the announcement as its last child.
template <typename Base> class Announcing : public Base, public AnnouncementHost {
public:
    template <typename Widget>
    explicit Announcing(Widget *widget)
        : Base(widget), announcement(new AccessibleAnnouncement(widget)),
          announcementId(QAccessible::registerAccessibleInterface(announcement))
    {
    }
    // The cache owns the announcement once it is registered.
    ~Announcing() override { QAccessible::deleteAccessibleInterface(announcementId); }

    int childCount() const override { return Base::childCount() + 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == Base::childCount() ? announcement : Base::child(index);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child == announcement ? Base::childCount() : Base::indexOfChild(child);
    }

    void Announce(const QString &text) override
    {
        announcement->SetAnnouncement(text);
        QAccessibleTextInsertEvent event(announcement, 0, text);
        QAccessible::updateAccessibility(&event);
    }

private:
    AccessibleAnnouncement *announcement;
    QAccessible::Id announcementId;
};

// Makes Qt build the interface above for every CalculateButton.
QAccessibleInterface *CalculateButtonFactory(const QString &key, QObject *object);

// How a value is spoken: a minus in words, so that "-1.5E-7" is heard as
// "minus 1.5 times ten to the minus 7" and not as "1.5 E 7".
QString SpokenValue(const QString &text);

// The results as they are announced, in the order given: "Inductance L4:
// 1000 millihenries; Resistance R4: 0.5 kilohms".
QString ResultsAnnouncement(const QList<QLineEdit *> &results);
