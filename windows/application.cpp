// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "bridges.h"
#include "hay.h"
#include "maxwell.h"
#include "regionalsettings.h"
#include "schering.h"
#include "wien.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>

// Outside the anonymous namespace: the macro declares the resource function.
// Registering again is harmless; the tests create the windows many times.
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

template <typename Window> void Destroy(Window *&window)
{
    delete window;
    window = nullptr;
}

} // namespace

void SetApplicationIdentity()
{
    QCoreApplication::setApplicationName(QStringLiteral("quorvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quorvane.org"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvane.Quorvane"));
}

QIcon ProgramIcon()
{
    // Each size is a file of its own, so that nothing is decoded before a
    // window system asks for that size, and no icon theme is looked up.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

void PrepareApplication()
{
    RegisterResources();
    QApplication::setWindowIcon(ProgramIcon());
    ChooseTypeface();
    ReadRegionalSettings();
}

void CreateWindows()
{
    RegisterResources();
    fBridges = new TfBridges;
    fMaxwell = new TfMaxwell;
    fHay = new TfHay;
    fSchering = new TfSchering;
    fWien = new TfWien;
}

void DestroyWindows()
{
    Destroy(fWien);
    Destroy(fSchering);
    Destroy(fHay);
    Destroy(fMaxwell);
    Destroy(fBridges);
}
