// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole sessions as a user would have them: seeded random sequences of typing,
// menu choices, opening and closing bridge windows and "Calculate", checked
// after every action against a model of what the boxes mean, with the
// bridges' formulas of its own; and a table of
// bad input in every input box of every window.

#include "app/application.h"
#include "testsupport.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <tuple>

namespace {

// Every message box, answered with OK as soon as it is up.
class DialogLog : public QObject {
public:
    DialogLog()
    {
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                texts << box->windowTitle() + ": " + box->text().section("\r\n", 0, 0);
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start();
    }
    QStringList texts;

private:
    QTimer timer;
    WaitingForDialog waiting;
};

struct Box {
    QByteArray name;
    char quantity; // R, C, L or F (hertz)
};

struct WindowData {
    QByteArray name;
    std::vector<Box> inputs;
    std::vector<Box> results;
};

char QuantityLetter(calc::Quantity quantity)
{
    switch (quantity) {
    case calc::Quantity::Resistance:
        return 'R';
    case calc::Quantity::Capacitance:
        return 'C';
    case calc::Quantity::Inductance:
        return 'L';
    default:
        return 'F';
    }
}

// Every window's boxes as its panel has them, in the order of the table.
const std::vector<WindowData> &Windows()
{
    static const std::vector<WindowData> windows = [] {
        std::vector<WindowData> all;
        for (const Bridge &bridge : Bridges()) {
            WindowData window{bridge.window, {}, {}};
            for (const TestBox &box : BoxesOf(bridge.window)) {
                (box.input ? window.inputs : window.results)
                    .push_back({box.name.toLatin1(), QuantityLetter(box.quantity)});
            }
            all.push_back(window);
        }
        return all;
    }();
    return windows;
}

const QStringList GoodTexts{"1", "2.5", "1000", "0.004", "47", "3.3E3", "1e-3", ".5"};
const QStringList BadTexts{"",
                           "   ",
                           "0",
                           "-0",
                           "-2",
                           "nan",
                           "inf",
                           "1e400",
                           "1e-400",
                           "1e-320",
                           QString(300, '9'),
                           "12a",
                           "1,5",
                           "1.2.3",
                           QStringLiteral("１"),
                           QStringLiteral("2·5"),
                           "+ 1"};
const char *const OptionItems[] = {"mOptionsRKiloOhm",  "mOptionsROhm",      "mOptionsCMicro",
                                   "mOptionsCNano",     "mOptionsLHenry",    "mOptionsLMilliHenry",
                                   "mOptionsDecimals0", "mOptionsDecimals1", "mOptionsDecimals2",
                                   "mOptionsDecimals3", "mOptionsKeepInput"};

// What the texts of this session mean, as a user reads them: the typed ones
// from this table, the ones the program writes (a kept input in another
// unit) by their plain decimal or exponent form; nothing for a text that is
// not a number.
std::optional<double> Number(const QString &text)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    static const QMap<QString, double> typed{{"1", 1},
                                             {"2.5", 2.5},
                                             {"1000", 1000},
                                             {"0.004", 0.004},
                                             {"47", 47},
                                             {"3.3E3", 3300},
                                             {"1e-3", 0.001},
                                             {".5", 0.5},
                                             {"0", 0},
                                             {"-0", -0.0},
                                             {"-2", -2},
                                             {"nan", std::nan("")},
                                             {"Nan", std::nan("")},
                                             {"inf", inf},
                                             {"+Inf", inf},
                                             {"1e400", inf},
                                             {"1e-400", 0},
                                             {"1e-320", 1e-320}};
    if (const auto it = typed.constFind(text); it != typed.constEnd())
        return *it;
    static const QRegularExpression written(R"(^-?(\d+(\.\d+)?)(E-?\d+)?$)");
    // No number is read from 256 characters or more.
    if (text.size() >= 256 || !written.match(text).hasMatch())
        return std::nullopt;
    const std::string digits = text.toStdString();
    double value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

double LabelFactor(const QString &caption)
{
    static const QMap<QString, double> factors{
        {"kΩ", 1000}, {"Ω", 1}, {"µF", 1e-6}, {"nF", 1e-9}, {"Hz", 1}};
    return factors.value(caption, std::nan(""));
}

const char *UnitLabel(char quantity)
{
    return quantity == 'R' ? "laUR2" : quantity == 'C' ? "laUC1" : "laUF";
}

// What "Calculate" must do with the current input texts: show results near
// these values, report an input that cannot be used, or either, where the
// values are so large or small that the order of the program's operations
// decides whether a double holds them.
struct Expectation {
    enum Kind { Results, Failure, Either } kind = Either;
    std::vector<long double> values; // physical results in the shown units
};

// The bridges' formulas as the textbook has them, in long double, from the
// inputs in ohms, farads and hertz in InputEdits order: each window's results
// in the order of its result boxes, in SI units; and whether its first input
// may be left empty.
struct Oracle {
    const char *window;
    bool firstOptional;
    std::vector<long double> (*results)(const std::vector<long double> &v);
};

const long double TwoPi = 2 * 3.14159265358979323846264338327950288L;

const Oracle Oracles[] = {
    {"fBridges", false, // R1, R2, R3
     [](const std::vector<long double> &v) { return std::vector{v[1] * v[2] / v[0]}; }},
    {"fMaxwell", true, // f, R2, R3, R1, C1
     [](const std::vector<long double> &v) {
         return std::vector{v[1] * v[2] / v[3], v[4] * v[1] * v[2]};
     }},
    {"fHay", false, // f, R2, R3, R1, C1
     [](const std::vector<long double> &v) {
         const long double w = TwoPi * v[0];
         const long double d = 1 + w * w * v[3] * v[3] * v[4] * v[4];
         return std::vector{w * w * v[4] * v[4] * v[3] * v[1] * v[2] / d, v[1] * v[2] * v[4] / d};
     }},
    {"fSchering", true, // f, R2, C3, R1, C1
     [](const std::vector<long double> &v) {
         return std::vector{v[1] * v[4] / v[2], v[2] * v[3] / v[1]};
     }},
    {"fWien", false, // R2, R4, C1, C3, R1, R3
     [](const std::vector<long double> &v) {
         return std::vector{1 / (TwoPi * std::sqrt(v[4] * v[5] * v[2] * v[3]))};
     }},
};

// A window's formula here, or nothing: a window this test cannot check.
const Oracle *OracleOf(const WindowData &window)
{
    for (const Oracle &oracle : Oracles)
        if (window.name == oracle.window)
            return &oracle;
    return nullptr;
}

Expectation Expected(const WindowData &window, const QStringList &texts, double r, double c,
                     double l, int decimals)
{
    const Oracle *oracle = OracleOf(window);
    std::vector<long double> v; // the inputs in ohms, farads and hertz
    bool usual = true;          // every input of a size a double holds in any order
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty() && i == 0 && oracle->firstOptional) {
            v.push_back(0);
            continue;
        }
        const std::optional<double> value = Number(texts[i]);
        if (!value || !(*value > 0))
            return {Expectation::Failure, {}};
        const char quantity = window.inputs[std::size_t(i)].quantity;
        const double factor = quantity == 'R' ? r : quantity == 'C' ? c : 1;
        const long double physical = static_cast<long double>(*value) * factor;
        usual = usual && physical >= 1e-30L && physical <= 1e30L;
        v.push_back(physical);
    }
    if (!usual)
        return {};
    std::vector<long double> x = oracle->results(v);
    // In the units shown.
    for (std::size_t i = 0; i < x.size(); ++i) {
        const char quantity = window.results[i].quantity;
        x[i] /= quantity == 'R' ? r : quantity == 'C' ? c : quantity == 'L' ? l : 1;
    }
    // A value whose 10^decimals multiple reaches 2^63 cannot be shown.
    const long double limit = 9223372036854775808.0L / std::pow(10.0L, decimals);
    Expectation::Kind kind = Expectation::Results;
    for (const long double value : x) {
        if (value > limit * (1 + 1e-9L))
            return {Expectation::Failure, {}};
        if (value > limit * (1 - 1e-9L))
            kind = Expectation::Either;
    }
    return {kind, x};
}

// Whether `text` is how a result of about `value` is shown with `decimals`
// decimals: to the nearest multiple of 10^-decimals without trailing zeros,
// from 10^15 on in the exponent form with 15 digits, and below half of
// 10^-decimals in the exponent form with `decimals` digits (at least 2).
bool Shows(const QString &text, long double value, int decimals)
{
    static const QRegularExpression fixed(R"(^\d+(\.\d*[1-9])?$)");
    static const QRegularExpression large(R"(^[1-9](\.\d*[1-9])?E1[5-9]$)");
    const std::optional<double> shown = Number(text);
    if (!shown)
        return false;
    const long double error = std::abs(*shown - value);
    const long double unit = std::pow(10.0L, -decimals);
    const long double slack = 1e-9L;
    const bool rounded = value >= unit / 2 * (1 - slack);
    const bool tiny = value < unit / 2 * (1 + slack);
    if (rounded && fixed.match(text).hasMatch() && value < 1e15L * (1 + slack)) {
        const qsizetype point = text.indexOf('.');
        if (point >= 0 && text.size() - point - 1 > decimals)
            return false;
        return error <= unit / 2 * (1 + slack) + 1e-12L * value;
    }
    if (rounded && large.match(text).hasMatch() && value >= 1e15L * (1 - slack))
        return error <= 1e-12L * value;
    const int digits = std::max(decimals, 2);
    const QRegularExpression exponent(QString(R"(^[1-9]\.\d{%1}E-\d+$)").arg(digits - 1));
    if (tiny && exponent.match(text).hasMatch())
        return error <= value * std::pow(10.0L, 1 - digits) / 2 * (1 + slack);
    return false;
}

// What the session has put into the boxes: for each input box the physical
// value (ohms, farads, hertz) its text stands for, and how far conversions
// to other units may have rounded it.
struct Meaning {
    std::optional<double> physical;
    double tolerance = 0;
};

class Session {
public:
    explicit Session(unsigned seed) : random(seed) {}

    void run(int actions)
    {
        for (int i = 0; i < actions && !failed; ++i)
            mainWindowAction();
    }

    bool failed = false;
    QString failure;
    QStringList log;

private:
    template <typename T> const T &pick(const std::vector<T> &items)
    {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random)];
    }
    const QString &pick(const QStringList &items)
    {
        return items[std::uniform_int_distribution<qsizetype>(0, items.size() - 1)(random)];
    }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void fail(const QString &what)
    {
        if (!failed) {
            log << "FAILED: " + what;
            failure = what;
        }
        failed = true;
    }

    QString textOf(const WindowData &w, const char *box) { return Text(NamedWindow(w.name), box); }

    double shownFactor(const WindowData &w, char quantity)
    {
        return LabelFactor(Find<QLabel>(NamedWindow(w.name), UnitLabel(quantity))->text());
    }

    Meaning &meaning(const WindowData &w, const char *box)
    {
        return meanings[QString(w.name) + box];
    }

    void typeInto(const WindowData &w)
    {
        const Box &box = pick(w.inputs);
        const QString text = below(3) ? pick(GoodTexts) : pick(BadTexts);
        log << QString("type \"%1\" into %2.%3").arg(text, w.name, box.name);
        Type(NamedWindow(w.name), box.name, text);
        const std::optional<double> value = Number(text);
        meaning(w, box.name) = {
            value ? std::optional(*value * shownFactor(w, box.quantity)) : std::nullopt, 0};
    }

    void calculate(const WindowData &w)
    {
        if (!OracleOf(w))
            return fail(w.name + " has no formula in this test");
        QWidget *window = NamedWindow(w.name);
        QStringList inputs, before;
        for (const Box &box : w.inputs)
            inputs << Text(window, box.name);
        for (const Box &result : w.results)
            before << Text(window, result.name);
        const Expectation expected =
            Expected(w, inputs, resistance, capacitance, inductance, decimals);
        const qsizetype dialogs = dialogLog.texts.size();
        log << QString("Calculate in %1 with %2").arg(w.name, inputs.join(" | "));
        Click(window, "btCalc");
        QStringList after;
        for (const Box &result : w.results)
            after << Text(window, result.name);
        if (dialogLog.texts.size() > dialogs) {
            log << "  dialog " + dialogLog.texts.last();
            if (after != before)
                fail("results changed although the command failed: " + after.join(" | "));
            else if (expected.kind == Expectation::Results)
                fail("a dialog although every input is usable: " + dialogLog.texts.last());
        } else if (expected.kind == Expectation::Failure) {
            fail("no dialog although an input is unusable");
        } else if (expected.kind == Expectation::Results) {
            QStringList values;
            for (const long double value : expected.values)
                values << QString::number(double(value), 'g', 17);
            for (int i = 0; i < after.size(); ++i)
                if (!Shows(after[i], expected.values[std::size_t(i)], decimals))
                    fail("results " + after.join(" | ") + " for " + values.join(" | "));
        }
        results[w.name] = after;
    }

    // A unit of `quantity` may have changed for window `w`: the program
    // converts kept numbers (or, not keeping, reinterprets them).
    void unitChanged(const WindowData &w, char quantity, double oldFactor, double newFactor)
    {
        if (oldFactor == newFactor)
            return;
        for (const Box &box : w.inputs) {
            if (box.quantity != quantity)
                continue;
            Meaning &m = meaning(w, box.name);
            const std::optional<double> value = Number(textOf(w, box.name));
            if (!keepInput || !value)
                m = {value ? std::optional(*value * newFactor) : std::nullopt, 0};
            else // written again with 15 significant digits, whatever the decimals;
                 // below the normal range the multiplication itself rounds
                m.tolerance += 1e-14 * std::abs(*value * oldFactor) +
                               std::numeric_limits<double>::denorm_min() * newFactor;
        }
    }

    void chooseOption()
    {
        const char *item = OptionItems[below(std::size(OptionItems))];
        log << QString("choose %1").arg(item);
        const double oldResistance = shownFactor(Windows()[0], 'R');
        const qsizetype dialogs = dialogLog.texts.size();
        Choose(fBridges, item);
        if (dialogLog.texts.size() > dialogs)
            log << "  dialog " + dialogLog.texts.last();
        const QString option = item;
        if (option == "mOptionsRKiloOhm" || option == "mOptionsROhm") {
            resistance = option == "mOptionsRKiloOhm" ? 1000 : 1;
            unitChanged(Windows()[0], 'R', oldResistance, resistance);
            results["fBridges"] = QStringList{""};
        } else if (option == "mOptionsCMicro" || option == "mOptionsCNano") {
            capacitance = option == "mOptionsCMicro" ? 1e-6 : 1e-9;
        } else if (option == "mOptionsLHenry" || option == "mOptionsLMilliHenry") {
            inductance = option == "mOptionsLHenry" ? 1 : 0.001;
        } else if (option.startsWith("mOptionsDecimals")) {
            decimals = option.back().digitValue();
        } else {
            keepInput = !keepInput;
        }
    }

    void resetWheatstone()
    {
        log << "choose mBridgeWheatstone";
        Choose(fBridges, "mBridgeWheatstone");
        if (!keepInput)
            for (const Box &box : Windows()[0].inputs)
                meaning(Windows()[0], box.name) = {};
        results["fBridges"] = QStringList{""};
    }

    void openBridge()
    {
        // Any window but the main one.
        const WindowData &w = Windows()[1 + below(int(Windows().size()) - 1)];
        log << QString("open %1").arg(w.name);
        // Activation brings the units in line with the settings.
        const double oldR = shownFactor(w, 'R'), oldC = shownFactor(w, 'C');
        WhileShown(w.name, [&](QDialog *) {
            unitChanged(w, 'R', oldR, resistance);
            unitChanged(w, 'C', oldC, capacitance);
            if (!keepInput)
                for (const Box &box : w.inputs)
                    meaning(w, box.name) = {};
            results[w.name] = QStringList(qsizetype(w.results.size()), "");
            check();
            for (int i = below(12); i > 0 && !failed; --i) {
                if (below(3))
                    typeInto(w);
                else
                    calculate(w);
                check();
            }
            log << QString("close %1").arg(w.name);
        });
    }

    void mainWindowAction()
    {
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
            typeInto(Windows()[0]);
            break;
        case 3:
            calculate(Windows()[0]);
            break;
        case 4:
        case 5:
            chooseOption();
            break;
        case 6:
            resetWheatstone();
            break;
        default:
            openBridge();
            break;
        }
        check();
    }

    // After every action: the marks show the settings, every kept number
    // means what it meant when typed (in the unit its window shows now), and
    // every result box holds what the last calculation showed or nothing.
    void check()
    {
        const QMap<QString, bool> marks{
            {"mOptionsRKiloOhm", resistance == 1000}, {"mOptionsROhm", resistance == 1},
            {"mOptionsCMicro", capacitance == 1e-6},  {"mOptionsCNano", capacitance == 1e-9},
            {"mOptionsLHenry", inductance == 1},      {"mOptionsLMilliHenry", inductance == 0.001},
            {"mOptionsKeepInput", keepInput}};
        for (auto it = marks.begin(); it != marks.end(); ++it)
            if (Find<QAction>(fBridges, qPrintable(it.key()))->isChecked() != it.value())
                fail("check mark of " + it.key());
        for (int d = 0; d < 4; ++d)
            if (Find<QAction>(fBridges, qPrintable(QString("mOptionsDecimals%1").arg(d)))
                    ->isChecked() != (d == decimals))
                fail("check mark of decimals");
        for (const WindowData &w : Windows()) {
            for (const Box &box : w.inputs) {
                const Meaning &m = meaning(w, box.name);
                const std::optional<double> value = Number(textOf(w, box.name));
                if (!value || !m.physical || !std::isfinite(*m.physical))
                    continue;
                const double now = *value * shownFactor(w, box.quantity);
                const double slack = m.tolerance + 1e-12 * std::abs(*m.physical);
                if (!(std::abs(now - *m.physical) <= slack))
                    fail(QString("%1.%2 holds %3, which means %4 instead of %5")
                             .arg(w.name, box.name, textOf(w, box.name))
                             .arg(now)
                             .arg(*m.physical));
            }
            QStringList shown;
            for (const Box &result : w.results)
                shown << textOf(w, result.name);
            const QStringList expected =
                results.value(w.name, QStringList(qsizetype(w.results.size()), ""));
            if (shown != expected)
                fail(QString("%1 results %2 instead of %3")
                         .arg(w.name, shown.join(" | "), expected.join(" | ")));
        }
    }

    std::mt19937 random;
    DialogLog dialogLog;
    QMap<QString, Meaning> meanings;
    QMap<QString, QStringList> results;
    double resistance = 1000, capacitance = 1e-6, inductance = 0.001;
    int decimals = 3;
    bool keepInput = true;
};

} // namespace

class TestSessions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void init() { QVERIFY(StartWindows()); }

    void cleanup() { DestroyWindows(); }

    void shouldSurviveRandomSessions_data()
    {
        QTest::addColumn<unsigned>("seed");
        const QByteArray fixed = qgetenv("QUORVANE_SEED");
        if (!fixed.isEmpty()) {
            QTest::newRow(fixed.constData()) << fixed.toUInt();
            return;
        }
        for (unsigned seed : {1u, 2u, 3u, 20261220u})
            QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed;
    }

    void shouldSurviveRandomSessions()
    {
        QFETCH(unsigned, seed);
        Session session(seed);
        session.run(qEnvironmentVariableIntValue("QUORVANE_ACTIONS") > 0
                        ? qEnvironmentVariableIntValue("QUORVANE_ACTIONS")
                        : 600);
        if (session.failed)
            qWarning().noquote() << "seed" << seed << "actions:\n  " + session.log.join("\n  ");
        QVERIFY2(!session.failed, qPrintable(session.failure));
    }

    void shouldReportBadInputInEveryBox_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("pasted");
        const QString invalid = "%1: \"%2\" is an invalid float.";
        const std::pair<const char *, const char *> errors[] = {
            {"", "Input error: Missing parameter value!"},
            {"0", "Input error: Parameter value must be positive!"},
            {"-0", "Input error: Parameter value must be positive!"},
            {"-2", "Input error: Parameter value must be positive!"},
            {"1e-400", "Input error: Parameter value must be positive!"},
            {"-inf", "Input error: Parameter value must be positive!"},
            {"nan", "tst_sessions: Invalid floating point operation."},
        };
        const QStringList notNumbers{
            "   ", "12a", "1,5", "1.2.3", "+ 1", QStringLiteral("１"), QStringLiteral("2·5")};
        // Pasted texts that no key gives: a NUL character, and texts longer
        // than the 32,767 characters a box would hold by default.  The
        // blanks are trimmed, so only a whole text ends in the "0"; the
        // digits are no number, and their dialog shows them by their first
        // and last 80 around an ellipsis, for the first box of each window.
        const QString withNul = "1" + QString(QChar(0)) + "x";
        const QString longNumber(40000, '1');
        const QString longNumberShown = QString(80, '1') + QChar(0x2026) + QString(80, '1');
        const QString longBlanks = QString(40000, ' ') + "0";
        const std::tuple<const char *, QString, QString> pastes[] = {
            {"NUL inside", withNul, invalid.arg("tst_sessions", withNul)},
            {"40000 digits", longNumber, invalid.arg("tst_sessions", longNumberShown)},
            {"40000 blanks then 0", longBlanks, "Input error: Parameter value must be positive!"},
        };
        for (const WindowData &w : Windows()) {
            const Oracle *oracle = OracleOf(w);
            QVERIFY2(oracle, w.name + " has no formula in this test");
            for (const Box &box : w.inputs) {
                const bool optional = oracle->firstOptional && &box == &w.inputs.front();
                for (const auto &[text, dialog] : errors) {
                    if (!(optional && QString(text).isEmpty()))
                        QTest::addRow("%s %s \"%s\"", w.name.constData(), box.name.constData(),
                                      text)
                            << QString(w.name) << QString(box.name) << text << dialog << false;
                }
                for (const QString &text : notNumbers)
                    QTest::addRow("%s %s \"%s\"", w.name.constData(), box.name.constData(),
                                  qPrintable(text))
                        << QString(w.name) << QString(box.name) << text
                        << invalid.arg("tst_sessions", text) << false;
                for (const auto &[row, text, dialog] : pastes) {
                    if (text != longNumber || &box == &w.inputs.front())
                        QTest::addRow("%s %s pasted %s", w.name.constData(), box.name.constData(),
                                      row)
                            << QString(w.name) << QString(box.name) << text << dialog << true;
                }
            }
        }
    }

    // Bad input in any box gives its dialog, leaves every result as it was,
    // and the window calculates as before once the box is mended.
    void shouldReportBadInputInEveryBox()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, dialog);
        QFETCH(bool, pasted);
        const WindowData &w = *std::find_if(Windows().begin(), Windows().end(),
                                            [&](const WindowData &d) { return window == d.name; });
        auto exercise = [&](QWidget *shown) {
            for (const Box &input : w.inputs)
                Type(shown, input.name, "2");
            Click(shown, "btCalc");
            QStringList good;
            for (const Box &result : w.results)
                good << Text(shown, result.name);
            QVERIFY(!good.contains(QString()));

            if (pasted) {
                Paste(shown, qPrintable(box), text);
                QCOMPARE(Text(shown, qPrintable(box)), text);
            } else {
                Type(shown, qPrintable(box), text);
            }
            DialogLog dialogs;
            Click(shown, "btCalc");
            QCOMPARE(dialogs.texts, QStringList{dialog});
            for (int i = 0; i < int(w.results.size()); ++i)
                QCOMPARE(Text(shown, w.results[i].name), good[i]);

            Type(shown, qPrintable(box), "2");
            for (const Box &result : w.results)
                Find<QLineEdit>(shown, result.name)->clear();
            Click(shown, "btCalc");
            for (int i = 0; i < int(w.results.size()); ++i)
                QCOMPARE(Text(shown, w.results[i].name), good[i]);
        };
        InWindow(window, exercise);
    }
};

QTEST_MAIN(TestSessions)
#include "tst_sessions.moc"
