// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bridges as data: one frame per family, and what each arm carries.
#include "schematic.h"

namespace circuits {

namespace {

Element resistor(const QString &index, bool variable = false)
{
    return {Kind::Resistor, {QStringLiteral("R"), index}, variable};
}

Element capacitor(const QString &index, bool variable = false)
{
    return {Kind::Capacitor, {QStringLiteral("C"), index}, variable};
}

Element inductor(const QString &index)
{
    return {Kind::Inductor, {QStringLiteral("L"), index}, false};
}

Arm single(Element e)
{
    return {Arm::Layout::Single, std::move(e), {}};
}

Arm series(Element nearerUpper, Element nearerLower)
{
    return {Arm::Layout::Series, std::move(nearerUpper), std::move(nearerLower)};
}

Arm parallel(Element outer, Element inner)
{
    return {Arm::Layout::Parallel, std::move(outer), std::move(inner)};
}

Frame wheatstoneFrame()
{
    Frame f;
    f.a = {375, 38};
    f.b = {560, 225};
    f.c = {375, 413};
    f.d = {187, 225};
    f.supplyX = 58;
    f.source = Source::Battery;
    f.instrument = Instrument::Galvanometer;
    f.instrumentCentre = {373, 225};
    f.currents = true;
    return f;
}

Frame acFrame()
{
    Frame f;
    f.a = {374, 39};
    f.b = {560, 225};
    f.c = {374, 413};
    f.d = {187, 225};
    f.supplyX = 62;
    f.source = Source::Alternating;
    f.instrument = Instrument::Detector;
    f.instrumentCentre = {372, 226}; // the box (323,203)-(421,249)
    f.currents = false;
    return f;
}

} // namespace

std::vector<Picture> allPictures()
{
    const QString one = QStringLiteral("1"), two = QStringLiteral("2"), three = QStringLiteral("3"),
                  four = QStringLiteral("4");
    std::vector<Picture> pictures;

    pictures.push_back({QStringLiteral("wheatstone.jpg"), wheatstoneFrame(), single(resistor(one)),
                        single(resistor(two)), single(resistor(three, true)),
                        single(resistor(four))});

    // Parallel pairs name the outer element first: in the A-D arm that is the upper left side.
    pictures.push_back({QStringLiteral("maxwell.jpg"), acFrame(),
                        parallel(resistor(one, true), capacitor(one, true)), single(resistor(two)),
                        single(resistor(three)), series(inductor(four), resistor(four))});

    pictures.push_back({QStringLiteral("hay.jpg"), acFrame(),
                        series(capacitor(one, true), resistor(one, true)), single(resistor(two)),
                        single(resistor(three)), series(inductor(four), resistor(four))});

    pictures.push_back({QStringLiteral("schering.jpg"), acFrame(),
                        parallel(resistor(one, true), capacitor(one, true)), single(resistor(two)),
                        single(capacitor(three)), series(capacitor(four), resistor(four))});

    // In the D-C arm the outer side is the lower left one.
    pictures.push_back({QStringLiteral("wien.jpg"), acFrame(),
                        series(capacitor(one), resistor(one, true)), single(resistor(two)),
                        parallel(resistor(three, true), capacitor(three)), single(resistor(four))});

    return pictures;
}

} // namespace circuits
