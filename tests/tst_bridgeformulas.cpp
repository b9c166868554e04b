// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The five balance formulas on their own, without a window: each rounds once
// per operation, in its own order.

#include "bridgeformulas.h"

#include <QTest>

#include <bit>
#include <cmath>

class TestBridgeFormulas : public QObject {
    Q_OBJECT

private slots:
    void shouldFollowTheWheatstoneOrder()
    {
        // (R2 / R1) x R3 differs in the last bit from R2 x R3 / R1 here.
        const double r1 = 3, r2 = 0.1, r3 = 3;
        const double r4 = calc::WheatstoneBridge({.r1 = r1, .r2 = r2, .r3 = r3}, {1}).r4;
        QCOMPARE(r4, (r2 / r1) * r3);
        QVERIFY(r4 != r2 * r3 / r1);
        QCOMPARE(calc::WheatstoneBridge({.r1 = 2, .r2 = 3, .r3 = 4}, {1000}).r4, 6.0);
    }

    void shouldFollowTheAcBridgesOrder()
    {
        using calc::TwoPi;
        QCOMPARE(std::bit_cast<quint64>(TwoPi), Q_UINT64_C(0x401921FB54442D18));
        const calc::UnitFactors ohms{1, 1, 1};
        const double r1 = 3, r2 = 0.1, r3 = 0.7, c1 = 0.3, c3 = 0.9, f = 0.37;
        const calc::Components known{.f = f, .r1 = r1, .r2 = r2, .r3 = r3, .c1 = c1, .c3 = c3};
        const calc::Unknowns maxwell = calc::MaxwellBridge(known, ohms);
        QCOMPARE(maxwell.l4, (c1 * r2) * r3);
        QCOMPARE(maxwell.r4, (r2 * r3) / r1);
        const double w2 = (TwoPi * f) * (TwoPi * f);
        const double d = (c1 * c1) * ((r1 * r1) * w2) + 1;
        const calc::Unknowns hay = calc::HayBridge(known, ohms);
        QCOMPARE(hay.l4, ((r2 * r3) * c1) / d);
        QCOMPARE(hay.r4, ((((c1 * c1) * w2) * r1) * r2) * r3 / d);
        const calc::Unknowns schering = calc::ScheringBridge(known, ohms);
        QCOMPARE(schering.c4, (r1 / r2) * c3);
        QCOMPARE(schering.r4, (c1 / c3) * r2);
        QCOMPARE(calc::WienBridge(known, ohms).f, 1 / (std::sqrt(((r1 * r3) * c1) * c3) * TwoPi));
    }
};

QTEST_MAIN(TestBridgeFormulas)
#include "tst_bridgeformulas.moc"
