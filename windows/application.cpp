// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "bridges.h"
#include "hay.h"
#include "keyboardaccess.h"
#include "maxwell.h"
#include "regionalsettings.h"
#include "schering.h"
#include "wien.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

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

// An icon known to hold a picture, built only when it is first drawn or
// measured.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> build) : build(std::move(build)) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }
    bool isNull() override { return false; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Built().availableSizes(mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return pixmap(size, mode, state).size();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // Sizes at this level are device pixels.
        return Built().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Built().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &Built()
    {
        if (!icon)
            icon = build();
        return *icon;
    }

    std::function<QIcon()> build;
    std::optional<QIcon> icon;
};

// The program's icon, one picture file a size. QIcon::addFile decodes each
// file as it is added; this icon names its sizes and reads the files only
// once a picture is first asked for, which on some window systems is never
// (X11 asks for all of them when a window is first shown).
class ProgramIconEngine : public DeferredIconEngine {
public:
    ProgramIconEngine()
        : DeferredIconEngine([] {
              QIcon icon;
              for (const int size : IconSizes) {
                  // Named as PNG, so that Qt does not load every image format
                  // plugin to ask which of them reads the file.
                  QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
                  reader.setAutoDetectImageFormat(false);
                  icon.addPixmap(QPixmap::fromImage(reader.read()));
              }
              return icon;
          })
    {
    }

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
};

// The application's style with the icons of toolbars' and menu bars'
// overflow buttons built when first drawn. Every menu bar asks for that icon
// when it is created; the style reads it from a PNG file, and reading a PNG
// file makes Qt load every image format plugin (the SVG one with the SVG
// library) to ask whether it reads PNG. The button is shown only when the
// menus do not fit. The style always has a picture for it.
class DeferredIconStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
            standardIcon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(standardIcon, option, widget);
        std::optional<QStyleOption> kept;
        if (option)
            kept = *option;
        return QIcon(new DeferredIconEngine([style = QPointer<QStyle>(baseStyle()), standardIcon,
                                             kept, widget = QPointer<const QWidget>(widget)] {
            return style ? style->standardIcon(standardIcon, kept ? &*kept : nullptr, widget)
                         : QIcon();
        }));
    }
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
    // Once a process: the style is wrapped only the first time (the tests
    // prepare the application more than once).
    static const bool styled = [] {
        QApplication::setStyle(
            WithKeyboardMenuBar(new DeferredIconStyle(QApplication::style()->name())));
        return true;
    }();
    Q_UNUSED(styled);
    EnableKeyboardAccess();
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
