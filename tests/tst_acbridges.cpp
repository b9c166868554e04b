// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bridge windows driven from the main window's menu: the
// hand-over of the settings, activation, "Calculate" and "Close".

#include "app/application.h"
#include "bridges/bridges.h"
#include "testsupport.h"

#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>

#include <functional>

namespace {

using Texts = QMap<QString, QString>;

// Puts each text into its box through Type, which replaces what is there; an empty text clears the
// box. QMap iterates in key order, so edC1 is typed before edF and edF before edR1, whatever order
// the map was written in, and the focus ends in the box with the last name.
void TypeAll(QWidget *window, const Texts &texts)
{
    for (auto it = texts.begin(); it != texts.end(); ++it)
        Type(window, qPrintable(it.key()), it.value());
}

// Reads the named controls into a map with exactly those names as keys, so it can be compared
// whole with a map of expected texts when `names` are that map's keys. A name with no QLabel is
// read as a line edit, and Text ends the program if there is none of that name either.
Texts TextsOf(QWidget *window, const QStringList &names)
{
    Texts texts;
    for (const QString &name : names) {
        if (auto *label = window->findChild<QLabel *>(name))
            texts[name] = label->text();
        else
            texts[name] = Text(window, qPrintable(name));
    }
    return texts;
}

// `texts` with the box `box` holding `text`.
Texts With(Texts texts, const QString &box, const QString &text)
{
    // The map came in by value, so the shared input sets stay as they are, and calls can be nested
    // to change two boxes. A name not yet in the map is added.
    texts[box] = text;
    return texts;
}

// Inputs the Maxwell and the Schering windows calculate from, the frequency
// they do not need left empty.
const Texts MaxwellInputs{{"edF", ""}, {"edR2", "1"}, {"edR3", "1"}, {"edR1", "2"}, {"edC1", "1"}};
// With these values R4 = 1 · 0.5 / 1 = 0.5 kΩ and C4 = 1 · 2 / 1 = 2 µF.
const Texts ScheringInputs{
    {"edF", ""}, {"edR2", "1"}, {"edC3", "1"}, {"edR1", "2"}, {"edC1", "0.5"}};

} // namespace

// Tests that share nothing but the application: init and cleanup run around each data row, so each
// starts with a new main window and new bridge windows. Most open a bridge window through
// WhileShown, whose actions run inside the modal showing. A failed QCOMPARE there leaves only the
// lambda, so the window is still closed and the test function goes on after it.
class TestAcBridges : public QObject {
    Q_OBJECT

private slots:
    // Runs once, after the application object exists and before the first window is made, the same
    // order as in main().
    void initTestCase() { PrepareApplication(); }

    // Where the main window does not become active, the row fails here and its test function is
    // not run, since opening bridge windows from the menu relies on an active main window.
    void init() { QVERIFY(StartWindows()); }

    // Also runs after a failed row. The window is held in a static pointer, so without this the
    // last one would outlive the application object.
    void cleanup() { DestroyWindows(); }

    void shouldCreateHiddenWindowsWithSubscripts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Texts>("texts");
        // Fails the test from its destructor for each bridge window that got no row. Its newRow
        // fills the first column with the window's name, so "window" has to be the first column
        // added and the values streamed after it start with the second.
        RowsPerWindow rows(BridgeWindowNames());
        rows.newRow("fMaxwell", "fMaxwell")
            << Texts{{"edFormula", "R₄ = R₂ · R₃ / R₁  and  L₄ = C₁ · R₂ · R₃"},
                     {"laR1", "Resistance R₁"},
                     {"laC1", "Capacitance C₁"},
                     {"laL4", "Inductance L₄"},
                     {"laF", "Frequency f"},
                     {"laUR1", "kΩ"},
                     {"laUC1", "µF"},
                     {"laUL4", "mH"},
                     {"laUF", "Hz"}};
        rows.newRow("fHay", "fHay")
            << Texts{{"edFormula", "R₄ = ω² · C₁² · R₁ · R₂ · R₃ / (1 + ω² · R₁² · C₁²)"},
                     {"edFormula2", "L₄ = R₂ · R₃ · C₁ / (1 + ω² · R₁² · C₁²)"},
                     {"laR2", "Resistance R₂"},
                     {"laL4", "Inductance L₄"}};
        rows.newRow("fSchering", "fSchering")
            << Texts{{"edFormula", "R₄ = R₂ · (C₁ / C₃)  and  C₄ = C₃ · (R₁ / R₂)"},
                     {"laC3", "Capacitance C₃"},
                     {"laC4", "Capacitance C₄"},
                     {"laUC4", "µF"}};
        rows.newRow("fWien", "fWien") << Texts{{"edFormula", "f = 1 / [2π · √(R₁ · R₃ · C₁ · C₃)]"},
                                               {"laR3", "Resistance R₃"},
                                               {"laC1", "Capacitance C₁"},
                                               {"laUR4", "kΩ"}};
    }

    // Asks for the window without opening it from the menu, so the texts checked are those it has
    // from being made, before any settings are handed over by a showing.
    void shouldCreateHiddenWindowsWithSubscripts()
    {
        QFETCH(QString, window);
        QFETCH(Texts, texts);
        QVERIFY(!BridgeWindow(window)->isVisible());
        // Only the controls named in the row are read; labels left out of a row are not checked.
        QCOMPARE(TextsOf(BridgeWindow(window), texts.keys()), texts);
        const QString details =
            Find<QPlainTextEdit>(BridgeWindow(window), "edDetails")->toPlainText();
        // The balance condition has to appear in each window's details with real subscript
        // characters, while no superscript two may appear in them.
        QVERIFY(details.contains(QStringLiteral("Z₄ = Z₂·Z₃/Z₁")));
        QVERIFY(!details.contains(QStringLiteral("²")));
    }

    void shouldCalculate_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<Texts>("results");
        RowsPerWindow rows(BridgeWindowNames());
        // L4 = 1 µF · 1 kΩ · 1 kΩ = 1e-6 · 1e6 = 1 H, shown as 1000 mH; R4 = 1 · 1 / 2 = 0.5 kΩ.
        rows.newRow("Maxwell", "fMaxwell")
            << QStringList{} << MaxwellInputs << Texts{{"edL4", "1000"}, {"edR4", "0.5"}};
        // A frequency may be given here, but it must not change the results.
        rows.newRow("Maxwell with frequency", "fMaxwell")
            << QStringList{} << With(MaxwellInputs, "edF", "50")
            << Texts{{"edL4", "1000"}, {"edR4", "0.5"}};
        rows.newRow("Maxwell in henry", "fMaxwell")
            << QStringList{"mOptionsLHenry"} << MaxwellInputs
            << Texts{{"edL4", "1"}, {"edR4", "0.5"}};
        // The same bridge with its resistances written in ohms: R4 comes out a thousand times
        // larger as a number, while L4 is still 1 H and so stays at 1000 mH.
        rows.newRow("Maxwell in ohm", "fMaxwell") << QStringList{"mOptionsROhm"}
                                                  << Texts{{"edF", ""},
                                                           {"edR2", "1000"},
                                                           {"edR3", "1000"},
                                                           {"edR1", "2000"},
                                                           {"edC1", "1"}}
                                                  << Texts{{"edL4", "1000"}, {"edR4", "500"}};
        // 1000 nF is the 1 µF of the first row, so both results have to match that row.
        rows.newRow("Maxwell in nanofarad", "fMaxwell")
            << QStringList{"mOptionsCNano"} << With(MaxwellInputs, "edC1", "1000")
            << Texts{{"edL4", "1000"}, {"edR4", "0.5"}};
        // L4 is 223279812.8505 exactly: (C1 x R2) x R3 rounds below it,
        // C1 x (R2 x R3) above, to .851.
        rows.newRow("Maxwell, C1 times R2 first", "fMaxwell")
            << QStringList{}
            << Texts{{"edF", ""},
                     {"edR2", "634.002"},
                     {"edR3", "380.73"},
                     {"edR1", "2"},
                     {"edC1", "0.925"}}
            << Texts{{"edL4", "223279812.85"}, {"edR4", "120691.791"}};

        const Texts hay{
            {"edF", "1000"}, {"edR2", "1"}, {"edR3", "1"}, {"edR1", "1"}, {"edC1", "1"}};
        // ω = 6283.185 per second and R1 · C1 = 0.001 s, so ω² · R1² · C1² = 39.478 and the
        // denominator is 40.478. L4 = 1 H / 40.478 = 24.705 mH and R4 = 39.478 / 40.478 = 0.975
        // kΩ.
        rows.newRow("Hay", "fHay")
            << QStringList{} << hay << Texts{{"edL4", "24.705"}, {"edR4", "0.975"}};
        // The same 0.024705 H, rounded to the three decimals in force, leaves 0.025.
        rows.newRow("Hay in henry", "fHay")
            << QStringList{"mOptionsLHenry"} << hay << Texts{{"edL4", "0.025"}, {"edR4", "0.975"}};
        // With no decimals the results 24.705 and 0.975 round to the nearest whole number, not
        // down, which would show 24 and 0.
        rows.newRow("Hay integer", "fHay")
            << QStringList{"mOptionsDecimals0"} << hay << Texts{{"edL4", "25"}, {"edR4", "1"}};
        // Distinct values: R1 read for R2 would show 1019.75 and 309.174,
        // R1 for R3 11622.306 and 1565.795.
        rows.newRow("Hay, distinct values", "fHay")
            << QStringList{}
            << Texts{{"edF", "5.4"},
                     {"edR2", "363.22"},
                     {"edR3", "161.4"},
                     {"edR1", "695.775"},
                     {"edC1", "725.09"}}
            << Texts{{"edL4", "145.076"}, {"edR4", "84.257"}};

        rows.newRow("Schering", "fSchering")
            << QStringList{} << ScheringInputs << Texts{{"edC4", "2"}, {"edR4", "0.5"}};
        // C4 = 1000 nF · 2 / 1 = 2000 nF. The capacitance unit cancels out of C1 / C3, so R4 is
        // still 0.5 kΩ.
        rows.newRow("Schering in nanofarad", "fSchering")
            << QStringList{"mOptionsCNano"}
            << Texts{{"edF", ""}, {"edR2", "1"}, {"edC3", "1000"}, {"edR1", "2"}, {"edC1", "500"}}
            << Texts{{"edC4", "2000"}, {"edR4", "0.5"}};
        // R4 is 4092.8625 exactly: (C1 / C3) x R2 rounds to it, (C1 x R2) / C3
        // above it, to .863.
        rows.newRow("Schering, C1 divided first", "fSchering")
            << QStringList{}
            << Texts{{"edF", ""},
                     {"edR2", "121.27"},
                     {"edC3", "2.88"},
                     {"edR1", "80.2"},
                     {"edC1", "97.2"}}
            << Texts{{"edC4", "1.905"}, {"edR4", "4092.862"}};

        const Texts wien{{"edR2", "1"},    {"edR4", "7"},  {"edC1", "0.01"},
                         {"edC3", "0.01"}, {"edR1", "10"}, {"edR3", "10"}};
        // R · C = 10 kΩ · 0.01 µF = 1e-4 s for both pairs, so f = 1 / (2π · 1e-4) = 1591.549 Hz.
        rows.newRow("Wien", "fWien") << QStringList{} << wien << Texts{{"edF", "1591.549"}};
        // R2 has to be filled in but does not enter the formula, so 123 in place of 1 gives the
        // same frequency.
        rows.newRow("Wien ignores R2", "fWien")
            << QStringList{} << With(wien, "edR2", "123") << Texts{{"edF", "1591.549"}};
        rows.newRow("Wien in nanofarad", "fWien")
            << QStringList{"mOptionsCNano"} << With(With(wien, "edC1", "10"), "edC3", "10")
            << Texts{{"edF", "1591.549"}};
        // The square root of R1 · R3 · C1 · C3 is about 0.0191 s, which gives 8.332 Hz. With equal
        // pairs, as in the rows above, taking R1 twice in place of R3 would go unnoticed; here it
        // changes the result.
        rows.newRow("Wien, distinct values", "fWien")
            << QStringList{} << Texts{{"edR2", "7"},        {"edR4", "3"},     {"edC1", "0.48121"},
                                      {"edC3", "0.075957"}, {"edR1", "19.41"}, {"edR3", "514.34"}}
            << Texts{{"edF", "8.332"}};
    }

    void shouldCalculate()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, options);
        QFETCH(Texts, inputs);
        QFETCH(Texts, results);
        // Options are chosen before the window is opened, because it takes over the main window's
        // settings when it is shown.
        for (const QString &option : options)
            Choose(fBridges, qPrintable(option));
        WhileShown(window, [&](QDialog *w) {
            TypeAll(w, inputs);
            Click(w, "btCalc");
            QCOMPARE(TextsOf(w, results.keys()), results);
            // Calculating must leave the inputs as typed, with no reformatting to the chosen
            // number of decimals.
            QCOMPARE(TextsOf(w, inputs.keys()), inputs);
        });
    }

    void shouldShowTinyHayResistanceInExponentForm()
    {
        // ω · R1 · C1 is about 6.28e-6, so the denominator is 1 to ten decimal places and L4 shows
        // its full 1000 mH. R4 at three fixed decimals would read as zero, hence the exponent form
        // with three significant digits.
        WhileShown("fHay", [](QDialog *w) {
            TypeAll(w,
                    {{"edF", "0.001"}, {"edR2", "1"}, {"edR3", "1"}, {"edR1", "1"}, {"edC1", "1"}});
            Click(w, "btCalc");
            QCOMPARE(Text(w, "edL4"), QStringLiteral("1000"));
            // R4 = w^2 C1^2 R1 R2 R3 / D with w = 2pi / 1000 s: 3.9478e-11 kilohms.
            QCOMPARE(Text(w, "edR4"), QStringLiteral("3.95E-11"));
        });
    }

    // Rows with two faulty boxes fix the order of the checks: the message and the focus must
    // belong to the box that comes first in the window, not to the first in name order.
    void shouldReportInputErrorsInBoxOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Texts>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        RowsPerWindow rows(BridgeWindowNames());
        rows.newRow("Maxwell R1 missing", "fMaxwell")
            << With(MaxwellInputs, "edR1", "") << "Missing parameter value!"
            << "edR1";
        // Both R2 and R1 are empty, and R2 is the one reported because its box comes first.
        rows.newRow("Maxwell R2 before R1", "fMaxwell")
            << With(With(MaxwellInputs, "edR1", ""), "edR2", "") << "Missing parameter value!"
            << "edR2";
        // The Maxwell window accepts an empty frequency, as its calculation does not need one, but
        // a frequency that is given still has to be positive.
        rows.newRow("Maxwell frequency zero", "fMaxwell")
            << With(MaxwellInputs, "edF", "0") << "Parameter value must be positive!"
            << "edF";
        rows.newRow("Maxwell C1 negative", "fMaxwell")
            << With(MaxwellInputs, "edC1", "-1") << "Parameter value must be positive!"
            << "edC1";
        // The Hay window has boxes of the same names as the Maxwell window, so the Maxwell inputs
        // serve with a frequency added.
        const Texts hay = With(MaxwellInputs, "edF", "1000");
        // Unlike Maxwell and Schering, Hay calculates from the frequency, so an empty box is an
        // error here and is reported ahead of the empty C1.
        rows.newRow("Hay frequency required", "fHay")
            << With(With(hay, "edF", ""), "edC1", "") << "Missing parameter value!"
            << "edF";
        rows.newRow("Hay R3 zero", "fHay")
            << With(hay, "edR3", "0") << "Parameter value must be positive!"
            << "edR3";
        rows.newRow("Schering frequency negative", "fSchering")
            << With(ScheringInputs, "edF", "-1") << "Parameter value must be positive!"
            << "edF";
        rows.newRow("Schering C3 missing", "fSchering")
            << With(ScheringInputs, "edC3", "") << "Missing parameter value!"
            << "edC3";
        const Texts wien{{"edR2", "1"},    {"edR4", "1"},  {"edC1", "0.01"},
                         {"edC3", "0.01"}, {"edR1", "10"}, {"edR3", "10"}};
        rows.newRow("Wien R2 missing", "fWien")
            << With(wien, "edR2", "") << "Missing parameter value!"
            << "edR2";
        rows.newRow("Wien R4 missing though unused", "fWien")
            << With(wien, "edR4", "") << "Missing parameter value!"
            << "edR4";
        // Minus zero compares equal to zero, so it has to be refused as not positive in spite of
        // its sign.
        rows.newRow("Wien R3 minus zero", "fWien")
            << With(wien, "edR3", "-0") << "Parameter value must be positive!"
            << "edR3";
    }

    void shouldReportInputErrorsInBoxOrder()
    {
        QFETCH(QString, window);
        QFETCH(Texts, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        WhileShown(window, [&](QDialog *w) {
            // ValueBoxesOf lists the inputs first, so what remains after InputCountOf names are
            // the result boxes.
            const QStringList results = ValueBoxesOf(window).mid(InputCountOf(window));
            // A marker no calculation could produce: if it is still there afterwards, the failed
            // calculation neither wrote nor cleared the results.
            for (const QString &result : results)
                Find<QLineEdit>(w, qPrintable(result))->setText("earlier");
            TypeAll(w, inputs);
            // Has to exist before the click, which does not return until the message box is
            // closed; the answerer's timer fires inside the box's own event loop.
            DialogAnswerer answerer;
            Click(w, "btCalc");
            QVERIFY(answerer.seen.shown);
            QCOMPARE(answerer.seen.title, QStringLiteral("Input error"));
            QCOMPARE(answerer.seen.text, message);
            // Once the message is answered, the focus must be in the box at fault, so the user can
            // correct it straight away.
            QCOMPARE(w->focusWidget(), Find(w, qPrintable(focused)));
            for (const QString &result : results)
                QCOMPARE(Text(w, qPrintable(result)), QStringLiteral("earlier"));
        });
    }

    // Results are shown together or not at all. The first calculation leaves 1000 and 0.5; in the
    // second R4 would be 1e9 · 1e9 / 1e-9 = 1e27 kΩ, and its failure must also keep the new L4,
    // which could have been shown, out of its box.
    void shouldKeepResultsWhenAResultCannotBeShown()
    {
        WhileShown("fMaxwell", [](QDialog *w) {
            TypeAll(w, MaxwellInputs);
            Click(w, "btCalc");
            // L4 = C1 R2 R3 stays small; R4 = R2 R3 / R1 is too large to show.
            TypeAll(w, {{"edR2", "1e9"}, {"edR3", "1e9"}, {"edR1", "1e-9"}, {"edC1", "1e-30"}});
            DialogAnswerer answerer;
            Click(w, "btCalc");
            QVERIFY(answerer.seen.text.startsWith("Invalid floating point operation.\r\n"));
            QCOMPARE(Text(w, "edL4"), QStringLiteral("1000"));
            QCOMPARE(Text(w, "edR4"), QStringLiteral("0.5"));
        });
    }

    // Each row tells of two showings: `kept` is typed in the first, `options` are chosen while the
    // window is closed, and `shown` is what the second has to display. Only the controls listed in
    // `shown` are compared.
    void shouldHandOverSettingsAtEachShowing_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Texts>("kept");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<Texts>("shown");
        QTest::addColumn<QStringList>("before"); // chosen before the texts are typed
        RowsPerWindow rows(BridgeWindowNames());
        const Texts maxwell{
            {"edF", "50"}, {"edR2", "2.5"}, {"edR3", ""}, {"edR1", "1"}, {"edC1", "0.47"}};
        // Resistances are multiplied by 1000, so 2.5 becomes 2500, and the empty R3 stays empty
        // without an error. Frequency and capacitance keep their numbers.
        rows.newRow("to ohm", "fMaxwell")
            << maxwell << QStringList{"mOptionsROhm"}
            << Texts{{"edF", "50"},    {"edR2", "2500"}, {"edR3", ""},    {"edR1", "1000"},
                     {"edC1", "0.47"}, {"laUR1", "Ω"},   {"laUR2", "Ω"},  {"laUR3", "Ω"},
                     {"laUR4", "Ω"},   {"laUC1", "µF"},  {"laUL4", "mH"}, {"edR4", ""},
                     {"edL4", ""}}
            << QStringList{};
        // Conversion goes from the unit last shown to the unit now chosen, so a change undone
        // before the window opens again leaves the texts alone.
        rows.newRow("to ohm and back before opening", "fMaxwell")
            << maxwell << QStringList{"mOptionsROhm", "mOptionsRKiloOhm"}
            << Texts{{"edR2", "2.5"}, {"edR1", "1"}, {"laUR2", "kΩ"}} << QStringList{};
        // The number of decimals applies to results; a typed input is not rounded to 2.3.
        rows.newRow("decimals alone", "fMaxwell")
            << Texts{{"edR2", "2.345"}} << QStringList{"mOptionsDecimals1"}
            << Texts{{"edR2", "2.345"}} << QStringList{};
        // The conversion works on the typed 1.4. Rounding to whole numbers first would give 1000
        // instead of 1400.
        rows.newRow("integer to ohm", "fMaxwell")
            << Texts{{"edR2", "1.4"}} << QStringList{"mOptionsDecimals0", "mOptionsROhm"}
            << Texts{{"edR2", "1400"}} << QStringList{};
        // No input is an inductance, so only the label of L4 changes.
        rows.newRow("inductance alone", "fHay")
            << Texts{{"edR2", "2.5"}, {"edC1", "3"}} << QStringList{"mOptionsLHenry"}
            << Texts{{"edR2", "2.5"},
                     {"edC1", "3"},
                     {"laUL4", "H"},
                     {"laUR2", "kΩ"},
                     {"laUC1", "µF"}}
            << QStringList{};
        rows.newRow("to nanofarad", "fSchering")
            << Texts{{"edC3", "1"}, {"edC1", "0.5"}, {"edR2", "1"}} << QStringList{"mOptionsCNano"}
            << Texts{{"edC3", "1000"}, {"edC1", "500"}, {"edR2", "1"},  {"laUC1", "nF"},
                     {"laUC3", "nF"},  {"laUC4", "nF"}, {"laUR2", "kΩ"}}
            << QStringList{};
        rows.newRow("Wien to ohm and nanofarad", "fWien")
            << Texts{{"edR2", "1"}, {"edR4", "2"}, {"edC1", "0.01"},
                     {"edC3", "3"}, {"edR1", "4"}, {"edR3", "5"}}
            << QStringList{"mOptionsROhm", "mOptionsCNano"}
            << Texts{{"edR2", "1000"}, {"edR4", "2000"}, {"edC1", "10"},
                     {"edC3", "3000"}, {"edR1", "4000"}, {"edR3", "5000"},
                     {"laUR3", "Ω"},   {"laUC3", "nF"},  {"edF", ""}}
            << QStringList{};
        // Inputs are kept by default, and choosing this item once turns that off.
        rows.newRow("not kept", "fSchering")
            << Texts{{"edF", "1"}, {"edR2", "1"}, {"edC1", "2"}} << QStringList{"mOptionsKeepInput"}
            << Texts{{"edF", ""}, {"edR2", ""}, {"edC1", ""}, {"edC4", ""}} << QStringList{};
        // With the inputs dropped there is nothing to convert, yet the unit labels still have to
        // follow the settings.
        rows.newRow("not kept, units follow", "fWien")
            << Texts{{"edR2", "1"}, {"edC3", "2"}}
            << QStringList{"mOptionsKeepInput", "mOptionsROhm"}
            << Texts{{"edR2", ""}, {"edC3", ""}, {"laUR2", "Ω"}, {"laUC3", "µF"}} << QStringList{};
        // Not kept, a text that is no number is not read either.
        rows.newRow("not kept, no number", "fMaxwell")
            << Texts{{"edR2", "abc"}, {"edC1", "xyz"}}
            << QStringList{"mOptionsKeepInput", "mOptionsROhm", "mOptionsCNano"}
            << Texts{{"edR2", ""}, {"edC1", ""}, {"laUR2", "Ω"}, {"laUC1", "nF"}} << QStringList{};
        // The multiplier is 0.001 towards the larger unit: 286.8500392559535
        // x 0.001, rounded once; a division by 1000 would end in ...953.
        rows.newRow("to kilo-ohm multiplies by 0.001", "fMaxwell")
            << Texts{{"edR2", "286.8500392559535"}} << QStringList{"mOptionsRKiloOhm"}
            << Texts{{"edR2", "0.286850039255954"}} << QStringList{"mOptionsROhm"};
        rows.newRow("to microfarad multiplies by 0.001", "fWien")
            << Texts{{"edC3", "286.8500392559535"}} << QStringList{"mOptionsCMicro"}
            << Texts{{"edC3", "0.286850039255954"}} << QStringList{"mOptionsCNano"};
        // And 1000 towards the smaller: a division by 0.001 would end in ...714.
        rows.newRow("to nanofarad multiplies by 1000", "fSchering")
            << Texts{{"edC1", "2026.625102537145"}} << QStringList{"mOptionsCNano"}
            << Texts{{"edC1", "2026625.10253715"}} << QStringList{};
    }

    void shouldHandOverSettingsAtEachShowing()
    {
        QFETCH(QString, window);
        QFETCH(Texts, kept);
        QFETCH(QStringList, options);
        QFETCH(Texts, shown);
        QFETCH(QStringList, before);
        // Sets the unit in which the first showing's texts are typed, for rows that start from ohm
        // or nanofarad.
        for (const QString &option : before)
            Choose(fBridges, qPrintable(option));
        WhileShown(window, [&](QDialog *w) {
            QCOMPARE(w->focusWidget(), Find(w, qPrintable(ValueBoxesOf(window).first())));
            TypeAll(w, kept);
            // The last value box is a result. Marking it shows that the next opening clears old
            // results even when the inputs are kept.
            const QString result = ValueBoxesOf(window).last();
            Find<QLineEdit>(w, qPrintable(result))->setText("earlier");
        });
        for (const QString &option : options)
            Choose(fBridges, qPrintable(option));
        WhileShown(window, [&](QDialog *w) {
            QCOMPARE(TextsOf(w, shown.keys()), shown);
            QCOMPARE(Text(w, qPrintable(ValueBoxesOf(window).last())), QString());
            // The first showing ended with the focus elsewhere, so this proves that each opening
            // puts it back in the first box.
            QCOMPARE(w->focusWidget(), Find(w, qPrintable(ValueBoxesOf(window).first())));
        });
    }

    // The second opening in ohms has no change of unit to act on; converting again from kΩ would
    // turn 2500 into 2500000. Going back to kΩ then divides out the single conversion.
    void shouldConvertOnceAcrossShowings()
    {
        WhileShown("fMaxwell", [](QDialog *w) { Type(w, "edR2", "2.5"); });
        Choose(fBridges, "mOptionsROhm");
        WhileShown("fMaxwell",
                   [](QDialog *w) { QCOMPARE(Text(w, "edR2"), QStringLiteral("2500")); });
        WhileShown("fMaxwell",
                   [](QDialog *w) { QCOMPARE(Text(w, "edR2"), QStringLiteral("2500")); });
        Choose(fBridges, "mOptionsRKiloOhm");
        WhileShown("fMaxwell",
                   [](QDialog *w) { QCOMPARE(Text(w, "edR2"), QStringLiteral("2.5")); });
    }

    // Every unit there and back, at every number of decimals: each kept
    // input is the number the user typed again, digit for digit.
    void shouldGiveTypedInputsBackAfterUnitRoundTrip_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("decimals");
        for (const QString &window : BridgeWindowNames()) {
            // The bounds match the menu items, whose names end in the number of decimals, 0 to 3.
            for (int decimals = 0; decimals <= 3; ++decimals) {
                const QString item = QString("mOptionsDecimals%1").arg(decimals);
                QTest::addRow("%s, %d decimals", qPrintable(window), decimals) << window << item;
            }
        }
    }

    void shouldGiveTypedInputsBackAfterUnitRoundTrip()
    {
        QFETCH(QString, window);
        QFETCH(QString, decimals);
        // One text for each input in box order, so there must be at least as many as the window
        // with the most inputs has; Wien uses all six. Several have more digits than any setting
        // of the decimals would show, so rounding on the way would be noticed.
        const QStringList typed{"50", "1.5", "1234.5678", "3.3333333", "0.047", "2.25"};
        Texts inputs;
        for (int i = 0; i < InputCountOf(window); ++i)
            inputs[ValueBoxesOf(window)[i]] = typed[i];
        Choose(fBridges, qPrintable(decimals));
        WhileShown(window, [&](QDialog *w) { TypeAll(w, inputs); });
        // Ω, nF and H for one showing, then kΩ, µF and mH again.
        for (const char *item : {"mOptionsROhm", "mOptionsCNano", "mOptionsLHenry"})
            Choose(fBridges, item);
        // Makes sure a conversion took place; otherwise windows that ignored the units would pass
        // the final comparison too. One differing box is enough.
        WhileShown(window, [&](QDialog *w) { QVERIFY(TextsOf(w, inputs.keys()) != inputs); });
        for (const char *item : {"mOptionsRKiloOhm", "mOptionsCMicro", "mOptionsLMilliHenry"})
            Choose(fBridges, item);
        WhileShown(window, [&](QDialog *w) { QCOMPARE(TextsOf(w, inputs.keys()), inputs); });
    }

    // `bad` goes into R2 and `c1` into C1; the After columns hold their texts once the window is
    // shown again in ohm and nanofarad.
    void shouldKeepKeptTextsInTheirUnitAfterFailedConversion_data()
    {
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("badAfter");
        QTest::addColumn<QString>("c1");
        QTest::addColumn<QString>("c1After");
        QTest::newRow("not a number") << "abc"
                                      << "\"abc\" is an invalid float."
                                      << "abc"
                                      << "4"
                                      << "4000";
        // 1e306 is a valid number, but times 1000 it passes the largest double, about 1.8e308. The
        // box is then left empty, unlike text that is no number, which stays for the user to
        // correct.
        QTest::newRow("overflows") << "1e306"
                                   << "Floating point overflow."
                                   << ""
                                   << "4"
                                   << "4000";
        // The resistances are converted first, and the first failure is
        // the one reported.
        QTest::newRow("a resistance and a capacitance not numbers")
            << "abc"
            << "\"abc\" is an invalid float."
            << "abc"
            << "xyz"
            << "xyz";
    }

    void shouldKeepKeptTextsInTheirUnitAfterFailedConversion()
    {
        QFETCH(QString, bad);
        QFETCH(QString, message);
        QFETCH(QString, badAfter);
        QFETCH(QString, c1);
        QFETCH(QString, c1After);
        // The window is closed without calculating, so the bad text goes unreported until the next
        // opening tries to convert it.
        WhileShown("fMaxwell", [&](QDialog *w) {
            TypeAll(w, {{"edR2", bad}, {"edR3", "2"}, {"edR1", "3"}, {"edC1", c1}});
        });
        Choose(fBridges, "mOptionsROhm");
        Choose(fBridges, "mOptionsCNano");
        // Made before the window opens, because the message comes from the conversion during the
        // opening and not from anything the actions do.
        DialogAnswerer answerer;
        WhileShown("fMaxwell", [&](QDialog *w) {
            QTRY_VERIFY(answerer.seen.shown);
            // The box's text has further lines after the message, so only the part before the
            // first line break is compared.
            QCOMPARE(answerer.seen.text.section("\r\n", 0, 0), message);
            // One failure must not stop the others: R3 and R1 are converted, and the labels move
            // to the new units even though R2 could not follow.
            QCOMPARE(TextsOf(w, {"edR2", "edR3", "edR1", "edC1", "laUR2", "laUC1"}),
                     (Texts{{"edR2", badAfter},
                            {"edR3", "2000"},
                            {"edR1", "3000"},
                            {"edC1", c1After},
                            {"laUR2", "Ω"},
                            {"laUC1", "nF"}}));
        });
        // The shown factors moved on with the labels: back to kΩ converts once.
        Choose(fBridges, "mOptionsRKiloOhm");
        // Waits for a message that may not come. While it waits, the guard against unexpected
        // boxes stays silent, so the final check has to settle whether one opened.
        DialogAnswerer again;
        WhileShown("fMaxwell", [&](QDialog *w) {
            QCOMPARE(Text(w, "edR3"), QStringLiteral("2"));
            QCOMPARE(Text(w, "edR1"), QStringLiteral("3"));
        });
        // "abc" is still in its box and fails again on the way back. After the overflow the box is
        // empty, so there is nothing left to fail.
        QCOMPARE(again.seen.shown, bad == "abc");
    }

    // Every window knows the window it came from, so that a compositor keeps
    // it above that window: each bridge window above the main window, and its
    // dialogs above the bridge window.
    void shouldStandAboveTheWindowItCameFrom_data() { AddRowPerBridgeWindow(); }

    void shouldStandAboveTheWindowItCameFrom()
    {
        QFETCH(QString, window);
        WhileShown(window, [](QDialog *w) {
            // Native window handles can be compared here because both windows have been shown.
            QCOMPARE(w->windowHandle()->transientParent(), fBridges->windowHandle());
            // An empty box: the "Input error" dialog.
            {
                DialogAnswerer inputError;
                Click(w, "btCalc");
                QCOMPARE(inputError.seen.title, QStringLiteral("Input error"));
                QCOMPARE(inputError.seen.transientParent, w->windowHandle());
            }
            // No number: the unexpected-error dialog.
            for (QLineEdit *box : w->findChildren<QLineEdit *>())
                if (!box->isReadOnly())
                    box->setText(QStringLiteral("12a"));
            // Every writable box now holds "12a", so the first one read fails in whichever window
            // the row names.
            DialogAnswerer error;
            Click(w, "btCalc");
            QVERIFY(error.seen.text.startsWith(QStringLiteral("\"12a\" is an invalid float.")));
            QCOMPARE(error.seen.transientParent, w->windowHandle());
        });
    }

    void shouldCloseByTitleBarAsByClose()
    {
        for (bool titleBar : {false, true}) {
            // When the actions have already closed the window, WhileShown finds it hidden and does
            // not click "Close" itself.
            WhileShown("fSchering", [titleBar](QDialog *w) {
                Type(w, "edR2", "7");
                if (titleBar)
                    w->close();
                else
                    Click(w, "btClose");
            });
            // Both ways of closing have to end the dialog with the same result.
            QCOMPARE(BridgeWindow("fSchering")->result(), int(QDialog::Rejected));
            QVERIFY(fBridges->isVisible());
        }
        // The text typed before the title bar closed the window is still there, so closing that
        // way keeps inputs as "Close" does.
        WhileShown("fSchering", [](QDialog *w) { QCOMPARE(Text(w, "edR2"), QStringLiteral("7")); });
    }

    // Neither key closes the window: Enter calculates, here into the dialog
    // about the empty boxes, and Esc does nothing.
    void shouldStayOpenOnEnterAndEscape_data() { AddRowPerBridgeWindow(); }

    void shouldStayOpenOnEnterAndEscape()
    {
        QFETCH(QString, window);
        WhileShown(window, [&](QDialog *w) {
            QWidget *box = Find(w, qPrintable(ValueBoxesOf(window).first()));
            DialogAnswerer inputError;
            // Does not return until the answerer has closed the message box that the calculation
            // opens over the empty inputs.
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(inputError.seen.shown);
            QCOMPARE(inputError.seen.title, QStringLiteral("Input error"));
            QTest::keyClick(box, Qt::Key_Escape);
            QVERIFY(w->isVisible());
            // The bridge window must again be the modal window on top, so neither the answered
            // message box nor Esc has ended its showing.
            QCOMPARE(QApplication::activeModalWidget(), w);
        });
    }

    void shouldCycleTabThroughInputsAndCalculate_data() { AddRowPerBridgeWindow(); }

    void shouldCycleTabThroughInputsAndCalculate()
    {
        QFETCH(QString, window);
        WhileShown(window, [&](QDialog *w) {
            // The expected path is each input in box order, then "Calculate", then back to the
            // first input. Result boxes and "Close" are left out, so a Tab that stops on one of
            // them fails.
            QStringList cycle = ValueBoxesOf(window).mid(0, InputCountOf(window));
            cycle << "btCalc" << cycle.first();
            // Starts at the second entry because opening the window has already put the focus in
            // the first box. The focused widget is looked up again for each key, as the previous
            // Tab has moved it.
            for (const QString &next : cycle.mid(1)) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), Find(w, qPrintable(next)));
            }
        });
    }

    // Window flags are set when a window is made, so they can be read without showing it.
    void shouldOfferOnlyACloseBox()
    {
        for (const QString &name : BridgeWindowNames()) {
            const QDialog *window = BridgeWindow(name);
            const Qt::WindowFlags flags = window->windowFlags();
            QVERIFY(flags & Qt::WindowCloseButtonHint);
            QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
            QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        }
    }
};

// Creates the application object before the test object runs, so initTestCase already has one to
// prepare.
QTEST_MAIN(TestAcBridges)
#include "tst_acbridges.moc"
