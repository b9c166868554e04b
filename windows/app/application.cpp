// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessibility/interfaces.h"
#include "languages.h"
#include "look/applicationstyle.h"
#include "look/keyboardaccess.h"
#include "look/programicon.h"
#include "regionalsettings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>

// Outside the anonymous namespace: the macro declares the resource function.
// Registering again is harmless; the tests prepare the application many times.
static void RegisterResources()
{
    Q_INIT_RESOURCE(quorvane);
}

namespace {

// The layouts were drawn for a typeface of Segoe UI's widths; a wider
// default (DejaVu Sans on many Linux desktops) pushes the captions into the
// edit boxes, so a typeface of matching widths is preferred where installed.
void ChooseTypeface()
{
    const QStringList families = QFontDatabase::families();
    for (const char *family : {"Segoe UI", "Liberation Sans", "Arimo", "Arial"}) {
        if (families.contains(QLatin1String(family))) {
            QFont font = QApplication::font();
            font.setFamily(QLatin1String(family));
            QApplication::setFont(font);
            return;
        }
    }
}

} // namespace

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
    ChooseTypeface();
    ReadRegionalSettings();
    FollowRegionalSettings();
}
