// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// QPainter primitives for the bridge schematics. Arm elements are drawn in arm coordinates
// (distance along the arm from its upper node, distance across it, positive away from the
// diamond's centre), so one drawing of each symbol serves every slanted arm.
#include "schematic.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace circuits {

namespace {

// One family for all lettering, named explicitly so the pictures come out the same on every
// build machine; DejaVu Sans ships with Debian. Chinese characters, which it lacks, come from
// Noto Sans CJK SC (Debian: fonts-noto-cjk).
const QStringList kFamilies = {QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC")};
constexpr int kNamePx = 20;
constexpr int kIndexPx = 14; // about 70 % of the name
constexpr int kCaptionPx = 18;
constexpr double kIndexDrop = 6; // baseline of the index below that of the letters

constexpr double kLine = 2;
constexpr double kNodeRadius = 4.5;
constexpr double kLabelGap = 6;
constexpr double kArrowLabelGap = 9; // a name tucked against a variable arrow reads as crowded

// Symbol sizes, along and across the arm.
constexpr double kResistorLength = 64;
constexpr double kResistorAmplitude = 9;
constexpr int kResistorPeaks = 6;
constexpr double kPlateGap = 10;
constexpr double kPlateLength = 30;
constexpr int kCoilTurns = 4;
constexpr double kCoilPitch = 16;
constexpr double kCoilHeight = 20;
constexpr double kCoilBackstep = 6; // larger than pitch / 2pi, which is what makes the loops
constexpr double kVariableArrowLength = 68;
constexpr double kParallelLength = 128;
constexpr double kParallelWidth = 64;
constexpr double kSeriesSpacing = 86; // between the centres of a series pair
constexpr double kCurrentAt = 0.22;   // current arrowhead position, as a fraction of the arm
constexpr double kArrowHead = 13;
constexpr double kArrowHalfWidth = 5.5;

// The variable arrow runs left to right whatever the arm; on the 45 degree arms that puts it at
// 45 degrees to the element, the usual way of drawing an adjustable part.
const QPointF kVariableDirection(1, 0);

QFont font(int pixels)
{
    QFont f;
    f.setFamilies(kFamilies);
    f.setPixelSize(pixels);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

double dot(QPointF p, QPointF q)
{
    return p.x() * q.x() + p.y() * q.y();
}

QPointF unit(QPointF v)
{
    const double len = std::hypot(v.x(), v.y());
    return v / len;
}

// A segment that a label must keep a distance from.
struct Keepout {
    QPointF a, b;
    double clearance;
};

double distance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = dot(ab, ab);
    const double k = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + ab * k;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Distance from a rectangle to a segment, zero where they touch.
double distance(const QRectF &box, QPointF a, QPointF b)
{
    if (box.contains(a) || box.contains(b))
        return 0;
    const QPointF corners[4] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    double best = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 4; ++i) {
        const QPointF c = corners[i], e = corners[(i + 1) % 4];
        if (QLineF(a, b).intersects(QLineF(c, e), nullptr) == QLineF::BoundedIntersection)
            return 0;
        best = std::min({best, distance(c, a, b), distance(a, c, e), distance(b, c, e)});
    }
    return best;
}

// Text as outlines, so it can be placed by its ink rather than by font metrics.
QPainterPath textPath(const QString &text, int pixels)
{
    QPainterPath path;
    path.addText(0, 0, font(pixels), text);
    return path;
}

QPainterPath namePath(const Name &name)
{
    QPainterPath path;
    path.addText(0, 0, font(kNamePx), name.letters);
    if (!name.index.isEmpty()) {
        const double advance = QFontMetricsF(font(kNamePx)).horizontalAdvance(name.letters);
        path.addText(advance + 0.5, kIndexDrop, font(kIndexPx), name.index);
    }
    return path;
}

class Painter {
public:
    Painter(QImage &image, int scale) : p_(&image)
    {
        if (scale != 1)
            p_.scale(scale, scale);
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        QPen pen(Qt::black, kLine);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }

    void line(QPointF from, QPointF to) { p_.drawLine(QLineF(from, to)); }

    void polyline(const QPolygonF &points) { p_.drawPolyline(points); }

    void path(const QPainterPath &path) { p_.drawPath(path); }

    void circle(QPointF centre, double radius) { p_.drawEllipse(centre, radius, radius); }

    void filledPolygon(const QPolygonF &points)
    {
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawPolygon(points);
        p_.restore();
    }

    void dot(QPointF centre, double radius)
    {
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.drawEllipse(centre, radius, radius);
        p_.restore();
    }

    void thickLine(QPointF from, QPointF to, double width)
    {
        p_.save();
        QPen pen = p_.pen();
        pen.setWidthF(width);
        p_.setPen(pen);
        p_.drawLine(QLineF(from, to));
        p_.restore();
    }

    // Fills text outlines so that the centre of their ink lies at the given point.
    void textCentredAt(const QPainterPath &text, QPointF centre)
    {
        const QRectF ink = text.boundingRect();
        p_.save();
        p_.setPen(Qt::NoPen);
        p_.setBrush(Qt::black);
        p_.translate(centre - ink.center());
        p_.drawPath(text);
        p_.restore();
    }

    // Places text just beyond a point, in a direction: the ink box clears the point by the gap
    // measured along that direction.
    void textBeside(const QPainterPath &text, QPointF from, QPointF direction,
                    double gap = kLabelGap)
    {
        const QRectF ink = text.boundingRect();
        const QPointF d = unit(direction);
        const double extent = (std::abs(d.x()) * ink.width() + std::abs(d.y()) * ink.height()) / 2;
        textCentredAt(text, from + d * (gap + extent));
    }

    // Filled arrowhead with its tip at the given point.
    void arrowHead(QPointF tip, QPointF direction)
    {
        filledPolygon(circuits::arrowHead(tip, direction, kArrowHead, kArrowHalfWidth));
    }

    // A straight arrow whose shaft stops at the head, so the tip stays sharp.
    void arrow(QPointF tail, QPointF tip)
    {
        const QPointF d = unit(tip - tail);
        line(tail, tip - d * (kArrowHead - 1));
        arrowHead(tip, d);
    }

private:
    QPainter p_;
};

// One arm: positions are given as (along, across) from the upper node.
struct ArmAxis {
    QPointF from, to;
    QPointF along;  // unit vector from the upper to the lower node
    QPointF across; // unit normal pointing away from the diamond's centre
    double length = 0;

    ArmAxis(QPointF upper, QPointF lower, QPointF centre) : from(upper), to(lower)
    {
        along = unit(lower - upper);
        length = std::hypot(lower.x() - upper.x(), lower.y() - upper.y());
        across = QPointF(-along.y(), along.x());
        if (dot(across, (upper + lower) / 2 - centre) < 0)
            across = -across;
    }

    QPointF at(double s, double t) const { return from + along * s + across * t; }
};

double symbolLength(Kind kind)
{
    switch (kind) {
    case Kind::Resistor:
        return kResistorLength;
    case Kind::Capacitor:
        return kPlateGap;
    case Kind::Inductor:
        return kCoilTurns * kCoilPitch;
    }
    return 0;
}

// How far the symbol reaches to the side given by sign (+1 outward, -1 inward) of its own line.
double symbolReach(Kind kind, double sign)
{
    switch (kind) {
    case Kind::Resistor:
        return kResistorAmplitude + kLine / 2;
    case Kind::Capacitor:
        return kPlateLength / 2 + kLine / 2;
    case Kind::Inductor:
        return sign > 0 ? kCoilHeight + kLine / 2 : kLine / 2 + 1;
    }
    return 0;
}

class Schematic {
public:
    Schematic(QImage &image, int scale, const Frame &frame, const Lettering &lettering)
        : paint_(image, scale), frame_(frame), lettering_(lettering),
          centre_((frame.b.x() + frame.d.x()) / 2, (frame.a.y() + frame.c.y()) / 2)
    {
    }

    void drawAll(const Picture &picture)
    {
        supply();
        diagonal();
        arm(picture.ad, frame_.a, frame_.d, QStringLiteral("1"));
        arm(picture.ab, frame_.a, frame_.b, QStringLiteral("2"));
        arm(picture.dc, frame_.d, frame_.c, QStringLiteral("3"));
        arm(picture.bc, frame_.b, frame_.c, QStringLiteral("4"));
        node(frame_.a, QStringLiteral("A"), {0, -1});
        node(frame_.b, QStringLiteral("B"), {1, 0});
        node(frame_.c, QStringLiteral("C"), {0, 1});
        node(frame_.d, QStringLiteral("D"), {-1, 0});
    }

private:
    // From A left along the top, down the left side with the source level with D and B, right to C.
    void supply()
    {
        const double x = frame_.supplyX;
        const double y = (frame_.d.y() + frame_.b.y()) / 2;
        double above = 0, below = 0; // where the source interrupts the wire
        if (frame_.source == Source::Battery) {
            // Long plate towards A, short plate below it.
            constexpr double longHalf = 20, shortHalf = 10, gap = 12;
            above = y - gap / 2;
            below = y + gap / 2;
            paint_.line({x - longHalf, above}, {x + longHalf, above});
            paint_.thickLine({x - shortHalf, below}, {x + shortHalf, below}, 4);
            paint_.textBeside(textPath(lettering_.voltage, kNamePx), {x - longHalf, y}, {-1, 0}, 8);
        } else {
            constexpr double r = 27;
            above = y - r;
            below = y + r;
            paint_.circle({x, y}, r);
            QPainterPath sine;
            constexpr int steps = 48;
            constexpr double halfWidth = 17, amplitude = 9;
            for (int i = 0; i <= steps; ++i) {
                const double u = -halfWidth + 2 * halfWidth * i / steps;
                const QPointF p(x + u, y - amplitude * std::sin(M_PI * u / halfWidth));
                if (i == 0)
                    sine.moveTo(p);
                else
                    sine.lineTo(p);
            }
            paint_.path(sine);
            paint_.textBeside(textPath(lettering_.voltage, kNamePx), {x - r, y}, {-1, 0}, 8);
        }
        paint_.polyline(QPolygonF{frame_.a, {x, frame_.a.y()}, {x, above}});
        paint_.polyline(QPolygonF{{x, below}, {x, frame_.c.y()}, frame_.c});
    }

    void diagonal()
    {
        const QPointF m = frame_.instrumentCentre;
        const double y = frame_.d.y();
        if (frame_.instrument == Instrument::Galvanometer) {
            constexpr double r = 30;
            paint_.line(frame_.d, {m.x() - r, y});
            paint_.line({m.x() + r, y}, frame_.b);
            paint_.circle(m, r);
            const Needle needle = galvanometerNeedle(m, r);
            paint_.arrow(needle.tail, needle.tip);
            paint_.textBeside(textPath(lettering_.instrument(frame_), kCaptionPx),
                              m + QPointF(0, r), {0, 1}, 8);
        } else {
            // A word too long for the box ("Nullindikator") widens it evenly about its centre,
            // leaving the word the room "Detector" has.
            const QPainterPath word = textPath(lettering_.instrument(frame_), kCaptionPx);
            constexpr double kTightPadding = 4, kPadding = 10;
            QRectF box(QPointF(323, 203), QPointF(421, 249));
            const double ink = word.boundingRect().width();
            if (ink + 2 * kTightPadding > box.width()) {
                const double grow = (ink + 2 * kPadding - box.width()) / 2;
                box.adjust(-grow, 0, grow, 0);
            }
            paint_.line(frame_.d, {box.left(), y});
            paint_.line({box.right(), y}, frame_.b);
            QPainterPath outline;
            outline.addRect(box);
            paint_.path(outline);
            paint_.textCentredAt(word, box.center());
        }
    }

    void node(QPointF at, const QString &letter, QPointF outward)
    {
        paint_.dot(at, kNodeRadius);
        paint_.textBeside(textPath(letter, kNamePx), at + outward * kNodeRadius, outward, 7);
    }

    // Draws the symbol centred at (s, t) of the arm, including its name on the side given by sign.
    void symbol(const ArmAxis &axis, const Element &e, double s, double t, double sign)
    {
        const double half = symbolLength(e.kind) / 2;
        switch (e.kind) {
        case Kind::Resistor: {
            const WirePoint at = [&](double u, double v) { return axis.at(u, t + v); };
            paint_.polyline(resistorZigzag(at, s, half, kResistorAmplitude, kResistorPeaks));
            break;
        }
        case Kind::Capacitor: {
            const double p = kPlateLength / 2;
            paint_.line(axis.at(s - half, t - p), axis.at(s - half, t + p));
            paint_.line(axis.at(s + half, t - p), axis.at(s + half, t + p));
            break;
        }
        case Kind::Inductor: {
            // A prolate cycloid: it steps back near the wire on every turn, which draws the loops.
            // The step back fades in over the first and out over the last half turn, so the coil
            // leaves and rejoins the wire going forward instead of with a hook.
            QPainterPath coil;
            constexpr int perTurn = 48;
            const double end = 2 * M_PI * kCoilTurns;
            for (int i = 0; i <= kCoilTurns * perTurn; ++i) {
                const double theta = 2 * M_PI * i / perTurn;
                const double fade = std::min({1.0, theta / M_PI, (end - theta) / M_PI});
                const double u =
                    kCoilPitch * theta / (2 * M_PI) - fade * kCoilBackstep * std::sin(theta);
                const double v = kCoilHeight * (1 - std::cos(theta)) / 2;
                const QPointF p = axis.at(s - half + u, t + v);
                if (i == 0)
                    coil.moveTo(p);
                else
                    coil.lineTo(p);
            }
            paint_.path(coil);
            break;
        }
        }

        // The name goes straight out from the element's centre, as close as its own symbol and
        // variable arrow allow.
        const QPointF centre = axis.at(s, t);
        std::vector<Keepout> keepouts{
            {axis.at(s - half, t), axis.at(s + half, t), symbolReach(e.kind, sign) + kLabelGap}};
        if (e.variable) {
            const QPointF tail = centre - kVariableDirection * (kVariableArrowLength / 2);
            const QPointF tip = centre + kVariableDirection * (kVariableArrowLength / 2);
            paint_.arrow(tail, tip);
            keepouts.push_back({tail, tip, kArrowHalfWidth + kArrowLabelGap});
        }
        const QPainterPath name = namePath(e.name);
        const QSizeF size = name.boundingRect().size();
        for (double d = 0;; d += 0.5) {
            const QPointF at = centre + axis.across * (sign * d);
            const QRectF box(at - QPointF(size.width(), size.height()) / 2, size);
            if (std::all_of(keepouts.begin(), keepouts.end(), [&](const Keepout &k) {
                    return distance(box, k.a, k.b) >= k.clearance;
                })) {
                paint_.textCentredAt(name, at);
                break;
            }
        }
    }

    // A straight run at offset t across the arm from s0 to s1, with symbols at the given centres.
    void run(const ArmAxis &axis, double t, double s0, double s1,
             const std::vector<std::pair<const Element *, double>> &symbols, double sign)
    {
        double s = s0;
        for (const auto &[e, centre] : symbols) {
            const double half = symbolLength(e->kind) / 2;
            paint_.line(axis.at(s, t), axis.at(centre - half, t));
            symbol(axis, *e, centre, t, sign);
            s = centre + half;
        }
        paint_.line(axis.at(s, t), axis.at(s1, t));
    }

    void arm(const Arm &arm, QPointF upper, QPointF lower, const QString &index)
    {
        const ArmAxis axis(upper, lower, centre_);
        const double mid = axis.length / 2;
        switch (arm.layout) {
        case Arm::Layout::Single:
            run(axis, 0, 0, axis.length, {{&arm.first, mid}}, 1);
            break;
        case Arm::Layout::Series:
            run(axis, 0, 0, axis.length,
                {{&arm.first, mid - kSeriesSpacing / 2}, {&arm.second, mid + kSeriesSpacing / 2}},
                1);
            break;
        case Arm::Layout::Parallel: {
            const double s0 = mid - kParallelLength / 2, s1 = mid + kParallelLength / 2;
            const double w = kParallelWidth / 2;
            paint_.line(axis.at(0, 0), axis.at(s0, 0));
            paint_.line(axis.at(s1, 0), axis.at(axis.length, 0));
            paint_.line(axis.at(s0, -w), axis.at(s0, w));
            paint_.line(axis.at(s1, -w), axis.at(s1, w));
            run(axis, w, s0, s1, {{&arm.first, mid}}, 1);
            run(axis, -w, s0, s1, {{&arm.second, mid}}, -1);
            // The rectangle's corners are where its sides cross the end lines.
            for (double s : {s0, s1})
                paint_.dot(axis.at(s, 0), kNodeRadius - 1.5);
            break;
        }
        }

        if (frame_.currents) {
            const double s = axis.length * kCurrentAt;
            paint_.arrowHead(axis.at(s + kArrowHead / 2, 0), axis.along);
            paint_.textBeside(namePath({QStringLiteral("I"), index}), axis.at(s, kArrowHalfWidth),
                              axis.across, 5);
        }
    }

    Painter paint_;
    Frame frame_;
    Lettering lettering_;
    QPointF centre_;
};

} // namespace

QPolygonF resistorZigzag(const WirePoint &at, double centre, double half, double amplitude,
                         int peaks)
{
    QPolygonF zigzag;
    zigzag << at(centre - half, 0);
    for (int k = 0; k < peaks; ++k) {
        const double u = centre - half + (2 * k + 1) * half / peaks;
        zigzag << at(u, (k % 2 == 0) ? amplitude : -amplitude);
    }
    zigzag << at(centre + half, 0);
    return zigzag;
}

QPolygonF arrowHead(QPointF tip, QPointF direction, double length, double halfWidth)
{
    const QPointF d = unit(direction);
    const QPointF n(-d.y(), d.x());
    const QPointF base = tip - d * length;
    return QPolygonF{tip, base + n * halfWidth, base - n * halfWidth};
}

Needle galvanometerNeedle(QPointF centre, double radius)
{
    // Drawn for a circle of radius 30: tail at (-27, 21), tip at (29, -23) from the centre.
    const double k = radius / 30;
    return {centre + QPointF(-27, 21) * k, centre + QPointF(29, -23) * k};
}

const QString &Lettering::instrument(const Frame &frame) const
{
    return frame.instrument == Instrument::Galvanometer ? galvanometer : detector;
}

QImage draw(const Picture &picture, int scale, const Lettering &lettering)
{
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(kDotsPerMetre * scale);
    image.setDotsPerMeterY(kDotsPerMetre * scale);
    {
        Schematic schematic(image, scale, picture.frame, lettering);
        schematic.drawAll(picture);
    }
    return image;
}

QString scaledFile(const QString &file, int scale)
{
    if (scale == 1)
        return file;
    const qsizetype dot = file.lastIndexOf(u'.');
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

} // namespace circuits
