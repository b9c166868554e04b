// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// drawcircuits OUTPUT_DIR: draws the five bridge schematics as the JPEGs the windows embed.
#include "schematic.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Needs fonts but no screen: run without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: drawcircuits OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(args.at(1));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "drawcircuits: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    // A substituted family would still draw, but not the pictures that are committed.
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")))
        std::fprintf(stderr,
                     "drawcircuits: warning: font DejaVu Sans not found, lettering will differ\n");

    for (const circuits::Picture &picture : circuits::allPictures()) {
        const QString path = out.filePath(picture.file);
        QImageWriter writer(path, "jpeg");
        writer.setQuality(95);
        if (!writer.write(circuits::draw(picture))) {
            std::fprintf(stderr, "drawcircuits: %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
