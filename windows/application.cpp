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
#include <QStyle>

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

void PrepareApplication()
{
    QApplication::setWindowIcon(qApp->style()->standardIcon(QStyle::SP_ComputerIcon));
    ChooseTypeface();
    ReadRegionalSettings();
}

void CreateWindows()
{
    Q_INIT_RESOURCE(quorvane);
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

int RunApplication(int &argc, char **argv)
{
    // Geometry follows the screen's density exactly, with no rounding of
    // the scale factor to whole steps.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication application(argc, argv);
    PrepareApplication();

    CreateWindows();
    fBridges->show();
    const int exitCode = QApplication::exec();
    DestroyWindows();
    return exitCode;
}
