// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The accessible interfaces of the menus and their items.  Qt 6.4 reports
// every item as a plain menu item and leaves out that it can be checked, so
// a screen reader says "checked" for a chosen unit and nothing at all for
// the others, and an item that opens a submenu sounds like a command.
// These report a checkable item as a check box, whose state a screen reader
// always speaks ("ohms check box not checked"); an item that opens a
// submenu as a menu ("Resistance unit popup menu"); and a unit by its words
// ("kilohms") while the menu shows its symbol.  The menu bar and the menus
// list their items as Qt's own do.

#include <QAccessibleWidget>
#include <QPointer>

class QAction;

class AccessibleMenuItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit AccessibleMenuItem(QAction *action);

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

    // QAccessibleActionInterface
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // The menu or menu bar that shows the item.
    QWidget *owner() const;

    QPointer<QAction> action;
};

// A menu or the menu bar: its children are its items.
class AccessibleMenu : public QAccessibleWidget {
public:
    explicit AccessibleMenu(QWidget *menu);

    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
};

// Makes Qt build the interfaces above for menus, the menu bar and their
// items.
QAccessibleInterface *MenuFactory(const QString &key, QObject *object);
