// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows used with key events alone: the menu bar reached with Alt or
// F10, the bridge windows opened and used from it, the Options and Help
// menus, and Alt with a letter typing nothing.

#include "accessibility/spokenwords.h"
#include "testsupport.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <initializer_list>

namespace {

// Where a key goes: the open menu if there is one, else the focus.
QWidget *KeyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void Keys(std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        QTest::keyClick(KeyTarget(), key);
}

// Alt pressed and released alone, as the window system reports it: with
// the modifiers held before the press, to which the event adds Alt.
void TapAlt()
{
    QTest::keyClick(KeyTarget(), Qt::Key_Alt);
}

void PressBarKey(const QString &key)
{
    if (key == "Alt")
        TapAlt();
    else if (key == "F10")
        Keys({Qt::Key_F10});
    else if (key == "Esc")
        Keys({Qt::Key_Escape});
    else
        qFatal("no bar key %s", qPrintable(key));
}

QMenuBar *MenuBar()
{
    return Find<QMenuBar>(fBridges, "mMenu");
}

QAction *BarItem(const char *menu)
{
    return Find<QMenu>(fBridges, menu)->menuAction();
}

bool ShowsHighlight(QAction *item)
{
    const QImage image = MenuBar()->grab(MenuBar()->actionGeometry(item)).toImage();
    const QRgb highlight = MenuBar()->palette().color(QPalette::Highlight).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == highlight)
                return true;
    return false;
}

// The main window's focus back in `box`, with no menu open and the bar
// out of keyboard mode.
bool IsBackIn(QWidget *box)
{
    return QApplication::focusWidget() == box && !QApplication::activePopupWidget() &&
           !MenuBar()->activeAction() && !MenuBar()->hasFocus();
}

// Opens a bridge window with `keys` from the menu bar, `Return` last, and
// runs `actions` once the window is active.  No key of the program closes
// a bridge window (Esc is ignored and "Close" is no tab stop); the window
// system's close command does, which is what the test sends.
void WhileOpenedByKeys(QDialog *window, const QString &barKey, const QList<Qt::Key> &keys,
                       const std::function<void(QDialog *)> &actions)
{
    PressBarKey(barKey);
    for (Qt::Key key : keys)
        Keys({key});
    ActivationSpy spy(window);
    bool ran = false;
    // A timer of this scope, so that nothing is left to fire should the
    // keys open no window.
    QTimer drive;
    drive.setSingleShot(true);
    QObject::connect(&drive, &QTimer::timeout, &drive, [&] {
        if (spy.waitUntilOnTop()) {
            actions(window);
            ran = true;
        }
        if (QWidget *shown = QApplication::activeModalWidget()) // the wrong one, too
            shown->close();
    });
    drive.start(0);
    Keys({Qt::Key_Return});
    QVERIFY(ran);
    QVERIFY(!window->isVisible());
}

// What `picture` shows with every menu title and item written without its
// letter's mark, as the menus were before they had letters.
QImage WithoutLetters(const std::function<QImage()> &picture)
{
    QList<std::pair<QAction *, QString>> texts;
    for (QAction *action : fBridges->findChildren<QAction *>()) {
        texts.append({action, action->text()});
        action->setText(WithoutMnemonic(action->text()));
    }
    const QImage shown = picture();
    for (const auto &[action, text] : texts)
        action->setText(text);
    return shown;
}

void TypeInTabOrder(const QStringList &texts)
{
    for (const QString &text : texts) {
        QTest::keyClicks(QApplication::focusWidget(), text);
        Keys({Qt::Key_Tab});
    }
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        QVERIFY(StartWindows());
    }
    void cleanupTestCase() { DestroyWindows(); }

    // Every test starts in the Wheatstone bridge's first box, with the main
    // window active again as the window system makes it after a dialog.
    void init()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        fBridges->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fBridges));
        Find(fBridges, "edR1")->setFocus();
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
    }

    void shouldHighlightBridgeInTheBar_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        // Either key enters the bar, and any of the three leaves it.
        for (const char *enter : {"Alt", "F10"})
            for (const char *leave : {"Alt", "Esc", "F10"})
                QTest::addRow("%s, %s", enter, leave) << QString(enter) << QString(leave);
    }

    void shouldHighlightBridgeInTheBar()
    {
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        Keys({Qt::Key_Tab});
        QWidget *box = Find(fBridges, "edR2");
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(!ShowsHighlight(BarItem("mBridge")));

        PressBarKey(enter);
        QVERIFY(MenuBar()->hasFocus());
        QCOMPARE(MenuBar()->activeAction(), BarItem("mBridge"));
        QVERIFY(!QApplication::activePopupWidget());
        QVERIFY(ShowsHighlight(BarItem("mBridge")));

        PressBarKey(leave);
        QVERIFY(IsBackIn(box));
        QVERIFY(!ShowsHighlight(BarItem("mBridge")));
        QVERIFY(fBridges->isVisible());
    }

    void shouldMoveAlongTheBar_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("item");
        QTest::newRow("Right") << QList<Qt::Key>{Qt::Key_Right} << "mOptions";
        QTest::newRow("Right, Right") << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right} << "mHelp";
        QTest::newRow("Left wraps round") << QList<Qt::Key>{Qt::Key_Left} << "mHelp";
        QTest::newRow("Right three times wraps round")
            << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << "mBridge";
    }

    void shouldMoveAlongTheBar()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, item);
        TapAlt();
        for (Qt::Key key : keys)
            Keys({key});
        QAction *expected = BarItem(qPrintable(item));
        QCOMPARE(MenuBar()->activeAction(), expected);
        QVERIFY(ShowsHighlight(expected));
        QVERIFY(!QApplication::activePopupWidget());
        TapAlt();
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
    }

    void shouldOpenAndLeaveAMenu_data()
    {
        QTest::addColumn<Qt::Key>("open");
        QTest::addColumn<QString>("leave");
        QTest::newRow("Down, then Esc twice") << Qt::Key_Down << "Esc";
        QTest::newRow("Return, then Esc twice") << Qt::Key_Return << "Esc";
        QTest::newRow("Down, then Alt") << Qt::Key_Down << "Alt";
        QTest::newRow("Return, then F10") << Qt::Key_Return << "F10";
    }

    void shouldOpenAndLeaveAMenu()
    {
        QFETCH(Qt::Key, open);
        QFETCH(QString, leave);
        auto *menu = Find<QMenu>(fBridges, "mBridge");
        TapAlt();
        Keys({open});
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QCOMPARE(menu->activeAction(), Find<QAction>(fBridges, "mBridgeWheatstone"));
        Keys({Qt::Key_Down});
        QCOMPARE(menu->activeAction(), Find<QAction>(fBridges, "mBridgeMaxwell"));

        PressBarKey(leave);
        QVERIFY(!menu->isVisible());
        if (leave == "Esc") { // the first Esc goes back to the bar
            QVERIFY(MenuBar()->hasFocus());
            QCOMPARE(MenuBar()->activeAction(), BarItem("mBridge"));
            PressBarKey(leave);
        }
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
        QVERIFY(fBridges->isVisible());
        QVERIFY(!BridgeWindow("fMaxwell")->isVisible());
    }

    // F10 in a submenu closes it and the menu it opened from, and leaves
    // the bar.
    void shouldLeaveASubmenuWithF10()
    {
        auto *options = Find<QMenu>(fBridges, "mOptions");
        TapAlt();
        Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Right});
        QWidget *submenu = QApplication::activePopupWidget();
        QVERIFY(submenu && submenu != options);
        QVERIFY(options->isVisible());

        Keys({Qt::Key_F10});
        QVERIFY(!submenu->isVisible());
        QVERIFY(!options->isVisible());
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
    }

    void shouldCalculateInEachBridgeWindowFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("barKey");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("expected");
        RowsPerWindow rows(BridgeWindowNames());
        rows.newRow("Maxwell", "fMaxwell")
            << "Alt" << 1 << QStringList{"", "1", "1", "2", "1"} << QStringList{"edL4", "edR4"}
            << QStringList{"1000", "0.5"};
        rows.newRow("Hay", "fHay") << "F10" << 2 << QStringList{"1000", "1", "1", "1", "1"}
                                   << QStringList{"edL4", "edR4"} << QStringList{"24.705", "0.975"};
        rows.newRow("Schering", "fSchering")
            << "Alt" << 3 << QStringList{"", "1", "1", "2", "0.5"} << QStringList{"edC4", "edR4"}
            << QStringList{"2", "0.5"};
        rows.newRow("Wien", "fWien")
            << "F10" << 4 << QStringList{"1", "7", "0.01", "0.01", "10", "10"} << QStringList{"edF"}
            << QStringList{"1591.549"};
    }

    void shouldCalculateInEachBridgeWindowFromTheKeyboard()
    {
        QFETCH(QString, window);
        QFETCH(QString, barKey);
        QFETCH(int, position);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QStringList, expected);
        QDialog *bridge = BridgeWindow(window);
        // Down opens "Bridge" on "Wheatstone bridge"; each further Down is
        // one item on.
        QList<Qt::Key> keys(position + 1, Qt::Key_Down);
        WhileOpenedByKeys(bridge, barKey, keys, [&](QDialog *w) {
            QWidget *first = QApplication::focusWidget();
            QTest::keyClick(first, Qt::Key_B, Qt::AltModifier);
            QCOMPARE(Text(w, qPrintable(first->objectName())), QString());
            TypeInTabOrder(inputs);
            QCOMPARE(QApplication::focusWidget(), Find(w, "btCalc"));
            Keys({Qt::Key_Space});
            QStringList shown;
            for (const QString &box : results)
                shown << Text(w, qPrintable(box));
            QCOMPARE(shown, expected);

            // Neither Alt nor F10 does anything in a window without a menu bar.
            TapAlt();
            Keys({Qt::Key_F10});
            QCOMPARE(QApplication::focusWidget(), Find(w, "btCalc"));
            QCOMPARE(QApplication::activeModalWidget(), w);
        });
    }

    void shouldCalculateWithEnter_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs"); // box, text, box, text ...
        QTest::addColumn<QString>("pressedIn");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QStringList>("results"); // box, text, box, text ...
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers main = Qt::NoModifier;
        RowsPerWindow rows;
        rows.newRow("Wheatstone, in the last box", "fBridges")
            << QStringList{"edR1", "2", "edR2", "3", "edR3", "4"} << "edR3" << main
            << QStringList{"edR4", "6"};
        rows.newRow("Wheatstone, keypad, in the first box", "fBridges")
            << QStringList{"edR1", "4", "edR2", "1", "edR3", "1"} << "edR1" << keypad
            << QStringList{"edR4", "0.25"};
        rows.newRow("Wheatstone, on Calculate", "fBridges")
            << QStringList{"edR1", "2", "edR2", "3", "edR3", "4"} << "btCalc" << main
            << QStringList{"edR4", "6"};
        rows.newRow("Maxwell, in the empty frequency box", "fMaxwell")
            << QStringList{"edR2", "1", "edR3", "1", "edR1", "2", "edC1", "1"} << "edF" << main
            << QStringList{"edL4", "1000", "edR4", "0.5"};
        rows.newRow("Hay, keypad", "fHay")
            << QStringList{"edF", "1000", "edR2", "1", "edR3", "1", "edR1", "1", "edC1", "1"}
            << "edC1" << keypad << QStringList{"edL4", "24.705", "edR4", "0.975"};
        rows.newRow("Schering", "fSchering")
            << QStringList{"edR2", "1", "edC3", "1", "edR1", "2", "edC1", "0.5"} << "edR2" << main
            << QStringList{"edC4", "2", "edR4", "0.5"};
        rows.newRow("Wien, keypad", "fWien")
            << QStringList{"edR2", "1",    "edR4", "7",  "edC1", "0.01",
                           "edC3", "0.01", "edR1", "10", "edR3", "10"}
            << "edR3" << keypad << QStringList{"edF", "1591.549"};
    }

    // Enter in an input box, or on "Calculate", presses "Calculate": the
    // results are shown, the focus stays where it was, and no button takes
    // the look of a default button.
    void shouldCalculateWithEnter()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, pressedIn);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QStringList, results);
        InWindow(window, [&](QWidget *shown) {
            for (qsizetype i = 0; i + 1 < inputs.size(); i += 2)
                Type(shown, qPrintable(inputs[i]), inputs[i + 1]);
            for (qsizetype i = 0; i + 1 < results.size(); i += 2)
                Find<QLineEdit>(shown, qPrintable(results[i]))->clear();
            QWidget *target = Find(shown, qPrintable(pressedIn));
            target->setFocus();
            const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
            QList<QImage> looks;
            for (QPushButton *button : buttons)
                looks << button->grab().toImage();

            QTest::keyClick(target, modifiers ? Qt::Key_Enter : Qt::Key_Return, modifiers);
            QStringList shownResults;
            for (qsizetype i = 0; i + 1 < results.size(); i += 2)
                shownResults << results[i] << Text(shown, qPrintable(results[i]));
            QCOMPARE(shownResults, results);
            QCOMPARE(shown->focusWidget(), target);
            for (qsizetype i = 0; i < buttons.size(); ++i) {
                QVERIFY(!buttons[i]->isDefault());
                QVERIFY2(buttons[i]->grab().toImage() == looks[i],
                         qPrintable(buttons[i]->objectName()));
            }
        });
    }

    // Enter checks the inputs as a click does: the dialog, then the focus
    // in the box at fault, and no result.
    void shouldReportInputErrorsOnEnter_data() { AddRowPerWindow(); }

    void shouldReportInputErrorsOnEnter()
    {
        QFETCH(QString, window);
        InWindow(window, [&](QWidget *shown) {
            const QStringList boxes = ValueBoxesOf(window);
            const int inputs = InputCountOf(window);
            for (int i = 0; i < inputs; ++i)
                Type(shown, qPrintable(boxes[i]), QStringLiteral("1"));
            // The second input, never the optional one.
            Type(shown, qPrintable(boxes[1]), QString());
            for (int i = inputs; i < boxes.size(); ++i)
                Find<QLineEdit>(shown, qPrintable(boxes[i]))->setText(QStringLiteral("7"));
            QWidget *last = Find(shown, qPrintable(boxes[inputs - 1]));
            last->setFocus();
            DialogAnswerer answerer;
            QTest::keyClick(last, Qt::Key_Return);
            QVERIFY(answerer.seen.shown);
            QCOMPARE(answerer.seen.title, QStringLiteral("Input error"));
            QCOMPARE(answerer.seen.text, QStringLiteral("Missing parameter value!"));
            QCOMPARE(answerer.seen.focusWhenShown, Find(shown, qPrintable(boxes[1])));
            QCOMPARE(shown->focusWidget(), Find(shown, qPrintable(boxes[1])));
            for (int i = inputs; i < boxes.size(); ++i)
                QCOMPARE(Text(shown, qPrintable(boxes[i])), QStringLiteral("7"));
        });
    }

    // Held down, Enter presses once: a repeat would answer the dialog the
    // press opened and press again.
    void shouldPressOnceForAHeldEnter()
    {
        Type(fBridges, "edR1", QStringLiteral("2"));
        Type(fBridges, "edR2", QStringLiteral("3"));
        Type(fBridges, "edR3", QStringLiteral("4"));
        Find<QLineEdit>(fBridges, "edR4")->clear();
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                         true);
        QApplication::sendEvent(Find(fBridges, "edR3"), &repeat);
        QCOMPARE(Text(fBridges, "edR4"), QString());
        QTest::keyClick(Find(fBridges, "edR3"), Qt::Key_Return);
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
    }

    void shouldSwitchAUnitThroughTheOptionsMenu_data()
    {
        QTest::addColumn<int>("submenu");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("resistance") << 0 << "mOptionsROhm"
                                    << "mOptionsRKiloOhm";
        QTest::newRow("capacitance") << 1 << "mOptionsCNano"
                                     << "mOptionsCMicro";
        QTest::newRow("inductance") << 2 << "mOptionsLHenry"
                                    << "mOptionsLMilliHenry";
    }

    void shouldSwitchAUnitThroughTheOptionsMenu()
    {
        QFETCH(int, submenu);
        QFETCH(QString, chosen);
        QFETCH(QString, dropped);
        auto chooseSecondItem = [submenu](Qt::Key move) {
            TapAlt();
            Keys({Qt::Key_Right, Qt::Key_Down});
            for (int i = 0; i < submenu; ++i)
                Keys({Qt::Key_Down});
            Keys({Qt::Key_Right});
            if (move != Qt::Key_unknown)
                Keys({move});
            Keys({Qt::Key_Return});
        };
        // The small unit is the second item except for inductance, where
        // "H" comes first.
        const bool chosenFirst = chosen == "mOptionsLHenry";
        chooseSecondItem(chosenFirst ? Qt::Key_unknown : Qt::Key_Down);
        QVERIFY(Find<QAction>(fBridges, qPrintable(chosen))->isChecked());
        QVERIFY(!Find<QAction>(fBridges, qPrintable(dropped))->isChecked());
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
        if (submenu == 0)
            for (const char *label : {"laUR1", "laUR2", "laUR3", "laUR4"})
                QCOMPARE(Find<QLabel>(fBridges, label)->text(), QStringLiteral("Ω"));

        chooseSecondItem(chosenFirst ? Qt::Key_Down : Qt::Key_unknown);
        QVERIFY(Find<QAction>(fBridges, qPrintable(dropped))->isChecked());
        QVERIFY(!Find<QAction>(fBridges, qPrintable(chosen))->isChecked());
        if (submenu == 0)
            for (const char *label : {"laUR1", "laUR2", "laUR3", "laUR4"})
                QCOMPARE(Find<QLabel>(fBridges, label)->text(), QStringLiteral("kΩ"));
    }

    void shouldShowTheAboutBoxAndCloseItWithEnter()
    {
        Keys({Qt::Key_Tab});
        DialogAnswerer enter(Qt::Key_Return);
        TapAlt();
        Keys({Qt::Key_Left, Qt::Key_Down, Qt::Key_Return});
        QCOMPARE(enter.seen.title, QStringLiteral("About \"Quorvane\""));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(fBridges->focusWidget(), Find(fBridges, "edR2"));
        QVERIFY(!MenuBar()->activeAction());
    }

    void shouldTypeNothingWithAlt_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("after");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("Alt+B") << Qt::Key_B << "b" << alt << "12";
        QTest::newRow("Alt+O") << Qt::Key_O << "o" << alt << "12";
        QTest::newRow("Alt+H") << Qt::Key_H << "h" << alt << "12";
        QTest::newRow("Alt+X") << Qt::Key_X << "x" << alt << "12";
        QTest::newRow("Alt+Shift+B")
            << Qt::Key_B << "B" << (Qt::AltModifier | Qt::ShiftModifier) << "12";
        QTest::newRow("plain 5") << Qt::Key_5 << "5" << Qt::KeyboardModifiers() << "125";
        QTest::newRow("AltGr+M on X11")
            << Qt::Key_M << "µ" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "12µ";
        QTest::newRow("AltGr+Q on X11")
            << Qt::Key_Q << "@" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "12@";
        QTest::newRow("Alt+AltGr+Q on X11")
            << Qt::Key_Q << "@" << (Qt::AltModifier | Qt::GroupSwitchModifier) << "12@";
        QTest::newRow("AltGr+E on Windows")
            << Qt::Key_E << "€" << (Qt::ControlModifier | Qt::AltModifier) << "12€";
        // An editing key keeps its meaning with Alt: Alt+Backspace undoes the
        // typing.
        QTest::newRow("Alt+Backspace") << Qt::Key_Backspace << "\b" << alt << "";
        // Shift+F10 is no F10: it leaves the menu bar alone.
        QTest::newRow("Shift+F10")
            << Qt::Key_F10 << "" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "12";
    }

    void shouldTypeNothingWithAlt()
    {
        QFETCH(Qt::Key, key);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, after);
        auto *box = Find<QLineEdit>(fBridges, "edR1");
        box->clear();
        QTest::keyClicks(box, "12");
        const bool alt = modifiers & Qt::AltModifier;
        if (alt)
            QTest::keyPress(box, Qt::Key_Alt);
        QTest::sendKeyEvent(QTest::Click, box, key, text, modifiers);
        if (alt)
            QTest::keyRelease(box, Qt::Key_Alt);
        QCOMPARE(box->text(), after);
        // Alt with a menu's letter opens that menu, and no other key does;
        // closed again, the focus is back in the box.
        if (QApplication::activePopupWidget()) {
            QAction *opened = MenuBar()->activeAction();
            QVERIFY(opened);
            QCOMPARE(QKeySequence::mnemonic(opened->text()),
                     QKeySequence(QKeyCombination(Qt::AltModifier, key)));
            Keys({Qt::Key_F10});
        }
        QVERIFY(IsBackIn(box)); // and the released Alt did not open the bar
    }

    void shouldOpenEachMenuWithAltAndItsLetter_data()
    {
        QTest::addColumn<Qt::Key>("letter");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Alt+B") << Qt::Key_B << "mBridge";
        QTest::newRow("Alt+O") << Qt::Key_O << "mOptions";
        QTest::newRow("Alt+H") << Qt::Key_H << "mHelp";
    }

    // The menu opens on its first item, in the bar's keyboard mode, so that
    // the arrows, the letters and Esc go on from there.
    void shouldOpenEachMenuWithAltAndItsLetter()
    {
        QFETCH(Qt::Key, letter);
        QFETCH(QString, menu);
        auto *box = Find<QLineEdit>(fBridges, "edR1");
        box->setText(QStringLiteral("12"));
        QTest::keyClick(box, letter, Qt::AltModifier);
        auto *opened = Find<QMenu>(fBridges, qPrintable(menu));
        QCOMPARE(QApplication::activePopupWidget(), opened);
        QCOMPARE(opened->activeAction(), opened->actions().first());
        QCOMPARE(MenuBar()->activeAction(), opened->menuAction());
        QCOMPARE(box->text(), QStringLiteral("12"));
        Keys({Qt::Key_Escape});
        QVERIFY(!opened->isVisible());
        QCOMPARE(MenuBar()->activeAction(), opened->menuAction());
        Keys({Qt::Key_Escape});
        QVERIFY(IsBackIn(box));
    }

    // The letters lead through the menus: an item's letter chooses it, a
    // submenu's opens it.
    void shouldChooseItemsByTheirLetters()
    {
        auto *box = Find<QLineEdit>(fBridges, "edR1");
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        Keys({Qt::Key_D});
        QCOMPARE(QApplication::activePopupWidget(), Find<QMenu>(fBridges, "mOptionsDecimals"));
        Keys({Qt::Key_1});
        QVERIFY(Find<QAction>(fBridges, "mOptionsDecimals1")->isChecked());
        QVERIFY(IsBackIn(box));
        Type(fBridges, "edR1", QStringLiteral("3"));
        Type(fBridges, "edR2", QStringLiteral("1"));
        Type(fBridges, "edR3", QStringLiteral("1"));
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("0.3"));

        box->setFocus();
        QTest::keyClick(box, Qt::Key_O, Qt::AltModifier);
        Keys({Qt::Key_D, Qt::Key_3});
        QVERIFY(Find<QAction>(fBridges, "mOptionsDecimals3")->isChecked());

        DialogAnswerer about;
        QTest::keyClick(box, Qt::Key_H, Qt::AltModifier);
        Keys({Qt::Key_A});
        QCOMPARE(about.seen.title, QStringLiteral("About \"Quorvane\""));
    }

    void shouldOpenABridgeWindowByItsLetters()
    {
        QDialog *maxwell = BridgeWindow("fMaxwell");
        ActivationSpy spy(maxwell);
        bool shown = false;
        QTimer drive;
        drive.setSingleShot(true);
        QObject::connect(&drive, &QTimer::timeout, &drive, [&] {
            shown = spy.waitUntilOnTop();
            if (QWidget *window = QApplication::activeModalWidget())
                window->close();
        });
        QTest::keyClick(Find(fBridges, "edR1"), Qt::Key_B, Qt::AltModifier);
        drive.start(0);
        Keys({Qt::Key_M});
        QVERIFY(shown);
        QVERIFY(!maxwell->isVisible());
    }

    // At rest the bar looks as it would without its letters; while Alt is
    // held, and while the bar is used from the keyboard, the letters are
    // underlined.
    void shouldUnderlineTheLettersOnlyWhileAltIsHeldOrTheBarIsInUse()
    {
        const QImage plain = WithoutLetters([] { return MenuBar()->grab().toImage(); });
        auto bar = [] { return MenuBar()->grab().toImage(); };
        QCOMPARE(bar(), plain);

        QWidget *box = Find(fBridges, "edR1");
        QTest::keyPress(box, Qt::Key_Alt);
        QVERIFY(bar() != plain);
        // A key that is no menu's letter, then Alt released (the click
        // releases the Alt it holds): at rest again.
        QTest::keyClick(box, Qt::Key_X, Qt::AltModifier);
        QVERIFY(IsBackIn(box));
        QCOMPARE(bar(), plain);

        // Alt alone enters the bar, which keeps its letters until it is left.
        QTest::keyPress(box, Qt::Key_Alt);
        QTest::keyRelease(box, Qt::Key_Alt);
        QVERIFY(MenuBar()->hasFocus());
        QVERIFY(bar() != WithoutLetters(bar));
        TapAlt();
        QVERIFY(IsBackIn(box));
        QCOMPARE(bar(), plain);

        Keys({Qt::Key_F10});
        QVERIFY(MenuBar()->hasFocus());
        QVERIFY(bar() != WithoutLetters(bar));
        Keys({Qt::Key_Escape});
        QVERIFY(IsBackIn(box));
        QCOMPARE(bar(), plain);
    }

    // A menu opened with the mouse shows no letters, one opened from the
    // keyboard shows them.
    void shouldUnderlineTheLettersInMenusOpenedFromTheKeyboard()
    {
        auto *menu = Find<QMenu>(fBridges, "mBridge");
        auto picture = [menu] { return menu->grab().toImage(); };
        QTest::mouseClick(MenuBar(), Qt::LeftButton, {},
                          MenuBar()->actionGeometry(menu->menuAction()).center());
        QCOMPARE(QApplication::activePopupWidget(), menu);
        const QImage byMouse = picture();
        QCOMPARE(byMouse, WithoutLetters(picture));
        menu->close();
        QVERIFY(!MenuBar()->hasFocus());

        QTest::keyClick(Find(fBridges, "edR1"), Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QVERIFY(picture() != WithoutLetters(picture));
        Keys({Qt::Key_F10});
        QVERIFY(IsBackIn(Find(fBridges, "edR1")));
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
