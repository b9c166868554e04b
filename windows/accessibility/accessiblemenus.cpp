// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblemenus.h"

#include "spokenwords.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace {

bool ShowsItems(const QObject *object)
{
    return qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object);
}

// The menu or menu bar that shows `action` among its items, or nothing.
QWidget *MenuShowing(QAction *action)
{
    for (QObject *object : action->associatedObjects()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && ShowsItems(widget) && widget->actions().contains(action))
            return widget;
    }
    return nullptr;
}

} // namespace

AccessibleMenuItem::AccessibleMenuItem(QAction *action) : action(action) {}

QWidget *AccessibleMenuItem::owner() const
{
    return action ? MenuShowing(action) : nullptr;
}

bool AccessibleMenuItem::isValid() const
{
    return action && owner();
}

QObject *AccessibleMenuItem::object() const
{
    return action;
}

QWindow *AccessibleMenuItem::window() const
{
    QWidget *widget = owner();
    return widget ? widget->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleMenuItem::childAt(int x, int y) const
{
    QAccessibleInterface *menu = child(0);
    return menu && menu->rect().contains(x, y) ? menu : nullptr;
}

QAccessibleInterface *AccessibleMenuItem::parent() const
{
    QWidget *widget = owner();
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QAccessibleInterface *AccessibleMenuItem::child(int index) const
{
    if (index == 0 && action && action->menu())
        return QAccessible::queryAccessibleInterface(action->menu());
    return nullptr;
}

int AccessibleMenuItem::childCount() const
{
    return action && action->menu() ? 1 : 0;
}

int AccessibleMenuItem::indexOfChild(const QAccessibleInterface *child) const
{
    return child && action && action->menu() && child->object() == action->menu() ? 0 : -1;
}

QString AccessibleMenuItem::text(QAccessible::Text t) const
{
    if (!action)
        return {};
    switch (t) {
    case QAccessible::Name: {
        const QString caption = WithoutMnemonic(action->text());
        const QString words = SpokenWords(caption);
        return words.isEmpty() ? caption : words;
    }
    case QAccessible::Accelerator:
        return action->shortcut().toString(QKeySequence::NativeText);
    default:
        return {};
    }
}

void AccessibleMenuItem::setText(QAccessible::Text, const QString &) {}

QRect AccessibleMenuItem::rect() const
{
    QWidget *widget = owner();
    QRect rect;
    if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
        rect = menuBar->actionGeometry(action);
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        rect = menu->actionGeometry(action);
    else
        return {};
    return rect.translated(widget->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role AccessibleMenuItem::role() const
{
    if (!action)
        return QAccessible::MenuItem;
    if (action->isSeparator())
        return QAccessible::Separator;
    if (action->menu())
        return QAccessible::PopupMenu;
    if (action->isCheckable())
        return QAccessible::CheckBox;
    return QAccessible::MenuItem;
}

QAccessible::State AccessibleMenuItem::state() const
{
    QAccessible::State state;
    QWidget *widget = owner();
    if (!action || !widget)
        return state;
    if (!widget->testAttribute(Qt::WA_WState_Visible) || !action->isVisible())
        state.invisible = true;
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        if (menu->activeAction() == action)
            state.focused = true;
    } else if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
        if (menuBar->activeAction() == action)
            state.focused = true;
    }
    if (widget->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, widget))
        state.hotTracked = true;
    if (action->isSeparator() || !action->isEnabled())
        state.disabled = true;
    if (action->isCheckable())
        state.checkable = true;
    if (action->isChecked())
        state.checked = true;
    if (action->menu())
        state.hasPopup = true;
    return state;
}

void *AccessibleMenuItem::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList AccessibleMenuItem::actionNames() const
{
    if (!action || action->isSeparator())
        return {};
    return {action->menu() ? showMenuAction() : pressAction()};
}

void AccessibleMenuItem::doAction(const QString &actionName)
{
    if (!action || !action->isEnabled())
        return;
    if (actionName == pressAction()) {
        action->trigger();
        return;
    }
    if (actionName != showMenuAction())
        return;
    QWidget *widget = owner();
    if (action->menu() && action->menu()->isVisible())
        action->menu()->hide();
    else if (auto *menuBar = qobject_cast<QMenuBar *>(widget))
        menuBar->setActiveAction(action);
    else if (auto *menu = qobject_cast<QMenu *>(widget))
        menu->setActiveAction(action);
}

QStringList AccessibleMenuItem::keyBindingsForAction(const QString &) const
{
    return {};
}

AccessibleMenu::AccessibleMenu(QWidget *menu)
    : QAccessibleWidget(menu, qobject_cast<QMenuBar *>(menu) ? QAccessible::MenuBar
                                                             : QAccessible::PopupMenu)
{
}

QString AccessibleMenu::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Name)
        return widget()->windowTitle();
    return text;
}

QAccessibleInterface *AccessibleMenu::parent() const
{
    // A submenu belongs to the item that opens it.
    if (auto *menu = qobject_cast<QMenu *>(widget()); menu && MenuShowing(menu->menuAction()))
        return QAccessible::queryAccessibleInterface(menu->menuAction());
    return QAccessibleWidget::parent();
}

QAccessibleInterface *AccessibleMenu::childAt(int x, int y) const
{
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    QAction *action = nullptr;
    if (auto *menu = qobject_cast<QMenu *>(widget()))
        action = menu->actionAt(point);
    else if (auto *menuBar = qobject_cast<QMenuBar *>(widget()))
        action = menuBar->actionAt(point);
    if (!action || action->isSeparator())
        return nullptr;
    return QAccessible::queryAccessibleInterface(action);
}

QAccessibleInterface *AccessibleMenu::child(int index) const
{
    const QList<QAction *> actions = widget()->actions();
    if (index < 0 || index >= actions.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(actions.at(index));
}

int AccessibleMenu::childCount() const
{
    return int(widget()->actions().size());
}

int AccessibleMenu::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    return int(widget()->actions().indexOf(qobject_cast<QAction *>(child->object())));
}

QAccessibleInterface *MenuFactory(const QString &key, QObject *object)
{
    if (key == QLatin1String("QAction")) {
        // Only an item a menu shows; Qt answers for any other action.
        auto *action = static_cast<QAction *>(object);
        const QList<QObject *> shownBy = action->associatedObjects();
        if (std::none_of(shownBy.begin(), shownBy.end(), ShowsItems))
            return nullptr;
        return new AccessibleMenuItem(action);
    }
    if (key == QLatin1String("QMenu") || key == QLatin1String("QMenuBar"))
        return new AccessibleMenu(static_cast<QWidget *>(object));
    return nullptr;
}
