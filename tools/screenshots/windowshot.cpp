// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// windowshot WINDOW [PICTURE.png [SCREEN.png]]
//
// Starts the program as usual, opens WINDOW (the object name of a window of
// the table of bridges) the way a user does, types example values and
// presses "Calculate", then prints where the window's frame and client area
// stand on the screen, in device pixels, saves the client area as PICTURE
// and the whole screen, window frames included, as SCREEN.
//
// windowshot --list
//
// Prints the windows of the table, one a line: the object name and the name
// of its screenshots ("main" for the main window, else the bridge's).

#include "app/application.h"
#include "bridges/bridges.h"
#include "bridges/bridgetable.h"
#include "bridges/bridgewindow.h"
#include "shotname.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>

namespace {

// The Wheatstone example of the README; the AC bridges get 50 Hz and ones.
void TypeExample(QWidget *window)
{
    const QList<QPair<const char *, const char *>> wheatstone = {
        {"edR1", "2"}, {"edR2", "3"}, {"edR3", "4"}};
    if (window == fBridges) {
        for (const auto &[box, value] : wheatstone)
            window->findChild<QLineEdit *>(box)->setText(value);
    } else {
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            if (!box->isReadOnly())
                box->setText(box->objectName() == "edF" ? "50" : "1");
    }
    QTest::mouseClick(window->findChild<QPushButton *>("btCalc"), Qt::LeftButton);
}

QString Rect(const QRect &r, qreal ratio)
{
    return QString("%1,%2 %3x%4")
        .arg(qRound(r.x() * ratio))
        .arg(qRound(r.y() * ratio))
        .arg(qRound(r.width() * ratio))
        .arg(qRound(r.height() * ratio));
}

void Report(QWidget *window, const QStringList &pictures)
{
    // The window system may still be settling the frame.
    QTest::qWait(500);
    const qreal ratio = window->devicePixelRatioF();
    const QScreen *screen = window->screen();
    std::printf(
        "%s: frame %s, client %s, screen %s, available %s, %g dpi\n",
        qPrintable(window->objectName()), qPrintable(Rect(window->frameGeometry(), ratio)),
        qPrintable(Rect(window->geometry(), ratio)), qPrintable(Rect(screen->geometry(), ratio)),
        qPrintable(Rect(screen->availableGeometry(), ratio)), screen->logicalDotsPerInch() * ratio);
    const QString picture = pictures.value(0);
    if (!picture.isEmpty() && !window->grab().save(picture))
        std::fprintf(stderr, "windowshot: cannot write %s\n", qPrintable(picture));
    const QString whole = pictures.value(1);
    if (!whole.isEmpty() && !window->screen()->grabWindow(0).save(whole))
        std::fprintf(stderr, "windowshot: cannot write %s\n", qPrintable(whole));
}

const Bridge *BridgeOfWindow(const QString &name)
{
    for (const Bridge &bridge : Bridges())
        if (name == QLatin1String(bridge.window))
            return &bridge;
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const Bridge &bridge : Bridges())
            std::printf("%s %s\n", bridge.window, qPrintable(ShotName(bridge)));
        return 0;
    }
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: windowshot WINDOW [PICTURE.png [SCREEN.png]]\n"
                             "       windowshot --list\n");
        return 2;
    }
    const Bridge *bridge = BridgeOfWindow(arguments.at(1));
    if (!bridge) {
        std::fprintf(stderr, "windowshot: no window %s\n", qPrintable(arguments.at(1)));
        return 2;
    }
    PrepareApplication();
    TfBridges mainWindow;
    QWidget *window =
        bridge->makeWindow ? static_cast<QWidget *>(mainWindow.Window(*bridge)) : &mainWindow;
    const QStringList pictures = arguments.mid(2);
    fBridges->show();
    if (!QTest::qWaitForWindowActive(fBridges))
        return 1;
    if (window == fBridges) {
        TypeExample(window);
        Report(window, pictures);
    } else {
        auto *dialog = static_cast<QDialog *>(window);
        QTimer::singleShot(0, dialog, [dialog, &pictures] {
            // The application's active window, not QWindow::isActive(): a
            // window transient for the active one counts as active at once,
            // before its own activation has run.
            if (QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; })) {
                TypeExample(dialog);
                Report(dialog, pictures);
            }
            dialog->close();
        });
        mainWindow.MenuItem(*bridge)->trigger();
    }
    return 0;
}
