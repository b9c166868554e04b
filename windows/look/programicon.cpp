// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programicon.h"

#include "deferredicon.h"

#include <QImageReader>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes the icon offers. The X11 window system is handed every offered
// size, converted, when a window is first shown; 256 pixels would cost more
// than all the others together, and a desktop takes its large icons from
// the installed theme, named by the desktop entry. The largest file still
// draws every request above 128 pixels.
constexpr int OfferedSizes[] = {16, 24, 32, 48, 64, 128};

// The pictures of `sizes` as one icon, decoded now.
QIcon IconOfFiles(std::span<const int> sizes)
{
    QIcon icon;
    for (const int size : sizes) {
        // Named as PNG, so that Qt does not load every image format plugin to
        // ask which of them reads the file.
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// The program's icon, one picture file a size. QIcon::addFile decodes each
// file as it is added; this icon names its sizes and reads the files only
// once a picture is first asked for, which on some window systems is never
// (X11 asks for every offered size when a window is first shown), and the
// largest file only once a picture larger than the offered ones is.
class ProgramIconEngine : public DeferredIconEngine {
public:
    ProgramIconEngine() : DeferredIconEngine([] { return IconOfFiles(IconSizes); }) {}

    QIconEngine *clone() const override { return new ProgramIconEngine; }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : OfferedSizes)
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
        // Up to the largest offered size, the largest file is never the
        // best match.
        if (std::max(size.width(), size.height()) > std::end(OfferedSizes)[-1])
            return DeferredIconEngine::pixmap(size, mode, state);
        if (!offered)
            offered = IconOfFiles(OfferedSizes);
        return offered->pixmap(size, 1.0, mode, state);
    }

private:
    std::optional<QIcon> offered;
};

} // namespace

QIcon ProgramIcon()
{
    return QIcon(new ProgramIconEngine);
}
