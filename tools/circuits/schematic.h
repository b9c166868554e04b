// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing primitives for the bridge schematics, and the data that describes one picture.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace circuits {

// An element or current name: its letters, then the index drawn smaller and lowered (R then a small
// 1).
struct Name {
    QString letters;
    QString index;
};

enum class Kind { Resistor, Capacitor, Inductor };

struct Element {
    Kind kind = Kind::Resistor;
    Name name;
    bool variable = false;
};

// What one arm of the diamond carries between its upper and its lower node.
struct Arm {
    enum class Layout { Single, Series, Parallel };
    Layout layout = Layout::Single;
    // Single: the element. Series: the one nearer the upper node. Parallel: the one on the outer
    // side.
    Element first;
    // Series: the one nearer the lower node. Parallel: the one on the inner side.
    Element second;
};

enum class Source { Battery, Alternating };
enum class Instrument { Galvanometer, Detector };

// The part every picture shares: the four nodes, the supply loop round the left and the D-B
// diagonal.
struct Frame {
    QPointF a, b, c, d;
    double supplyX = 0;
    Source source = Source::Battery;
    Instrument instrument = Instrument::Galvanometer;
    QPointF instrumentCentre;
    bool currents = false; // arrowheads I1..I4 below the upper node of each arm
};

// The words and the voltage's symbol drawn on the pictures, in English unless a language is
// given.
struct Lettering {
    QString galvanometer = QStringLiteral("Galvanometer");
    QString detector = QStringLiteral("Detector");
    QString voltage = QStringLiteral("V");

    // The word on the instrument of `frame`.
    const QString &instrument(const Frame &frame) const;
};

struct Picture {
    QString file;
    Frame frame;
    Arm ad, ab, dc, bc;
};

// Picture size and resolution fixed by the windows that show them unscaled.
constexpr int kWidth = 600;
constexpr int kHeight = 460;
constexpr int kDotsPerMetre = 4724; // 120 dpi

// Beside each picture a drawing at this many times its size, for screens of higher density.
constexpr int kLargeScale = 2;

// The picture, drawn at `scale` times its size and resolution.
QImage draw(const Picture &picture, int scale = 1, const Lettering &lettering = {});

// The file of the picture drawn at `scale` times its size: wheatstone@2x.jpg beside
// wheatstone.jpg.
QString scaledFile(const QString &file, int scale);

// Symbol shapes that the pictures and the icon share.

// Maps a point given along a wire and across it (positive to the side of the first peak) into the
// drawing.
using WirePoint = std::function<QPointF(double along, double across)>;

// A resistor's zigzag centred at `centre` along the wire and reaching `half` either way: `peaks`
// peaks of the given amplitude, the first on the positive side.
QPolygonF resistorZigzag(const WirePoint &at, double centre, double half, double amplitude,
                         int peaks);

// An arrowhead `length` long and `halfWidth` to either side of its axis, with its tip at `tip`,
// pointing along `direction`.
QPolygonF arrowHead(QPointF tip, QPointF direction, double length, double halfWidth);

// The galvanometer's needle: an arrow across its circle, from lower left to upper right.
struct Needle {
    QPointF tail, tip;
};
Needle galvanometerNeedle(QPointF centre, double radius);

// Every picture, in the order of the windows.
std::vector<Picture> allPictures();

} // namespace circuits
