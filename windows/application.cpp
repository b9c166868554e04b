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
#include <QIconEngine>

#include <algorithm>
#include <iterator>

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

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The program's icon, one picture file a size. QIcon::addFile decodes each
// file as it is added; this engine names the sizes and reads the files only
// once a picture is first asked for, which on some window systems is never.
class ProgramIconEngine : public QIconEngine {
public:
    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : IconSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Square pictures, scaled down to fit and never up.
        const int side = std::min({size.width(), size.height(), std::end(IconSizes)[-1]});
        return {side, side};
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Loaded().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &Loaded()
    {
        if (icon.isNull()) {
            for (const int size : IconSizes)
                icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
        }
        return icon;
    }

    QIcon icon;
};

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
    return QIcon(new ProgramIconEngine);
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
