// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility/interfaces.h"
#include "languages.h"
#include "look/applicationstyle.h"
#include "look/keyboardaccess.h"
#include "look/layoutscaling.h"
#include "look/programicon.h"
#include "regionalsettings.h"

#include <QApplication>
#include <QStyle>

// Outside the anonymous namespace: the macro declares the resource function.
// Registering again is harmless; the tests prepare the application many times.
static void RegisterResources()
{
    Q_INIT_RESOURCE(quorvane);
}

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvane.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
}

void PrepareApplication()
{
    RegisterResources();
    InstallAccessibleInterfaces();
    // Before the first window: its layout takes its texts from the catalogue.
    InstallTranslations();
    // Once a process: the style is wrapped only the first time (the tests
    // prepare the application more than once).
    static const bool styled = [] {
        QApplication::setStyle(ApplicationStyle(QApplication::style()->name()));
        return true;
    }();
    Q_UNUSED(styled);
    EnableKeyboardAccess();
    QApplication::setWindowIcon(ProgramIcon());
    ChooseLayoutTypeface();
    ReadRegionalSettings();
    FollowRegionalSettings();
}
