// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The balance formulas on their own, without a window: each rounds once
// per operation, in its own order.  The expected values were worked out
// apart from the program, from the decimal inputs in that order of
// operations with one rounding to double each, and checked against the
// exact values; they are written here as the doubles' shortest decimals.
// The inputs of a row differ from one another, so that a formula reading
// one component for another, or grouping its operations otherwise, gives a
// different double.  Every bridge of the table has rows.

#include "bridgeformulas.h"
#include "bridges/bridgetable.h"

#include <QTest>

#include <bit>
#include <cstdio>
#include <set>

Q_DECLARE_METATYPE(calc::Components)
Q_DECLARE_METATYPE(calc::UnitFactors)
Q_DECLARE_METATYPE(calc::Unknowns)

namespace {

using Formula = calc::Unknowns (*)(const calc::Components &, const calc::UnitFactors &);

Formula FormulaOf(const QByteArray &bridge)
{
    if (bridge == "Wheatstone")
        return calc::WheatstoneBridge;
    if (bridge == "Maxwell")
        return calc::MaxwellBridge;
    if (bridge == "Hay")
        return calc::HayBridge;
    if (bridge == "Schering")
        return calc::ScheringBridge;
    if (bridge == "Wien")
        return calc::WienBridge;
    qFatal("no bridge %s", bridge.constData());
}

// Bit for bit: QCOMPARE would let a difference in the last bits pass.
bool Same(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

QByteArray Show(const calc::Unknowns &x)
{
    char text[160];
    std::snprintf(text, sizeof text, "r4 %.17g, l4 %.17g, c4 %.17g, f %.17g", x.r4, x.l4, x.c4,
                  x.f);
    return text;
}

const calc::UnitFactors Defaults{1000, 1e-6, 0.001}; // kΩ, µF, mH
const calc::UnitFactors Ohms{1, 1, 1};

} // namespace

class TestBridgeFormulas : public QObject {
    Q_OBJECT

private slots:
    void shouldKeepTwoPiAsTheNearestDouble()
    {
        QCOMPARE(std::bit_cast<quint64>(calc::TwoPi), Q_UINT64_C(0x401921FB54442D18));
    }

    void shouldComputeInItsOwnOrder_data()
    {
        QTest::addColumn<QByteArray>("bridge");
        QTest::addColumn<calc::Components>("known");
        QTest::addColumn<calc::UnitFactors>("units");
        QTest::addColumn<calc::Unknowns>("expected");
        std::set<Formula> covered;
        const auto row = [&covered](const char *name, const char *bridge) -> QTestData & {
            covered.insert(FormulaOf(bridge));
            return QTest::newRow(name) << QByteArray(bridge);
        };

        // R4 = ((R2 / R1) x R3) / factor.
        row("Wheatstone, distinct values", "Wheatstone")
            << calc::Components{.r1 = 29.772, .r2 = 1.74, .r3 = 4.74} << Defaults
            << calc::Unknowns{.r4 = 0.27702539298669887};
        // R2 x R3 / R1 would round to 63138403152.84051 and show .841.
        row("Wheatstone, a tie at 3 decimals", "Wheatstone")
            << calc::Components{.r1 = 0.004207, .r2 = 29969.6, .r3 = 8863.09} << Defaults
            << calc::Unknowns{.r4 = 63138403152.8405};
        // (0.1 / 3) x 3 is 0.1 again; 0.1 x 3 / 3 is 0.10000000000000002.
        row("Wheatstone, in ohms", "Wheatstone")
            << calc::Components{.r1 = 3, .r2 = 0.1, .r3 = 3} << calc::UnitFactors{1}
            << calc::Unknowns{.r4 = 0.1};
        row("Wheatstone, 2 3 4", "Wheatstone")
            << calc::Components{.r1 = 2, .r2 = 3, .r3 = 4} << Defaults << calc::Unknowns{.r4 = 6};

        // L4 = ((C1 x R2) x R3) / factor and R4 = ((R2 x R3) / R1) / factor.
        row("Maxwell, distinct values", "Maxwell")
            << calc::Components{.r1 = 6.4433, .r2 = 3.4196, .r3 = 0.0028, .c1 = 0.004822}
            << Defaults << calc::Unknowns{.r4 = 0.0014860211382366178, .l4 = 0.046170071359999995};
        // C1 x (R2 x R3) would give 223279812.85050002, shown as .851.
        row("Maxwell, a tie at 3 decimals", "Maxwell")
            << calc::Components{.r1 = 2, .r2 = 634.002, .r3 = 380.73, .c1 = 0.925} << Defaults
            << calc::Unknowns{.r4 = 120691.79073000001, .l4 = 223279812.8505};
        row("Maxwell, frequency not used", "Maxwell")
            << calc::Components{.f = 50, .r1 = 32.2, .r2 = 0.0036, .r3 = 0.002116, .c1 = 4.53961}
            << Defaults << calc::Unknowns{.r4 = 2.365714285714285e-07, .l4 = 0.03458093313599998};
        row("Maxwell, in ohms, nanofarads and henries", "Maxwell")
            << calc::Components{.r1 = 2000, .r2 = 1000, .r3 = 1000, .c1 = 1000}
            << calc::UnitFactors{1, 1e-9, 1} << calc::Unknowns{.r4 = 500, .l4 = 1.0000000000000002};

        // w = 2pi f, w2 = w x w, D = (C1 x C1) x ((R1 x R1) x w2) + 1,
        // L4 = (((R2 x R3) x C1) / D) / factor and
        // R4 = ((((((C1 x C1) x w2) x R1) x R2) x R3) / D) / factor.
        row("Hay, distinct values", "Hay")
            << calc::Components{.f = 5.4, .r1 = 695.775, .r2 = 363.22, .r3 = 161.4, .c1 = 725.09}
            << Defaults << calc::Unknowns{.r4 = 84.25670338819248, .l4 = 145.07630004142712};
        row("Hay, distinct values in ohms", "Hay")
            << calc::Components{.f = 0.37, .r1 = 3, .r2 = 0.1, .r3 = 0.7, .c1 = 0.3} << Ohms
            << calc::Unknowns{.r4 = 0.01899444555709933, .l4 = 0.0039049989986106};
        row("Hay, 1000 Hz and ones", "Hay")
            << calc::Components{.f = 1000, .r1 = 1, .r2 = 1, .r3 = 1, .c1 = 1} << Defaults
            << calc::Unknowns{.r4 = 0.9752954769681422, .l4 = 24.70452303185764};
        row("Hay, a very low frequency", "Hay")
            << calc::Components{.f = 0.001, .r1 = 1, .r2 = 1, .r3 = 1, .c1 = 1} << Defaults
            << calc::Unknowns{.r4 = 3.947841760279889e-11, .l4 = 999.9999999605216};

        // C4 = ((R1 / R2) x C3) / factor and R4 = ((C1 / C3) x R2) / factor.
        row("Schering, distinct values", "Schering")
            << calc::Components{.r1 = 0.9462, .r2 = 0.00729, .c1 = 173.682, .c3 = 0.7823}
            << calc::UnitFactors{1000, 1e-6}
            << calc::Unknowns{.r4 = 1.6184862329029783, .c4 = 101.53803292181072};
        // (C1 x R2) / C3 would give 4092.8625000000006, shown as .863.
        row("Schering, a tie at 3 decimals", "Schering")
            << calc::Components{.f = 50, .r1 = 80.2, .r2 = 121.27, .c1 = 97.2, .c3 = 2.88}
            << calc::UnitFactors{1000, 1e-6}
            << calc::Unknowns{.r4 = 4092.8625, .c4 = 1.9046425331904013};
        row("Schering, in nanofarads", "Schering")
            << calc::Components{.r1 = 2, .r2 = 1, .c1 = 500, .c3 = 1000}
            << calc::UnitFactors{1000, 1e-9} << calc::Unknowns{.r4 = 0.5, .c4 = 2000.0000000000002};

        // f = 1 / (sqrt(((R1 x R3) x C1) x C3) x 2pi); R2 and R4 do not enter.
        row("Wien, distinct values", "Wien")
            << calc::Components{.r1 = 19.41,
                                .r2 = 7,
                                .r3 = 514.34,
                                .r4 = 3,
                                .c1 = 0.48121,
                                .c3 = 0.075957}
            << calc::UnitFactors{1000, 1e-6} << calc::Unknowns{.f = 8.331649470967495};
        row("Wien, distinct values in ohms", "Wien")
            << calc::Components{.r1 = 3, .r3 = 0.7, .c1 = 0.3, .c3 = 0.9} << calc::UnitFactors{1, 1}
            << calc::Unknowns{.f = 0.21136282366713405};
        row("Wien, 10 kilohms and 10 nanofarads", "Wien")
            << calc::Components{.r1 = 10, .r3 = 10, .c1 = 10, .c3 = 10}
            << calc::UnitFactors{1000, 1e-9} << calc::Unknowns{.f = 1591.5494309189535};

        // A bridge of the table whose formula has no rows is not checked here.
        for (const Bridge &bridge : Bridges())
            if (!covered.count(bridge.formula))
                QTest::qFail(qPrintable(QStringLiteral("%1 has no rows in this test's table")
                                            .arg(QLatin1String(bridge.window))),
                             __FILE__, __LINE__);
    }

    void shouldComputeInItsOwnOrder()
    {
        QFETCH(QByteArray, bridge);
        QFETCH(calc::Components, known);
        QFETCH(calc::UnitFactors, units);
        QFETCH(calc::Unknowns, expected);
        const calc::Unknowns found = FormulaOf(bridge)(known, units);
        QVERIFY2(Same(found.r4, expected.r4) && Same(found.l4, expected.l4) &&
                     Same(found.c4, expected.c4) && Same(found.f, expected.f),
                 Show(found) + " instead of " + Show(expected));
    }
};

QTEST_MAIN(TestBridgeFormulas)
#include "tst_bridgeformulas.moc"
