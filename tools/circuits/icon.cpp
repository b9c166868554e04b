// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The icon is the pictures' diamond reduced to what still reads at 16 pixels: four arms and the
// detector on the D-B diagonal, white on a blue plate. Larger sizes add the node dots, the
// galvanometer's needle and the arm resistors. Every size has its own metrics, chosen so that the
// strokes are at least two pixels across in every row and fall on whole pixels.
#include "icon.h"

#include "schematic.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace circuits {

namespace {

const QColor kPlate(0x1f, 0x5f, 0xa6);
const QColor kPlateEdge(0x16, 0x46, 0x7c);
const QColor kWire(Qt::white);
const QColor kMeter(0xff, 0xc1, 0x2e);
const QColor kNeedle(0x12, 0x2b, 0x4a);

struct Metrics {
    int size;
    double inset;  // plate margin
    double corner; // plate corner radius
    double edge;   // plate outline width, 0 for none
    double wire;   // width of the horizontal D-B wire
    double arm;    // width of the slanted arms
    double half;   // half the diamond's diagonal
    double node;   // node dot radius, 0 for none
    double meter;  // detector radius
    double rim;    // width of the detector's outline, 0 for none
    int peaks;     // resistor zigzag peaks, 0 for plain arms
    bool needle;   // the galvanometer's arrow across the detector
};

// An arm n/sqrt(2) wide covers n whole pixels in every row, with faint edges, if the diamond's
// corners lie on whole pixels for odd n and on half pixels for even n; the horizontal wire is
// an even number of pixels wide about the centre line, which lies on a pixel edge.
constexpr double kRowPixel = 0.70710678118654752; // 1 / sqrt(2)

constexpr Metrics kMetrics[] = {
    {16, 0, 3, 0, 2, 2 * kRowPixel, 6.5, 0, 3, 1, 0, false},
    {24, 1, 4, 0, 2, 3 * kRowPixel, 9, 2, 4, 2, 0, false},
    {32, 1, 6, 0, 2, 3 * kRowPixel, 12, 3, 6, 2, 0, true},
    {48, 2, 8, 0, 4, 5 * kRowPixel, 18, 4, 8, 2, 0, true},
    {64, 2, 11, 2, 4, 5 * kRowPixel, 24, 5, 10, 3, 3, true},
    {128, 4, 22, 3, 8, 8, 48, 7, 18, 5, 3, true},
    {256, 8, 44, 6, 14, 14, 96, 14, 34, 9, 3, true},
};

static_assert(std::size(kMetrics) == std::size(kIconSizes));

const Metrics &metricsFor(int pixels)
{
    for (const Metrics &m : kMetrics)
        if (m.size == pixels)
            return m;
    throw std::invalid_argument("no icon metrics for this size");
}

void paintIcon(QPainter &p, const Metrics &m)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    const double n = m.size;
    const QPointF centre(n / 2, n / 2);

    // The plate; its outline lies inside it so the plate keeps its size.
    const QRectF plate(m.inset, m.inset, n - 2 * m.inset, n - 2 * m.inset);
    p.setPen(Qt::NoPen);
    p.setBrush(m.edge > 0 ? kPlateEdge : kPlate);
    p.drawRoundedRect(plate, m.corner, m.corner);
    if (m.edge > 0) {
        p.setBrush(kPlate);
        const double inner = m.corner - m.edge;
        p.drawRoundedRect(plate.adjusted(m.edge, m.edge, -m.edge, -m.edge), inner, inner);
    }

    const QPointF a = centre + QPointF(0, -m.half), b = centre + QPointF(m.half, 0),
                  c = centre + QPointF(0, m.half), d = centre + QPointF(-m.half, 0);

    QPen pen(kWire, m.arm);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);

    // The arms, each with a resistor in its middle at the larger sizes.
    const double arm = m.half * std::sqrt(2.0);
    const std::pair<QPointF, QPointF> arms[] = {{a, d}, {a, b}, {d, c}, {b, c}};
    for (const auto &[upper, lower] : arms) {
        if (m.peaks == 0) {
            p.drawLine(upper, lower);
            continue;
        }
        const QPointF along = (lower - upper) / arm;
        const QPointF across(-along.y(), along.x());
        const WirePoint at = [&](double u, double v) { return upper + along * u + across * v; };
        QPolygonF path = resistorZigzag(at, arm / 2, arm * 0.2, m.arm * 1.3, m.peaks);
        path.prepend(upper);
        path.append(lower);
        p.drawPolyline(path);
    }

    // The D-B diagonal stops at the detector.
    pen.setWidthF(m.wire);
    p.setPen(pen);
    p.drawLine(d, centre - QPointF(m.meter, 0));
    p.drawLine(centre + QPointF(m.meter, 0), b);
    p.setPen(Qt::NoPen);
    p.setBrush(kWire);
    p.drawEllipse(centre, m.meter, m.meter);
    p.setBrush(kMeter);
    p.drawEllipse(centre, m.meter - m.rim, m.meter - m.rim);

    if (m.needle) {
        const Needle needle = galvanometerNeedle(centre, m.meter - m.rim / 2);
        const QPointF dir =
            (needle.tip - needle.tail) /
            std::hypot(needle.tip.x() - needle.tail.x(), needle.tip.y() - needle.tail.y());
        const double width = std::max(1.5, m.wire * 0.75);
        const double head = std::max(3.5, width * 2.6), headHalf = std::max(2.0, width * 1.3);
        QPen needlePen(kNeedle, width);
        needlePen.setCapStyle(Qt::FlatCap);
        p.setPen(needlePen);
        p.drawLine(needle.tail, needle.tip - dir * (head - 0.5));
        p.setPen(Qt::NoPen);
        p.setBrush(kNeedle);
        p.drawPolygon(arrowHead(needle.tip, needle.tip - needle.tail, head, headHalf));
    }

    p.setBrush(kWire);
    if (m.node > 0)
        for (QPointF node : {a, b, c, d})
            p.drawEllipse(node, m.node, m.node);
}

} // namespace

QImage drawIcon(int pixels)
{
    const Metrics &m = metricsFor(pixels);
    QImage image(m.size, m.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        paintIcon(p, m);
    }
    return image;
}

namespace {

// QSvgGenerator writes millimetre sizes and repeats its font, transform and vector-effect defaults
// on every group; none of that means anything to an icon made of paths and circles.
QByteArray tidied(QByteArray svg, int size)
{
    const QString pixels = QString::number(size);
    const std::pair<QRegularExpression, QString> edits[] = {
        {QRegularExpression(QStringLiteral(R"x(width="[0-9.]+mm" height="[0-9.]+mm")x")),
         QStringLiteral(R"x(width="%1" height="%1")x").arg(pixels)},
        {QRegularExpression(QStringLiteral(R"x(\s*font-family="[^"]*" font-size="[^"]*" )x"
                                           R"x(font-weight="[^"]*" font-style="[^"]*"\s*)x")),
         QString()},
        {QRegularExpression(QStringLiteral(R"x( transform="matrix\(1,0,0,1,0,0\)")x")), QString()},
        {QRegularExpression(QStringLiteral(R"x( vector-effect="none")x")), QString()},
        {QRegularExpression(QStringLiteral(R"x(<defs>\s*</defs>\s*)x")), QString()},
        {QRegularExpression(QStringLiteral(R"x(\n{2,})x")), QStringLiteral("\n")},
    };
    QString text = QString::fromUtf8(svg);
    for (const auto &[pattern, replacement] : edits)
        text.replace(pattern, replacement);
    return text.toUtf8();
}

} // namespace

bool writeIconSvg(const QString &path)
{
    // The largest size, whose proportions hold at any scale.
    const Metrics &m = metricsFor(kIconSizes[std::size(kIconSizes) - 1]);
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(m.size, m.size));
    svg.setViewBox(QRect(0, 0, m.size, m.size));
    svg.setTitle(QStringLiteral("Quorvane"));
    svg.setDescription(QStringLiteral("A measurement bridge: four arms in a diamond and the "
                                      "galvanometer between two of its corners"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    paintIcon(p, m);
    if (!p.end())
        return false;
    const QByteArray text = tidied(buffer.data(), m.size);
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

} // namespace circuits
