// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// drawcircuits pictures OUTPUT_DIR: draws the bridge schematics as the JPEGs the windows embed,
// and into OUTPUT_DIR/<language> those whose instrument is named otherwise in one of the program's
// languages. drawcircuits icon THEME_DIR: draws the application icon into an icon theme's
// folders. drawcircuits windows-icon FILE: writes the same icon as a Windows icon file.
// drawcircuits list: prints which pictures there are, and in which languages.
#include "icon.h"
#include "schematic.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

const QString kIconName = QStringLiteral("org.quorvane.Quorvane");

bool makeFolder(const QDir &dir)
{
    if (QDir().mkpath(dir.path()))
        return true;
    std::fprintf(stderr, "drawcircuits: cannot create %s\n", qPrintable(dir.path()));
    return false;
}

bool write(const QImage &image, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "drawcircuits: %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The instruments' names and the voltage's symbol in the program's languages: "U" where the
// language's standards write the voltage so (DIN 1304, GOST, GB).
struct TranslatedLettering {
    const char *language;
    circuits::Lettering lettering;
};

const TranslatedLettering kTranslatedLetterings[] = {
    {"de", {QStringLiteral("Galvanometer"), QStringLiteral("Nullindikator"), QStringLiteral("U")}},
    {"es", {QStringLiteral("Galvanómetro"), QStringLiteral("Detector"), QStringLiteral("V")}},
    {"fr", {QStringLiteral("Galvanomètre"), QStringLiteral("Détecteur"), QStringLiteral("V")}},
    {"it", {QStringLiteral("Galvanometro"), QStringLiteral("Rivelatore"), QStringLiteral("V")}},
    {"pt_BR", {QStringLiteral("Galvanômetro"), QStringLiteral("Detector"), QStringLiteral("V")}},
    {"ru", {QStringLiteral("Гальванометр"), QStringLiteral("Нуль-индикатор"), QStringLiteral("U")}},
    {"zh_CN", {QStringLiteral("检流计"), QStringLiteral("指零仪"), QStringLiteral("U")}},
};

// Whether a language draws a picture of its own: where it letters the picture otherwise (its
// instrument, the voltage); elsewhere the English picture serves.
bool drawnInOwnLanguage(const circuits::Picture &picture, const circuits::Lettering &lettering)
{
    static const circuits::Lettering english;
    return lettering.instrument(picture.frame) != english.instrument(picture.frame) ||
           lettering.voltage != english.voltage;
}

bool drawPicture(const circuits::Picture &picture, const QDir &out,
                 const circuits::Lettering &lettering)
{
    for (int scale : {1, circuits::kLargeScale})
        if (!write(circuits::draw(picture, scale, lettering),
                   out.filePath(circuits::scaledFile(picture.file, scale)), "jpeg", 95))
            return false;
    return true;
}

int drawPictures(const QDir &out)
{
    if (!makeFolder(out))
        return 1;
    // A substituted family would still draw, but not the pictures that are committed.
    for (const char *family : {"DejaVu Sans", "Noto Sans CJK SC"})
        if (!QFontDatabase::families().contains(QLatin1String(family)))
            std::fprintf(stderr,
                         "drawcircuits: warning: font %s not found, lettering will differ\n",
                         family);

    const circuits::Lettering english;
    for (const circuits::Picture &picture : circuits::allPictures()) {
        if (!drawPicture(picture, out, english))
            return 1;
        for (const auto &[language, lettering] : kTranslatedLetterings) {
            if (!drawnInOwnLanguage(picture, lettering))
                continue;
            const QDir folder(out.filePath(QLatin1String(language)));
            if (!makeFolder(folder) || !drawPicture(picture, folder, lettering))
                return 1;
        }
    }
    return 0;
}

// The pictures the program shows, one a line: the file and the languages
// with a drawing of their own ("<file> de fr"); first the languages
// lettered at all ("languages de es fr").
int listPictures()
{
    std::printf("languages");
    for (const auto &[language, lettering] : kTranslatedLetterings)
        std::printf(" %s", language);
    std::printf("\n");
    for (const circuits::Picture &picture : circuits::allPictures()) {
        std::printf("%s", qPrintable(picture.file));
        for (const auto &[language, lettering] : kTranslatedLetterings)
            if (drawnInOwnLanguage(picture, lettering))
                std::printf(" %s", language);
        std::printf("\n");
    }
    return 0;
}

int drawIcons(const QDir &theme)
{
    for (int size : circuits::kIconSizes) {
        const QDir folder(theme.filePath(QStringLiteral("%1x%1/apps").arg(size)));
        // PNG quality is the zlib effort; the highest gives the smallest files.
        if (!makeFolder(folder) ||
            !write(circuits::drawIcon(size), folder.filePath(kIconName + ".png"), "png", 0))
            return 1;
    }
    const QDir scalable(theme.filePath(QStringLiteral("scalable/apps")));
    const QString svg = scalable.filePath(kIconName + ".svg");
    if (!makeFolder(scalable) || !circuits::writeIconSvg(svg)) {
        std::fprintf(stderr, "drawcircuits: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    std::printf("%s\n", qPrintable(svg));
    return 0;
}

// A Windows icon file of every raster size, each entry a PNG as Windows has read
// them since Vista; the images are the theme's own.
int drawWindowsIcon(const QString &path)
{
    QList<QByteArray> images;
    for (int size : circuits::kIconSizes) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        writer.setQuality(0);
        if (!writer.write(circuits::drawIcon(size))) {
            std::fprintf(stderr, "drawcircuits: %s\n", qPrintable(writer.errorString()));
            return 1;
        }
        images.append(buffer.data());
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "drawcircuits: cannot write %s\n", qPrintable(path));
        return 1;
    }
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const auto count = static_cast<quint16>(images.size());
    out << quint16(0) << quint16(1) << count; // reserved, icon, number of images
    quint32 offset = 6 + 16 * count;
    for (qsizetype i = 0; i < images.size(); ++i) {
        // A side of 256 is written as 0.
        const auto side = static_cast<quint8>(circuits::kIconSizes[i] % 256);
        const auto bytes = static_cast<quint32>(images[i].size());
        out << side << side << quint8(0) << quint8(0) << quint16(1) << quint16(32) << bytes
            << offset;
        offset += bytes;
    }
    for (const QByteArray &image : std::as_const(images))
        out.writeRawData(image.constData(), static_cast<int>(image.size()));
    if (out.status() != QDataStream::Ok || !file.flush()) {
        std::fprintf(stderr, "drawcircuits: cannot write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(path));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Needs fonts but no screen: run without a display unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("pictures"))
        return drawPictures(QDir(args.at(2)));
    if (args.size() == 3 && args.at(1) == QLatin1String("icon"))
        return drawIcons(QDir(args.at(2)));
    if (args.size() == 3 && args.at(1) == QLatin1String("windows-icon"))
        return drawWindowsIcon(args.at(2));
    if (args.size() == 2 && args.at(1) == QLatin1String("list"))
        return listPictures();
    std::fprintf(stderr, "usage: drawcircuits pictures OUTPUT_DIR\n"
                         "       drawcircuits icon THEME_DIR\n"
                         "       drawcircuits windows-icon FILE\n"
                         "       drawcircuits list\n");
    return 2;
}
