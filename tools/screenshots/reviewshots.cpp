// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// reviewshots FOLDER
//
// Everything a reader of a translation sees, in the desktop's language, as
// pictures in FOLDER: every window with example values calculated, every
// menu and submenu open, the About box, the "Input error" dialog and the
// unexpected-error dialog. For a native speaker's review of the texts
// (scripts/review-screenshots.sh).

#include "app/application.h"
#include "bridges/bridges.h"
#include "bridges/bridgetable.h"
#include "bridges/bridgewindow.h"
#include "shotname.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

QDir folder;

void Save(QWidget *widget, const QString &name)
{
    QTest::qWait(200);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (!widget->grab().save(path))
        std::fprintf(stderr, "reviewshots: cannot write %s\n", qPrintable(path));
}

void Type(QWidget *window, const char *box, const QString &text)
{
    window->findChild<QLineEdit *>(box)->setText(text);
}

void Calculate(QWidget *window)
{
    QTest::mouseClick(window->findChild<QPushButton *>("btCalc"), Qt::LeftButton);
}

// The dialog the next step opens, saved and closed as soon as it shows.
void SaveNextDialog(const QString &name)
{
    QTimer::singleShot(0, [name] {
        QWidget *dialog = nullptr;
        if (QTest::qWaitFor([&dialog] { return (dialog = QApplication::activeModalWidget()); })) {
            Save(dialog, name);
            dialog->close();
        }
    });
}

// Each menu of the bar opened, and each of its submenus, the way a user
// opens them with the mouse.
void SaveMenus(QMenuBar *bar)
{
    int number = 0;
    for (QAction *title : bar->actions()) {
        QMenu *menu = title->menu();
        ++number;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        if (!QTest::qWaitForWindowExposed(menu))
            continue;
        Save(menu, QStringLiteral("menu-%1").arg(number));
        int sub = 0;
        for (QAction *item : menu->actions()) {
            if (!item->menu())
                continue;
            ++sub;
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Right);
            if (QTest::qWaitForWindowExposed(item->menu()))
                Save(item->menu(), QStringLiteral("menu-%1-%2").arg(number).arg(sub));
            QTest::keyClick(item->menu(), Qt::Key_Left);
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
        QTest::qWait(100);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 || !QDir().mkpath(arguments.at(1))) {
        std::fprintf(stderr, "usage: reviewshots FOLDER\n");
        return 2;
    }
    folder.setPath(arguments.at(1));
    PrepareApplication();
    TfBridges mainWindow;
    mainWindow.show();
    if (!QTest::qWaitForWindowActive(&mainWindow))
        return 1;

    Type(&mainWindow, "edR1", QStringLiteral("2"));
    Type(&mainWindow, "edR2", QStringLiteral("3"));
    Type(&mainWindow, "edR3", QStringLiteral("4"));
    Calculate(&mainWindow);
    Save(&mainWindow, QStringLiteral("window-main"));
    SaveMenus(mainWindow.findChild<QMenuBar *>());

    SaveNextDialog(QStringLiteral("dialog-about"));
    mainWindow.findChild<QAction *>("mHelpAbout")->trigger();
    Type(&mainWindow, "edR1", QString());
    SaveNextDialog(QStringLiteral("dialog-input-error"));
    Calculate(&mainWindow);
    Type(&mainWindow, "edR1", QStringLiteral("abc"));
    SaveNextDialog(QStringLiteral("dialog-unexpected-error"));
    Calculate(&mainWindow);

    for (const Bridge &bridge : Bridges()) {
        QDialog *window = mainWindow.Window(bridge);
        if (!window)
            continue; // the main window's own bridge
        const QString name = QStringLiteral("window-") + ShotName(bridge);
        QTimer::singleShot(0, window, [window, name] {
            if (QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
                for (QLineEdit *box : window->findChildren<QLineEdit *>())
                    if (!box->isReadOnly())
                        box->setText(box->objectName() == "edF" ? "50" : "1");
                Calculate(window);
                Save(window, name);
            }
            window->close();
        });
        mainWindow.MenuItem(bridge)->trigger();
    }
    return 0;
}
