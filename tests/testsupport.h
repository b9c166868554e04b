// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for driving the real windows: answering modal message boxes from a
// timer, failing a test at once when a box opens that it did not expect, typing and pasting into
// boxes by object name, choosing menu items, and running actions while a bridge window is shown.

#include "app/application.h"
#include "app/regionalsettings.h"
#include "bridges/bridges.h"
#include "bridges/bridgetable.h"
#include "bridges/bridgewindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <memory>

// How many answerers are waiting for a message box.  While none is, a box
// that opens is one that no test expected.
inline int &WaitingAnswerers()
{
    static int waiting = 0;
    return waiting;
}

// Counts its owner as waiting for a message box from its construction until
// done() or its destruction.
class WaitingForDialog {
public:
    WaitingForDialog() { ++WaitingAnswerers(); }
    ~WaitingForDialog() { done(); }
    WaitingForDialog(const WaitingForDialog &) = delete;
    WaitingForDialog &operator=(const WaitingForDialog &) = delete;

    void done()
    {
        if (waiting) {
            waiting = false;
            --WaitingAnswerers();
        }
    }

private:
    bool waiting = true;
};

// What a message box showed before it was answered.
struct SeenDialog {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QStringList buttonTexts;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget *focusWhenShown = nullptr;
    QRect frame;
    QRect screenArea;
    // The window the window system keeps it above.
    QWindow *transientParent = nullptr;
};

// Answers the next modal message box with `answer`, as the user would by
// clicking the button, or with `key` sent to the box, as from the keyboard;
// and records what it showed.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer(answer)
    {
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, &DialogAnswerer::poll);
        timer.start();
    }
    explicit DialogAnswerer(Qt::Key key) : DialogAnswerer() { this->key = key; }

    SeenDialog seen;

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer.stop();
        waiting.done();
        seen.shown = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton *button : box->buttons()) {
            seen.buttons.append(box->standardButton(button));
            seen.buttonTexts.append(button->text());
        }
        if (QPushButton *button = box->defaultButton())
            seen.defaultButton = box->standardButton(button);
        seen.focusWhenShown = box->parentWidget() ? box->parentWidget()->focusWidget() : nullptr;
        seen.frame = box->frameGeometry();
        seen.transientParent =
            box->windowHandle() ? box->windowHandle()->transientParent() : nullptr;
        seen.screenArea = box->screen()->availableGeometry();
        if (key == Qt::Key_unknown)
            box->button(answer)->click();
        else // to the box itself: the window system may not have given it the focus yet
            QTest::keyClick(box, key);
    }

    QMessageBox::StandardButton answer;
    Qt::Key key = Qt::Key_unknown;
    QTimer timer;
    WaitingForDialog waiting;
};

// The answerer of last resort: a message box that opens while no answerer
// waits for one fails the running test at once, naming the box's text, and
// is closed with OK (never Abort), so that the test goes on to its end
// instead of waiting for the test timeout.
class UnexpectedDialogGuard : public QObject {
public:
    explicit UnexpectedDialogGuard(QObject *parent) : QObject(parent)
    {
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &UnexpectedDialogGuard::poll);
        timer.start();
    }

private:
    void poll()
    {
        if (WaitingAnswerers() > 0)
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        const QString shown = box->windowTitle() + ": " + box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
        QTest::qFail(qPrintable("a dialog nobody expected opened: " + shown), __FILE__, __LINE__);
    }

    QTimer timer;
};

// Installs the guard once for the whole test program.
inline void GuardAgainstUnexpectedDialogs()
{
    static QPointer<UnexpectedDialogGuard> guard;
    if (!guard)
        guard = new UnexpectedDialogGuard(qApp);
}

template <typename T = QWidget> T *Find(QWidget *window, const char *name)
{
    T *child = window->findChild<T *>(QLatin1String(name));
    if (!child)
        qFatal("no control named %s", name);
    return child;
}

inline void Type(QWidget *window, const char *box, const QString &text)
{
    auto *edit = Find<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(edit, c.toLatin1());
        else // keys the test keyboard does not know, as an input method sends them
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces a box's text with `text` pasted from the clipboard with Ctrl+V, as
// a user would bring in a text of any length or with any character.
inline void Paste(QWidget *window, const char *box, const QString &text)
{
    auto *edit = Find<QLineEdit>(window, box);
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

inline QString Text(QWidget *window, const char *box)
{
    return Find<QLineEdit>(window, box)->text();
}

inline void Choose(QWidget *window, const char *item)
{
    Find<QAction>(window, item)->trigger();
}

inline void Click(QWidget *window, const char *button)
{
    QTest::mouseClick(Find<QAbstractButton>(window, button), Qt::LeftButton);
}

// The bridge of a window of the table, by the window's object name.
inline const Bridge &BridgeOf(const QString &window)
{
    for (const Bridge &bridge : Bridges())
        if (window == QLatin1String(bridge.window))
            return bridge;
    qFatal("no window named %s", qPrintable(window));
}

// The object names of the windows of the table, in its order: the main
// window's first.
inline QStringList WindowNames()
{
    QStringList names;
    for (const Bridge &bridge : Bridges())
        names << bridge.window;
    return names;
}

// The bridge windows' names, in the order of the "Bridge" menu.
inline QStringList BridgeWindowNames()
{
    QStringList names;
    for (const Bridge &bridge : Bridges())
        if (bridge.makeWindow)
            names << bridge.window;
    return names;
}

// A "window" column with a row for each of `windows`: by default each
// window of the table.
inline void AddRowPerWindow(const QStringList &windows = WindowNames())
{
    QTest::addColumn<QString>("window");
    for (const QString &name : windows)
        QTest::newRow(qPrintable(name)) << name;
}

// A "window" column with a row for each bridge window.
inline void AddRowPerBridgeWindow()
{
    AddRowPerWindow(BridgeWindowNames());
}

// The main window of the test, made as at start-up; the bridge windows come
// with it the first time one is asked for.
inline std::unique_ptr<TfBridges> &MainWindow()
{
    static std::unique_ptr<TfBridges> window;
    return window;
}

// Made as at start-up, with no message box left open that the test does
// not answer.
inline void CreateWindows()
{
    GuardAgainstUnexpectedDialogs();
    MainWindow() = std::make_unique<TfBridges>();
}

inline void DestroyWindows()
{
    MainWindow().reset();
}

// A bridge window by its object name, made the first time it is asked for.
inline AcBridgeWindow *BridgeWindow(const QString &name)
{
    AcBridgeWindow *window = fBridges->Window(BridgeOf(name));
    if (!window)
        qFatal("%s is not a bridge window", qPrintable(name));
    return window;
}

// One of the windows by its object name, a bridge window made the first
// time it is asked for.
inline QWidget *NamedWindow(const QString &name)
{
    if (name == fBridges->objectName())
        return fBridges;
    return BridgeWindow(name);
}

// Hides every window of the table; a bridge window not made yet is made first.
inline void HideWindows()
{
    for (const QString &name : WindowNames())
        NamedWindow(name)->hide();
}

// A value box of a window as its panel has it.
struct TestBox {
    QString name;
    calc::Quantity quantity;
    bool input;
};

// A window's value boxes in InputEdits order: the inputs, then the results.
// Read from the windows, which are made for it where none exist (in a
// _data function).
inline const std::vector<TestBox> &BoxesOf(const QString &window)
{
    static QMap<QString, std::vector<TestBox>> read;
    if (!read.contains(window)) {
        std::unique_ptr<TfBridges> made;
        if (!fBridges)
            made = std::make_unique<TfBridges>();
        const Bridge &bridge = BridgeOf(window);
        const BridgePanel &panel =
            bridge.makeWindow ? fBridges->Window(bridge)->Panel() : fBridges->Panel();
        std::vector<TestBox> boxes;
        for (const ValueBox &box : panel.Boxes())
            boxes.push_back({box.edit->objectName(), box.quantity, box.known != nullptr});
        read.insert(window, boxes);
    }
    return read[window];
}

// A window's value boxes by name, in InputEdits order.
inline QStringList ValueBoxesOf(const QString &window)
{
    QStringList names;
    for (const TestBox &box : BoxesOf(window))
        names << box.name;
    return names;
}

// N: the number of a window's inputs, which come first.
inline int InputCountOf(const QString &window)
{
    const std::vector<TestBox> &boxes = BoxesOf(window);
    return int(std::count_if(boxes.begin(), boxes.end(), [](const TestBox &b) { return b.input; }));
}

// A window's item in the "Bridge" menu.
inline QString MenuItem(const QString &window)
{
    return fBridges->MenuItem(BridgeOf(window))->objectName();
}

// Each window's client area and menu bar as its layout draws them, in
// layout pixels (menu bar 0: none).
struct DrawnFrame {
    const char *window;
    QSize client;
    int menuBar;
};

inline const DrawnFrame DrawnFrames[] = {
    {"fBridges", {899, 716}, 25},  {"fMaxwell", {1177, 715}, 0}, {"fHay", {1173, 715}, 0},
    {"fSchering", {1173, 715}, 0}, {"fWien", {1173, 715}, 0},
};

// The rows of a _data table whose first column is the window, for the
// windows of the table or those given: once the rows are added, each of
// those windows that got none fails the test, as a window the test does not
// check.
class RowsPerWindow {
public:
    explicit RowsPerWindow(QStringList windows = WindowNames()) : windows(std::move(windows)) {}
    RowsPerWindow(const RowsPerWindow &) = delete;
    RowsPerWindow &operator=(const RowsPerWindow &) = delete;
    ~RowsPerWindow()
    {
        for (const QString &window : windows)
            if (!covered.contains(window))
                QTest::qFail(qPrintable(window + " has no rows in this test's table"), __FILE__,
                             __LINE__);
    }

    QTestData &newRow(const char *name, const QString &window)
    {
        covered << window;
        return QTest::newRow(name) << window;
    }

private:
    QStringList windows;
    QStringList covered;
};

// Notes that a window has been activated; the window's activation handler
// has run by the time the event has been delivered.
class ActivationSpy : public QObject {
public:
    explicit ActivationSpy(QWidget *window) : window(window) { window->installEventFilter(this); }

    // Waits until the window's activation is over and it is the modal
    // window on top; false if that does not come.
    bool waitUntilOnTop() const
    {
        return QTest::qWaitFor(
            [this] { return activated && QApplication::activeModalWidget() == window; });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            activated = true;
        return false;
    }

private:
    QWidget *window;
    bool activated = false;
};

// Opens a bridge window from the menu, runs `actions` once its activation is
// over and it is on top again, and closes it with "Close"; returns once the
// modal showing has ended.
inline void WhileShown(const QString &name, const std::function<void(QDialog *)> &actions)
{
    QDialog *window = BridgeWindow(name);
    ActivationSpy spy(window);
    QTimer::singleShot(0, window, [window, &spy, actions] {
        if (spy.waitUntilOnTop())
            actions(window);
        else
            QTest::qFail("window not activated", __FILE__, __LINE__);
        if (window->isVisible())
            Click(window, "btClose");
    });
    Choose(fBridges, qPrintable(MenuItem(name)));
    QVERIFY(!window->isVisible());
}

// Runs `actions` in one of the windows as the user finds it: the main
// window as it is, a bridge window opened from the menu, so that its
// activation has taken over the units.
inline void InWindow(const QString &name, const std::function<void(QWidget *)> &actions)
{
    if (name == fBridges->objectName())
        actions(fBridges);
    else
        WhileShown(name, actions);
}

// The main window's default settings handed to the bridge windows, as its
// menu hands them over, for tests that show the windows without the menu.
inline void HandOverDefaults()
{
    for (const QString &name : BridgeWindowNames())
        BridgeWindow(name)->HandOver({{1000, 1e-6, 0.001}, 3, true});
}

// The fixture of every window test: English separators, the windows
// created as at start-up and the main window shown and active.
inline bool StartWindows()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ReadRegionalSettings();
    CreateWindows();
    fBridges->show();
    // Under Wine on a busy machine the first window can take longer than
    // Qt's default five seconds to become active.
    return QTest::qWaitForWindowActive(fBridges, 30000);
}
