// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window driven as a user would: typing, menu items, "Calculate"
// and the dialogs that answer.

#include "accessibility/spokenwords.h"
#include "app/application.h"
#include "bridges/bridges.h"
#include "separators.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>

#include <memory>

namespace {

const char *const Inputs[] = {"edR1", "edR2", "edR3"};
const char *const UnitLabels[] = {"laUR1", "laUR2", "laUR3", "laUR4"};
const QString InvalidFloatSuffix = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the program.");

void TypeInputs(const QStringList &texts)
{
    for (int i = 0; i < 3; ++i)
        Type(fBridges, Inputs[i], texts.value(i));
}

QStringList InputTexts()
{
    return {Text(fBridges, "edR1"), Text(fBridges, "edR2"), Text(fBridges, "edR3")};
}

QStringList UnitCaptions()
{
    QStringList captions;
    for (const char *name : UnitLabels)
        captions << Find<QLabel>(fBridges, name)->text();
    return captions;
}

QStringList CheckedOptions()
{
    QStringList checked;
    for (QAction *action : fBridges->findChildren<QAction *>())
        if (action->isChecked())
            checked << action->objectName();
    checked.sort();
    return checked;
}

// Runs an action that is expected to open exactly one message box.
template <typename Action>
SeenDialog AnswerDialog(Action action, QMessageBox::StandardButton answer = QMessageBox::Ok)
{
    DialogAnswerer answerer(answer);
    action();
    return answerer.seen;
}

} // namespace

// AddressSanitizer makes the program several times slower, the more so on a
// busy machine.
#ifdef __SANITIZE_ADDRESS__
constexpr int SanitizerSlowdown = 5;
#else
constexpr int SanitizerSlowdown = 1;
#endif

class TestBridges : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Abort in the unexpected-error dialog is tried in a child process.
        PrepareApplication();
    }

    void init() { QVERIFY(StartWindows()); }

    void cleanup() { DestroyWindows(); }

    void shouldStartWithDefaultsAndEmptyBoxes()
    {
        QCOMPARE(CheckedOptions(),
                 (QStringList{"mOptionsCMicro", "mOptionsDecimals3", "mOptionsKeepInput",
                              "mOptionsLMilliHenry", "mOptionsRKiloOhm"}));
        QCOMPARE(InputTexts(), (QStringList{"", "", ""}));
        QCOMPARE(Text(fBridges, "edR4"), QString());
        QCOMPARE(QApplication::focusWidget(), Find(fBridges, "edR1"));
        QCOMPARE(UnitCaptions(), (QStringList{"kΩ", "kΩ", "kΩ", "kΩ"}));
    }

    void shouldWriteSubscriptsAtCreation()
    {
        QCOMPARE(Text(fBridges, "edFormula"), QStringLiteral("R₄ = R₃ · (R₂ / R₁)"));
        QCOMPARE(Find<QLabel>(fBridges, "laR1")->text(), QStringLiteral("Resistance R₁"));
        QCOMPARE(Find<QLabel>(fBridges, "laR4")->text(), QStringLiteral("Resistance R₄"));
        const QString details = Find<QPlainTextEdit>(fBridges, "edDetails")->toPlainText();
        QVERIFY(details.contains(QStringLiteral("resistor R₃. This allows")));
        QVERIFY(details.endsWith(QStringLiteral("unknown resistor R₄.")));
        QVERIFY(details.startsWith(QStringLiteral("Wheatstone’s  bridge is a  simple")));
    }

    void shouldCalculateR4_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("r4");
        QTest::newRow("kilo-ohm") << QStringList{"2", "3", "4"} << QStringList{} << "6";
        QTest::newRow("ohm") << QStringList{"2", "3", "4"} << QStringList{"mOptionsROhm"} << "6";
        QTest::newRow("quarter") << QStringList{"4", "1", "1"} << QStringList{} << "0.25";
        QTest::newRow("thirds") << QStringList{"3", "2", "1"} << QStringList{} << "0.667";
        QTest::newRow("integer") << QStringList{"3", "2", "1"} << QStringList{"mOptionsDecimals0"}
                                 << "1";
        QTest::newRow("small result")
            << QStringList{"10000", "1", "1"} << QStringList{} << "1.00E-4";
        QTest::newRow("exponent input")
            << QStringList{"2e3", "5E-1", "4E+3"} << QStringList{} << "1";
        QTest::newRow("subnormal accepted")
            << QStringList{"1", "1e-320", "1"} << QStringList{"mOptionsROhm"} << "1.00E-320";
        QTest::newRow("infinite R1 gives zero")
            << QStringList{"inf", "1", "1"} << QStringList{} << "0";
        // R2 x R3 / R1 would show 63138403152.841.
        QTest::newRow("divided before multiplied")
            << QStringList{"0.004207", "29969.6", "8863.09"} << QStringList{} << "63138403152.84";
    }

    void shouldCalculateR4()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, options);
        QFETCH(QString, r4);
        for (const QString &option : options)
            Choose(fBridges, qPrintable(option));
        TypeInputs(inputs);
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), r4);
        QCOMPARE(InputTexts(), inputs);
    }

    void shouldReportInputErrors_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        QTest::newRow("R2 missing") << QStringList{"1", "", "1"} << "Missing parameter value!"
                                    << "edR2";
        QTest::newRow("R1 and R3 missing") << QStringList{"", "1", ""} << "Missing parameter value!"
                                           << "edR1";
        QTest::newRow("R1 zero") << QStringList{"0", "1", "1"}
                                 << "Parameter value must be positive!"
                                 << "edR1";
        QTest::newRow("R1 negative")
            << QStringList{"-2", "1", "1"} << "Parameter value must be positive!"
            << "edR1";
        QTest::newRow("R3 minus zero")
            << QStringList{"1", "1", "-0"} << "Parameter value must be positive!"
            << "edR3";
        QTest::newRow("R2 underflows to zero")
            << QStringList{"1", "1e-400", "1"} << "Parameter value must be positive!"
            << "edR2";
        QTest::newRow("R3 minus infinity")
            << QStringList{"1", "1", "-inf"} << "Parameter value must be positive!"
            << "edR3";
        QTest::newRow("first failure wins")
            << QStringList{"1", "", "-1"} << "Missing parameter value!"
            << "edR2";
    }

    void shouldReportInputErrors()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        TypeInputs({"2", "3", "4"});
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));

        TypeInputs(inputs);
        const SeenDialog seen = AnswerDialog([] { Click(fBridges, "btCalc"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("Input error"));
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(seen.focusWhenShown, Find(fBridges, qPrintable(focused)));
        QCOMPARE(fBridges->focusWidget(), Find(fBridges, qPrintable(focused)));
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
    }

    void shouldReportErrorsThatEndTheCommand_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::newRow("not a number")
            << QStringList{"12a", "1", "1"} << "\"12a\" is an invalid float.";
        QTest::newRow("blanks") << QStringList{"1", "   ", "1"} << "\"   \" is an invalid float.";
        QTest::newRow("comma") << QStringList{"1,5", "1", "1"} << "\"1,5\" is an invalid float.";
        QTest::newRow("nan") << QStringList{"1", "NaN", "1"} << "Invalid floating point operation.";
        QTest::newRow("infinite result")
            << QStringList{"1", "1", "inf"} << "Invalid floating point operation.";
        QTest::newRow("overflow") << QStringList{"1e-320", "1e300", "1"}
                                  << "Floating point overflow.";
        QTest::newRow("too large to show")
            << QStringList{"1", "1e16", "1"} << "Invalid floating point operation.";
        // Up to 160 characters a text is shown whole; from 161 on by its first
        // and last 80.
        const QString longest = QString(159, '7') + 'a';
        QTest::newRow("160 characters")
            << QStringList{"1", longest, "1"} << "\"" + longest + "\" is an invalid float.";
        const QString shortened = QString(80, '1') + 'a' + QString(80, '2');
        QTest::newRow("161 characters") << QStringList{"1", shortened, "1"}
                                        << "\"" + QString(80, '1') + QChar(0x2026) +
                                               QString(80, '2') + "\" is an invalid float.";
    }

    void shouldReportErrorsThatEndTheCommand()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        TypeInputs({"2", "3", "4"});
        Click(fBridges, "btCalc");

        TypeInputs(inputs);
        const SeenDialog seen = AnswerDialog([] { Click(fBridges, "btCalc"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, QStringLiteral("tst_bridges"));
        QCOMPARE(seen.text, message + InvalidFloatSuffix);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons,
                 (QList<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::Abort}));
        QCOMPARE(seen.defaultButton, QMessageBox::Ok);
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));

        // The program goes on and still calculates.
        TypeInputs({"4", "1", "1"});
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("0.25"));
    }

    // A pasted page of text is answered at once by a dialog that fits on the
    // screen: the text shown by its beginning and end.
    void shouldShowLongBadInputShortened_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("1 MB of digits") << QString(1 << 20, '7');
        QTest::newRow("30000 characters with blanks") << QString("12 ").repeated(10000);
        QTest::newRow("characters beyond the BMP at the cuts")
            << QString(79, 'a') + "😀" + QString(300, 'b') + "😀" + QString(79, 'c');
    }

    void shouldShowLongBadInputShortened()
    {
        QFETCH(QString, text);
        TypeInputs({"2", "", "4"});
        Paste(fBridges, "edR2", text);
        QCOMPARE(Text(fBridges, "edR2").size(), text.size());
        QElapsedTimer clock;
        clock.start();
        const SeenDialog seen = AnswerDialog([] { Click(fBridges, "btCalc"); });
        QVERIFY2(clock.elapsed() < 1000 * SanitizerSlowdown,
                 qPrintable(QString::number(clock.elapsed())));
        QVERIFY(seen.shown);
        QVERIFY(seen.text.size() < 400);
        QVERIFY(seen.text.isValidUtf16());
        QVERIFY(seen.text.startsWith('"' + text.left(40)));
        QVERIFY(seen.text.contains(QChar(0x2026)));
        QVERIFY(
            seen.text.endsWith(text.right(40) + "\" is an invalid float." + InvalidFloatSuffix));
        QVERIFY2(seen.screenArea.contains(seen.frame),
                 qPrintable(QString("%1x%2").arg(seen.frame.width()).arg(seen.frame.height())));

        TypeInputs({"2", "3", "4"});
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
    }

    // Only Abort ends the program; Esc answers OK, as the dialog's sentence
    // promises of every answer but Abort.
    void shouldEndTheProgramOnlyOnAbort_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("Abort") << "abort" << QByteArray("dialog shown\n");
        QTest::newRow("Esc") << "escape" << QByteArray("dialog shown\nwent on\n");
    }

    void shouldEndTheProgramOnlyOnAbort()
    {
        QFETCH(QString, answer);
        QFETCH(QByteArray, output);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVANE_ABORT_CHILD", answer);
        child.setProcessEnvironment(environment);
        // Read in text mode: Windows' C library ends the line with "\r\n".
        child.start(QCoreApplication::applicationFilePath(), {},
                    QIODevice::ReadWrite | QIODevice::Text);
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput(), output);
    }

    void shouldResetWheatstoneBridge_data()
    {
        QTest::addColumn<bool>("keepInput");
        QTest::addColumn<QStringList>("inputsAfter");
        QTest::newRow("keep") << true << QStringList{"2", "3", "4"};
        QTest::newRow("do not keep") << false << QStringList{"", "", ""};
    }

    void shouldResetWheatstoneBridge()
    {
        QFETCH(bool, keepInput);
        QFETCH(QStringList, inputsAfter);
        TypeInputs({"2", "3", "4"});
        Click(fBridges, "btCalc");
        if (!keepInput)
            Choose(fBridges, "mOptionsKeepInput");
        Choose(fBridges, "mBridgeWheatstone");
        QCOMPARE(InputTexts(), inputsAfter);
        QCOMPARE(Text(fBridges, "edR4"), QString());
        QCOMPARE(QApplication::focusWidget(), Find(fBridges, "edR1"));
        QCOMPARE(UnitCaptions(), (QStringList{"kΩ", "kΩ", "kΩ", "kΩ"}));
    }

    void shouldSetCheckMarks_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("checked");
        const QStringList defaults{"mOptionsCMicro", "mOptionsDecimals3", "mOptionsKeepInput",
                                   "mOptionsLMilliHenry", "mOptionsRKiloOhm"};
        auto with = [&](const QString &off, const QString &on) {
            QStringList marks = defaults;
            marks.removeOne(off);
            if (!on.isEmpty())
                marks << on;
            marks.sort();
            return marks;
        };
        QTest::newRow("ohm") << QStringList{"mOptionsROhm"}
                             << with("mOptionsRKiloOhm", "mOptionsROhm");
        QTest::newRow("ohm, kilo-ohm")
            << QStringList{"mOptionsROhm", "mOptionsRKiloOhm"} << defaults;
        QTest::newRow("kilo-ohm again") << QStringList{"mOptionsRKiloOhm"} << defaults;
        QTest::newRow("nano") << QStringList{"mOptionsCNano"}
                              << with("mOptionsCMicro", "mOptionsCNano");
        QTest::newRow("micro again") << QStringList{"mOptionsCMicro"} << defaults;
        QTest::newRow("henry") << QStringList{"mOptionsLHenry"}
                               << with("mOptionsLMilliHenry", "mOptionsLHenry");
        QTest::newRow("henry, millihenry")
            << QStringList{"mOptionsLHenry", "mOptionsLMilliHenry"} << defaults;
        QTest::newRow("integer") << QStringList{"mOptionsDecimals0"}
                                 << with("mOptionsDecimals3", "mOptionsDecimals0");
        QTest::newRow("1 decimal")
            << QStringList{"mOptionsDecimals1"} << with("mOptionsDecimals3", "mOptionsDecimals1");
        QTest::newRow("2 then 3 decimals")
            << QStringList{"mOptionsDecimals2", "mOptionsDecimals3"} << defaults;
        QTest::newRow("3 decimals again") << QStringList{"mOptionsDecimals3"} << defaults;
        QTest::newRow("keep off") << QStringList{"mOptionsKeepInput"}
                                  << with("mOptionsKeepInput", "");
        QTest::newRow("keep twice")
            << QStringList{"mOptionsKeepInput", "mOptionsKeepInput"} << defaults;
    }

    void shouldSetCheckMarks()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, checked);
        TypeInputs({"2.5", "", "1"});
        for (const QString &item : items)
            Choose(fBridges, qPrintable(item));
        QCOMPARE(CheckedOptions(), checked);
    }

    void shouldConvertKeptInputs_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("converted");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("r4");
        QTest::newRow("to ohm") << QStringList{"mOptionsROhm"} << QStringList{"2.5", "", "0.004"}
                                << QStringList{"2500", "", "4"} << "Ω"
                                << "";
        QTest::newRow("and back") << QStringList{"mOptionsROhm", "mOptionsRKiloOhm"}
                                  << QStringList{"2.5", "", "0.004"}
                                  << QStringList{"2.5", "", "0.004"} << "kΩ"
                                  << "";
        QTest::newRow("integer") << QStringList{"mOptionsDecimals0", "mOptionsROhm"}
                                 << QStringList{"1.4", "1", "1"}
                                 << QStringList{"1400", "1000", "1000"} << "Ω"
                                 << "";
        // A kept input is the user's own number: the decimals shown for
        // results do not round it.
        QTest::newRow("integer and back")
            << QStringList{"mOptionsDecimals0", "mOptionsROhm", "mOptionsRKiloOhm"}
            << QStringList{"1.4", "1", "1"} << QStringList{"1.4", "1", "1"} << "kΩ"
            << "";
        QTest::newRow("to kilo-ohm with all digits")
            << QStringList{"mOptionsKeepInput", "mOptionsROhm", "mOptionsKeepInput",
                           "mOptionsRKiloOhm"}
            << QStringList{"1.5", "1234.5678", "3.3333333"}
            << QStringList{"0.0015", "1.2345678", "0.0033333333"} << "kΩ"
            << "";
        QTest::newRow("integer, ohm, kilo-ohm and back")
            << QStringList{"mOptionsDecimals0", "mOptionsKeepInput", "mOptionsROhm",
                           "mOptionsKeepInput", "mOptionsRKiloOhm",  "mOptionsROhm"}
            << QStringList{"1.5", "1234", "3.3333333"} << QStringList{"1.5", "1234", "3.3333333"}
            << "Ω"
            << "";
        QTest::newRow("small result")
            << QStringList{"mOptionsKeepInput", "mOptionsROhm", "mOptionsKeepInput",
                           "mOptionsRKiloOhm"}
            << QStringList{"0.4", "", ""} << QStringList{"0.0004", "", ""} << "kΩ"
            << "";
        QTest::newRow("exponent form and beyond what results can show")
            << QStringList{"mOptionsROhm"} << QStringList{"1e-9", "1e13", "1e400"}
            << QStringList{"1E-6", "1E16", "+Inf"} << "Ω"
            << "";
        QTest::newRow("fifteen digits")
            << QStringList{"mOptionsROhm"} << QStringList{"0.1234567890123456789", "", "7"}
            << QStringList{"123.456789012346", "", "7000"} << "Ω"
            << "";
        // One division by 1000, 286.8500392559535 / 1000 rounded once; a
        // multiplication by 0.001 would end in ...954.
        QTest::newRow("to kilo-ohm divides by 1000")
            << QStringList{"mOptionsKeepInput", "mOptionsROhm", "mOptionsKeepInput",
                           "mOptionsRKiloOhm"}
            << QStringList{"286.8500392559535", "", ""} << QStringList{"0.286850039255953", "", ""}
            << "kΩ"
            << "";
        // A division by 0.001 would end in ...714.
        QTest::newRow("to ohm multiplies by 1000")
            << QStringList{"mOptionsROhm"} << QStringList{"", "2026.625102537145", ""}
            << QStringList{"", "2026625.10253715", ""} << "Ω"
            << "";
        QTest::newRow("same unit")
            << QStringList{"mOptionsRKiloOhm"} << QStringList{"2.50", " 1 ", "1e3"}
            << QStringList{"2.50", " 1 ", "1e3"} << "kΩ"
            << "";
        QTest::newRow("not kept") << QStringList{"mOptionsKeepInput", "mOptionsROhm"}
                                  << QStringList{"2.5", "", "1"} << QStringList{"2.5", "", "1"}
                                  << "Ω"
                                  << "";
        QTest::newRow("not kept, back with keep")
            << QStringList{"mOptionsKeepInput", "mOptionsROhm", "mOptionsKeepInput",
                           "mOptionsRKiloOhm"}
            << QStringList{"2500", "", "1"} << QStringList{"2.5", "", "0.001"} << "kΩ"
            << "";
        QTest::newRow("decimals alone")
            << QStringList{"mOptionsDecimals0"} << QStringList{"2.345", "", ""}
            << QStringList{"2.345", "", ""} << "kΩ"
            << "9";
    }

    void shouldConvertKeptInputs()
    {
        QFETCH(QStringList, items);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, converted);
        QFETCH(QString, unit);
        QFETCH(QString, r4);
        TypeInputs(inputs);
        Find<QLineEdit>(fBridges, "edR4")->setText("9"); // an earlier result
        for (const QString &item : items)
            Choose(fBridges, qPrintable(item));
        QCOMPARE(InputTexts(), converted);
        QCOMPARE(UnitCaptions(), QStringList(4, unit));
        QCOMPARE(Text(fBridges, "edR4"), r4);
    }

    void shouldGiveTypedInputsBackAfterUnitRoundTrip_data()
    {
        QTest::addColumn<QString>("decimals");
        for (int decimals = 0; decimals <= 3; ++decimals)
            QTest::addRow("%d decimals", decimals) << QString("mOptionsDecimals%1").arg(decimals);
    }

    void shouldGiveTypedInputsBackAfterUnitRoundTrip()
    {
        QFETCH(QString, decimals);
        const QStringList typed{"1.5", "1234.5678", "3.3333333"};
        Choose(fBridges, qPrintable(decimals));
        TypeInputs(typed);
        Choose(fBridges, "mOptionsROhm");
        QCOMPARE(InputTexts(), (QStringList{"1500", "1234567.8", "3333.3333"}));
        Choose(fBridges, "mOptionsRKiloOhm");
        QCOMPARE(InputTexts(), typed);
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"),
                 (QStringList{"2743", "2743.5", "2743.48", "2743.484"}[decimals.right(1).toInt()]));
    }

    void shouldShrinkUnitLabelWithItsText()
    {
        auto *label = Find<QLabel>(fBridges, "laUR1");
        const QRect before = label->geometry();
        Choose(fBridges, "mOptionsROhm");
        QCOMPARE(label->geometry().topLeft(), before.topLeft());
        QVERIFY(label->width() < before.width());
    }

    void shouldKeepUnitsAndNumbersInStepAfterFailedConversion_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("inOhm");
        QTest::addColumn<QStringList>("back");
        QTest::addColumn<QString>("backMessage");
        const QString abc = "\"abc\" is an invalid float.";
        QTest::newRow("not a number")
            << QStringList{"abc", "2.5", "1"} << abc << QStringList{"abc", "2500", "1000"}
            << QStringList{"abc", "2.5", "1"} << abc;
        QTest::newRow("overflows in ohm")
            << QStringList{"2", "1e306", "4"} << "Floating point overflow."
            << QStringList{"2000", "", "4000"} << QStringList{"2", "", "4"} << "";
        // The first box that fails is the one reported.
        QTest::newRow("two not numbers")
            << QStringList{"abc", "2.5", "xyz"} << abc << QStringList{"abc", "2500", "xyz"}
            << QStringList{"abc", "2.5", "xyz"} << abc;
    }

    void shouldKeepUnitsAndNumbersInStepAfterFailedConversion()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, message);
        QFETCH(QStringList, inOhm);
        QFETCH(QStringList, back);
        QFETCH(QString, backMessage);
        TypeInputs(inputs);
        const SeenDialog seen = AnswerDialog([] { Choose(fBridges, "mOptionsROhm"); });
        QCOMPARE(seen.text, message + InvalidFloatSuffix);
        QCOMPARE(InputTexts(), inOhm);
        QCOMPARE(UnitCaptions(), QStringList(4, "Ω"));
        QCOMPARE(CheckedOptions().contains("mOptionsROhm"), true);

        // Every number left is in ohms: back to kilo-ohms gives the typed values.
        if (backMessage.isEmpty()) {
            Choose(fBridges, "mOptionsRKiloOhm");
        } else {
            const SeenDialog again = AnswerDialog([] { Choose(fBridges, "mOptionsRKiloOhm"); });
            QCOMPARE(again.text, backMessage + InvalidFloatSuffix);
        }
        QCOMPARE(InputTexts(), back);
        QCOMPARE(UnitCaptions(), QStringList(4, "kΩ"));
    }

    void shouldNotReformatResultWhenDecimalsChange()
    {
        TypeInputs({"3", "2", "1"});
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("0.667"));
        Choose(fBridges, "mOptionsDecimals0");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("0.667"));
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("1"));
    }

    void shouldShowAbout()
    {
        TypeInputs({"2", "3", "4"});
        Click(fBridges, "btCalc");
        const SeenDialog seen = AnswerDialog([] { Choose(fBridges, "mHelpAbout"); });
        QCOMPARE(seen.title, QStringLiteral("About \"Quorvane\""));
        QCOMPARE(seen.transientParent, fBridges->windowHandle());
        const QStringList lines = seen.text.split("\r\n");
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("Electronic circuits."));
        QCOMPARE(lines[1], QStringLiteral("Measurement bridges: Wheatstone bridge, Maxwell bridge, "
                                          "Hay bridge, Schering bridge, Wien bridge."));
        // In the order of the "Bridge" menu, every bridge it opens.
        QStringList named;
        for (const QString &window : WindowNames())
            named << WithoutMnemonic(fBridges->MenuItem(BridgeOf(window))->text());
        QCOMPARE(lines[1], "Measurement bridges: " + named.join(", ") + '.');
        QCOMPARE(lines[2], QString());
        QVERIFY(lines[3].contains("1.0") && lines[3].contains("October 2022"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
        QCOMPARE(InputTexts(), (QStringList{"2", "3", "4"}));
    }

    void shouldExitWithoutQuestion()
    {
        TypeInputs({"2", "3", "4"});
        Choose(fBridges, "mBridgeExit");
        QVERIFY(!fBridges->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void shouldCycleTabThroughInputsAndCalculate()
    {
        QWidget *expected[] = {Find(fBridges, "edR2"), Find(fBridges, "edR3"),
                               Find(fBridges, "btCalc"), Find(fBridges, "edR1"),
                               Find(fBridges, "edR2")};
        Find(fBridges, "edR1")->setFocus();
        for (QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    // Enter calculates (tst_keyboard has the details); Esc neither closes
    // the window nor clears the result.
    void shouldCalculateOnEnterAndIgnoreEscape()
    {
        TypeInputs({"2", "3", "4"});
        QTest::keyClick(Find(fBridges, "edR3"), Qt::Key_Return);
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
        QTest::keyClick(Find(fBridges, "edR3"), Qt::Key_Escape);
        QVERIFY(fBridges->isVisible());
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("6"));
    }

    void shouldProtectResultsAndTexts()
    {
        for (const char *name : {"edR4", "edFormula"}) {
            auto *box = Find<QLineEdit>(fBridges, name);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->focusPolicy(), Qt::ClickFocus);
        }
        auto *details = Find<QPlainTextEdit>(fBridges, "edDetails");
        QVERIFY(details->isReadOnly());
        QCOMPARE(details->focusPolicy(), Qt::ClickFocus);
        QVERIFY(details->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    void shouldOfferMinimizeButNotMaximize()
    {
        const Qt::WindowFlags flags = fBridges->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void shouldFollowRegionalSeparators_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("r4");
        QTest::addColumn<QString>("error");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("german comma") << german << QStringList{"4", "1", "1"} << "0,25"
                                      << "";
        QTest::newRow("german point") << german << QStringList{"1.5", "1", "1"} << ""
                                      << "\"1.5\" is an invalid float.";
        QTest::newRow("german digits") << german << QStringList{"1,5", "3", "1"} << "2"
                                       << "";
        QTest::newRow("french blanks") << french << QStringList{" 12 ", "1", "1"} << ""
                                       << "\" 12 \" is an invalid float.";
        QTest::newRow("french comma") << french << QStringList{"4", "1", "1"} << "0,25"
                                      << "";
        QTest::newRow("english blanks") << english << QStringList{" 12 ", "12", "1"} << "1"
                                        << "";
        QTest::newRow("english comma") << english << QStringList{"1,5", "1", "1"} << ""
                                       << "\"1,5\" is an invalid float.";
    }

    void shouldFollowRegionalSeparators()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, inputs);
        QFETCH(QString, r4);
        QFETCH(QString, error);
        QLocale::setDefault(locale);
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCoreApplication::processEvents();
        TypeInputs(inputs);
        const SeenDialog seen = AnswerDialog([] { Click(fBridges, "btCalc"); });
        QCOMPARE(seen.shown, !error.isEmpty());
        if (seen.shown)
            QCOMPARE(seen.text, error + InvalidFloatSuffix);
        QCOMPARE(Text(fBridges, "edR4"), r4);
    }

    void shouldReduceSeparatorsToAscii_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<char>("ascii");
        QTest::newRow("full stop") << "." << '.';
        QTest::newRow("comma") << "," << ',';
        QTest::newRow("apostrophe") << "'" << '\'';
        QTest::newRow("no-break space") << QString(QChar(0x00A0)) << ' ';
        QTest::newRow("narrow no-break space") << QString(QChar(0x202F)) << ' ';
        QTest::newRow("thin space") << QString(QChar(0x2009)) << ' ';
        QTest::newRow("arabic decimal") << QString(QChar(0x066B)) << '.';
        QTest::newRow("arabic thousands") << QString(QChar(0x066C)) << ',';
        QTest::newRow("right quotation mark") << QString(QChar(0x2019)) << '\'';
        QTest::newRow("middle dot") << QString(QChar(0x00B7)) << '.';
        QTest::newRow("two characters") << ".." << '#';
        QTest::newRow("empty") << "" << '#';
        QTest::newRow("letter") << QString(QChar(0x00E9)) << '#';
    }

    void shouldReduceSeparatorsToAscii()
    {
        QFETCH(QString, separator);
        QFETCH(char, ascii);
        QCOMPARE(AsciiSeparator(separator, '#'), ascii);
    }
};

// The child process of shouldEndTheProgramOnlyOnAbort: the unexpected-error
// dialog answered with Abort must end the program at once with exit code 0;
// answered with Esc, the program goes on.
static int RunAbortChild(int argc, char **argv, const QByteArray &answer)
{
    QApplication application(argc, argv);
    PrepareApplication();
    calc::SetSeparators('.', ',');
    CreateWindows();
    fBridges->show();
    if (!QTest::qWaitForWindowActive(fBridges))
        return 2;
    Type(fBridges, "edR1", "12a");
    Type(fBridges, "edR2", "1");
    Type(fBridges, "edR3", "1");
    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box)
            std::printf("dialog shown\n");
    });
    {
        const auto answerer = answer == "escape"
                                  ? std::make_unique<DialogAnswerer>(Qt::Key_Escape)
                                  : std::make_unique<DialogAnswerer>(QMessageBox::Abort);
        Click(fBridges, "btCalc");
    }
    std::printf("went on\n");
    std::fflush(stdout);
    DestroyWindows();
    return 0;
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QUORVANE_ABORT_CHILD"))
        return RunAbortChild(argc, argv, qgetenv("QUORVANE_ABORT_CHILD"));
    QApplication application(argc, argv);
    TestBridges test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_bridges.moc"
