// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardaccess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

QMenuBar *MenuBarOf(QWidget *window)
{
    auto *menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    return menuBar && menuBar->isVisible() ? menuBar : nullptr;
}

// Whether Alt is held down, as the key events last told.
bool altHeld = false;

// The menus' letters are underlined while Alt is held, and in the menu bar
// and its menus for as long as they are used from the keyboard (the bar
// then has the focus), as on Windows and GNOME; at rest, and in a menu
// opened with the mouse, they are not.
bool ShowsMenuLetters()
{
    if (altHeld)
        return true;
    QWidget *window = QApplication::activeWindow();
    QMenuBar *menuBar = window ? MenuBarOf(window) : nullptr;
    return menuBar && menuBar->hasFocus();
}

void SetAltHeld(bool held)
{
    if (held == altHeld)
        return;
    altHeld = held;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (qobject_cast<QMenu *>(window))
            window->update();
        else if (QMenuBar *menuBar = MenuBarOf(window))
            menuBar->update();
    }
}

// The application's style with the menu bar's keyboard mode switched on,
// and with the item chosen from the keyboard marked.  Some styles (Fusion
// among them) mark a menu bar item only while its menu is open, which would
// leave the user of the keyboard mode blind; the item is then drawn as for
// an open menu.  The bar has the focus only in keyboard mode, so with a
// mouse every item looks as before.
class MenuBarKeyStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        if (hint == SH_UnderlineShortcut)
            return ShowsMenuLetters();
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem marked = *item;
            marked.state |= State_Sunken;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The toolkit enters and leaves a menu bar's keyboard mode on Alt pressed
// and released alone, watching the bar's window for it; F10 plays that Alt
// to the window.  As from the window system, the press carries the
// modifiers held before it (the event adds Alt itself).
void TapAlt(QWidget *window)
{
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// F10 on a window with a menu bar enters or leaves its keyboard mode; an
// open menu is closed first, and the keyboard mode left with it.
bool HandleF10()
{
    bool menuClosed = false;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        menuClosed = true;
    }
    QWidget *window = QApplication::activeWindow();
    QMenuBar *menuBar = window ? MenuBarOf(window) : nullptr;
    if (!menuBar)
        return menuClosed;
    if (!menuClosed || menuBar->hasFocus())
        TapAlt(window);
    return true;
}

// A character key with Alt held down is a command, never text, wherever it
// goes to a box that takes typing; Alt with an editing key (Alt+Backspace)
// keeps its meaning.  AltGr is not Alt: X11 reports it as the group switch,
// Windows as Ctrl+Alt, and the characters it types stay text.
bool IsAltCharacterIntoBox(QObject *watched, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    auto *widget = qobject_cast<QWidget *>(watched);
    return (modifiers & Qt::AltModifier) &&
           !(modifiers & (Qt::ControlModifier | Qt::GroupSwitchModifier)) &&
           !key->text().isEmpty() && key->text().front().isPrint() && widget &&
           widget->testAttribute(Qt::WA_InputMethodEnabled);
}

class KeyboardAccess : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowDeactivate) {
            // Alt released in another program's window is never told.
            SetAltHeld(false);
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // The press of Alt carries the modifiers held before it, its release
        // those before the release.
        SetAltHeld(key->key() == Qt::Key_Alt ? event->type() == QEvent::KeyPress
                                             : bool(key->modifiers() & Qt::AltModifier));
        if (event->type() != QEvent::KeyPress)
            return false;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier)
            return HandleF10();
        return IsAltCharacterIntoBox(watched, key);
    }
};

// Presses its button on Enter in the controls it watches.  A held Enter
// presses once: the repeats would answer the dialog a press may open and
// press again behind it.
class EnterPresses : public QObject {
public:
    explicit EnterPresses(QAbstractButton *button) : QObject(button), button(button) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!enter)
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

private:
    QAbstractButton *button;
};

} // namespace

void PressOnEnter(QAbstractButton *button, const QList<QWidget *> &controls)
{
    auto *presses = new EnterPresses(button);
    for (QWidget *control : controls)
        control->installEventFilter(presses);
}

void EnableKeyboardAccess()
{
    static QPointer<KeyboardAccess> filter;
    if (!filter) {
        filter = new KeyboardAccess(qApp);
        qApp->installEventFilter(filter);
    }
}

QStyle *WithKeyboardMenuBar(QStyle *base)
{
    return new MenuBarKeyStyle(base);
}
