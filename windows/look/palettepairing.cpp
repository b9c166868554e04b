// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "palettepairing.h"

#include <QColor>
#include <QEvent>
#include <QHash>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace {

constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive,
                                           QPalette::Disabled};

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) +
           0.0722 * Linear(rgb.blueF());
}

bool Reads(const QColor &text, const QColor &background)
{
    return ContrastRatio(text, background) >= ReadableContrast;
}

// Black or white, whichever stands out more.
QColor StrongestText(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

// Remembers the colours each paired control's layout gives it and fits the
// partner colours again whenever the control's palette changes (the
// desktop's palette or style changing, at start or later).
class PalettePairing : public QObject {
public:
    explicit PalettePairing(QWidget *window) : QObject(window)
    {
        const auto controls = window->findChildren<QWidget *>();
        for (QWidget *control : controls) {
            const QPalette &own = control->palette();
            if (!SetsOwnColour(own) || InheritsOwnColour(control))
                continue;
            layoutPalettes.insert(control, own);
            control->installEventFilter(this);
            Pair(control);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange && !pairing)
            Pair(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    static bool SetsOwnColour(const QPalette &palette)
    {
        for (QPalette::ColorGroup group : Groups)
            if (palette.isBrushSet(group, QPalette::Base) ||
                palette.isBrushSet(group, QPalette::WindowText))
                return true;
        return false;
    }

    // The inner parts of a control (an edit box's viewport) take its colours
    // along and need no pairing of their own.
    static bool InheritsOwnColour(const QWidget *control)
    {
        const QWidget *parent = control->parentWidget();
        return parent && SetsOwnColour(parent->palette());
    }

    void Pair(QWidget *control)
    {
        pairing = true;
        const QPalette &layout = layoutPalettes.value(control);
        // The layout's colours alone: every other colour as the desktop's
        // palette gives it now.
        control->setPalette(layout);
        const QPalette natural = control->palette();
        QPalette paired = layout;
        for (QPalette::ColorGroup group : Groups) {
            if (layout.isBrushSet(group, QPalette::Base)) {
                const QColor base = layout.color(group, QPalette::Base);
                if (!Reads(natural.color(group, QPalette::Text), base))
                    paired.setColor(group, QPalette::Text, StrongestText(base));
            }
            if (layout.isBrushSet(group, QPalette::WindowText)) {
                const QColor text = layout.color(group, QPalette::WindowText);
                const QColor shade = ReadableShade(text, natural.color(group, QPalette::Window));
                if (shade != text)
                    paired.setColor(group, QPalette::WindowText, shade);
            }
        }
        control->setPalette(paired);
        pairing = false;
    }

    QHash<const QWidget *, QPalette> layoutPalettes;
    bool pairing = false;
};

} // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableShade(const QColor &colour, const QColor &background)
{
    if (Reads(colour, background))
        return colour;
    const QColor hsl = colour.toHsl();
    const int lightness = hsl.lightness();
    for (int step = 1; step <= 255; ++step) {
        for (const int candidate : {lightness + step, lightness - step}) {
            if (candidate < 0 || candidate > 255)
                continue;
            const QColor shade =
                QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), candidate, hsl.alpha()).toRgb();
            if (Reads(shade, background))
                return shade;
        }
    }
    return StrongestText(background);
}

void PairLayoutColours(QWidget *window)
{
    new PalettePairing(window);
}
