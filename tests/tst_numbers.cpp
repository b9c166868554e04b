// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "calcerror.h"
#include "checkedarithmetic.h"
#include "numberreading.h"
#include "numberwriting.h"
#include "separators.h"
#include "subscripts.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
const double qnan = std::numeric_limits<double>::quiet_NaN();

enum Failure { NoFailure, Convert, Invalid, DivZero, Overflow };

// Runs f and tells which error, if any, it raised.
template <typename F> Failure failureOf(F f)
{
    try {
        f();
    } catch (const calc::ConvertError &) {
        return Convert;
    } catch (const calc::InvalidOperation &) {
        return Invalid;
    } catch (const calc::DivisionByZero &) {
        return DivZero;
    } catch (const calc::Overflow &) {
        return Overflow;
    }
    return NoFailure;
}

// Same double, sign of zero included; all NaNs count as equal.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b);
    }
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

QByteArray show(double v)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QByteArray(buffer, static_cast<int>(r.ptr - buffer));
}

// Exact decimal expansion of |v| rounded to the given number of digits after
// the point, as printf's %e would write it.
std::string scientific(double v, int fractionDigits)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific,
                                 fractionDigits);
    return std::string(buffer, r.ptr);
}

std::string str(const QString &s)
{
    return s.toStdString();
}

QString q(const std::string &s)
{
    return QString::fromStdString(s);
}

// A data tag with the control characters of a box text made visible.
QByteArray tag(const char *prefix, const std::string &text)
{
    QByteArray t = prefix;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32) {
            t += "\\x" + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
        } else {
            t += c;
        }
    }
    return t;
}

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void errorMessages();
    void checkedOperations_data();
    void checkedOperations();

    void textToNumber_data();
    void textToNumber();
    void textToNumberMessageQuotesBoxText_data();
    void textToNumberMessageQuotesBoxText();
    void textToNumberLengthLimit();

    void integerPower_data();
    void integerPower();

    void significantDigits_data();
    void significantDigits();
    void cutAfterDroppedFour_data();
    void cutAfterDroppedFour();

    void formatGeneral_data();
    void formatGeneral();
    void formatExponent_data();
    void formatExponent();
    void formatValue_data();
    void formatValue();

    void subscriptTable();
    void subscriptIndices_data();
    void subscriptIndices();
    void plainIndices_data();
    void plainIndices();
};

void TestNumbers::initTestCase()
{
    QCOMPARE(calc::DecimalSeparator(), '.');
    QCOMPARE(calc::ThousandsSeparator(), ',');
}

void TestNumbers::init()
{
    calc::SetSeparators('.', ',');
}

void TestNumbers::cleanup()
{
    calc::SetSeparators('.', ',');
}

void TestNumbers::errorMessages()
{
    QCOMPARE(q(calc::ConvertError("12a").what()), q("\"12a\" is an invalid float"));
    QCOMPARE(q(calc::InvalidOperation().what()), q("Invalid floating point operation"));
    QCOMPARE(q(calc::DivisionByZero().what()), q("Floating point division by zero"));
    QCOMPARE(q(calc::Overflow().what()), q("Floating point overflow"));
    QCOMPARE(q(calc::Overflow().message()), q("Floating point overflow"));
    QCOMPARE(q(calc::ConvertError("12a").message()), q("\"12a\" is an invalid float"));
    // The window code catches them all as one kind.
    QVERIFY((std::is_base_of_v<calc::CalcError, calc::Overflow>));
    QVERIFY((std::is_base_of_v<std::runtime_error, calc::CalcError>));
}

enum Operation { OpAdd, OpMultiply, OpDivide, OpSquareRoot, OpGreater };

void TestNumbers::checkedOperations_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<double>("expected"); // Greater: 1 for true, 0 for false

    QTest::newRow("inf*1000") << int(OpMultiply) << inf << 1000.0 << NoFailure << inf;
    QTest::newRow("0*inf") << int(OpMultiply) << 0.0 << inf << Invalid << 0.0;
    QTest::newRow("max*2") << int(OpMultiply) << DBL_MAX << 2.0 << Overflow << 0.0;
    QTest::newRow("-max*2") << int(OpMultiply) << -DBL_MAX << 2.0 << Overflow << 0.0;
    QTest::newRow("underflow silent") << int(OpMultiply) << 1e-300 << -1e-300 << NoFailure << -0.0;
    QTest::newRow("nan*0") << int(OpMultiply) << qnan << 0.0 << NoFailure << qnan;
    QTest::newRow("inf-inf") << int(OpAdd) << inf << -inf << Invalid << 0.0;
    QTest::newRow("inf+inf") << int(OpAdd) << inf << inf << NoFailure << inf;
    QTest::newRow("inf+1") << int(OpAdd) << inf << 1.0 << NoFailure << inf;
    QTest::newRow("1+-inf") << int(OpAdd) << 1.0 << -inf << NoFailure << -inf;
    QTest::newRow("max+max") << int(OpAdd) << DBL_MAX << DBL_MAX << Overflow << 0.0;
    QTest::newRow("nan+inf") << int(OpAdd) << qnan << -inf << NoFailure << qnan;
    QTest::newRow("0/0") << int(OpDivide) << 0.0 << 0.0 << Invalid << 0.0;
    QTest::newRow("inf/inf") << int(OpDivide) << inf << -inf << Invalid << 0.0;
    QTest::newRow("1/0") << int(OpDivide) << 1.0 << 0.0 << DivZero << 0.0;
    QTest::newRow("-1/-0") << int(OpDivide) << -1.0 << -0.0 << DivZero << 0.0;
    QTest::newRow("inf/0") << int(OpDivide) << inf << 0.0 << NoFailure << inf;
    QTest::newRow("1/inf") << int(OpDivide) << 1.0 << inf << NoFailure << 0.0;
    QTest::newRow("max/0.5") << int(OpDivide) << DBL_MAX << 0.5 << Overflow << 0.0;
    QTest::newRow("nan/0") << int(OpDivide) << qnan << 0.0 << NoFailure << qnan;
    QTest::newRow("sqrt 2.25") << int(OpSquareRoot) << 2.25 << 0.0 << NoFailure << 1.5;
    QTest::newRow("sqrt -1") << int(OpSquareRoot) << -1.0 << 0.0 << Invalid << 0.0;
    QTest::newRow("sqrt -inf") << int(OpSquareRoot) << -inf << 0.0 << Invalid << 0.0;
    QTest::newRow("sqrt -0") << int(OpSquareRoot) << -0.0 << 0.0 << NoFailure << -0.0;
    QTest::newRow("sqrt qnan") << int(OpSquareRoot) << qnan << 0.0 << NoFailure << qnan;
    QTest::newRow("2>1") << int(OpGreater) << 2.0 << 1.0 << NoFailure << 1.0;
    QTest::newRow("0>-0") << int(OpGreater) << 0.0 << -0.0 << NoFailure << 0.0;
    QTest::newRow("-inf>-max") << int(OpGreater) << -inf << -DBL_MAX << NoFailure << 0.0;
    QTest::newRow("nan>1") << int(OpGreater) << qnan << 1.0 << Invalid << 0.0;
    QTest::newRow("1>qnan") << int(OpGreater) << 1.0 << qnan << Invalid << 0.0;
}

void TestNumbers::checkedOperations()
{
    QFETCH(int, op);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(Failure, failure);
    QFETCH(double, expected);

    double result = 0;
    const Failure actual = failureOf([&] {
        switch (op) {
        case OpAdd:
            result = calc::Add(a, b);
            break;
        case OpMultiply:
            result = calc::Multiply(a, b);
            break;
        case OpDivide:
            result = calc::Divide(a, b);
            break;
        case OpSquareRoot:
            result = calc::SquareRoot(a);
            break;
        default:
            result = calc::Greater(a, b) ? 1 : 0;
            break;
        }
    });
    QCOMPARE(actual, failure);
    if (failure == NoFailure) {
        QVERIFY2(same(result, expected), show(result).constData());
    }
}

void TestNumbers::textToNumber_data()
{
    QTest::addColumn<char>("decimal");
    QTest::addColumn<char>("thousands");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    struct Row {
        const char *text;
        bool valid;
        double expected;
    };
    const Row point[] = {
        {"1.5", true, 1.5},
        {"5.", true, 5},
        {".5", true, 0.5},
        {"2e3", true, 2000},
        {"2E+3", true, 2000},
        {"+7.25e-2", true, 0.0725},
        {"1E+", true, 1},
        {"1E-", true, 1},
        {".", true, 0},
        {"E5", true, 0},
        {"-5", true, -5},
        {"-0", true, -0.0},
        {"0.000", true, 0},
        {" 12 ", true, 12},
        {" \t1.5\r\n", true, 1.5},
        {"inf", true, inf},
        {"+INF", true, inf},
        {"-iNf", true, -inf},
        {"Nan", true, qnan},
        {"-nAN", true, qnan},
        {"1E", false, 0},
        {"+", false, 0},
        {"-", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1.2.3", false, 0},
        {"1 2", false, 0},
        {"--1", false, 0},
        {"+ 1", false, 0},
        {"0x10", false, 0},
        {"1,5", false, 0},
        {"1,000", false, 0},
        {" 1 ,", false, 0},
        {"12a", false, 0},
        {"1e5.5", false, 0},
        {"1e+-5", false, 0},
        {"infinity", false, 0},
        {"1e-400", true, 0.0},
        {"-1e-400", true, -0.0},
        {"1e-320", true, 1e-320},
        {"4e-324", true, 4.9406564584124654e-324},
        {"2e-324", true, 0.0},
        {"1e309", true, inf},
        {"-1e400", true, -inf},
        {"1e99999999999999999999", true, inf},
        {"1e18446744073709551616", true, inf}, // 2^64, as if to wrap to 0
        {"-1e-18446744073709551616", true, -0.0},
        {"0e99999999", true, 0.0},
        {"1e-99999999999", true, 0.0},
        {"-0.0e-99999999999999999999", true, -0.0},
        // Only 19 significant digits count.  2^53 + 1 lies halfway between
        // two doubles: the exact text is above it, its 19 digits are not.
        {"9007199254740993.0001", true, 9007199254740992.0},
        {"0009007199254740993.0001", true, 9007199254740992.0},
        {"90071992547409930001e-4", true, 9007199254740992.0},
        // The 20th digit rounds the 19th up, the carry rippling onto the
        // midpoint 2^53 + 3, which goes to the even double.
        {"9007199254740994.9995", true, 9007199254740996.0},
        // 1e18 + 64 is the midpoint of 1e18 and 1e18 + 128: a dropped half
        // keeps the even 19th digit on it, anything more moves beyond it.
        {"1000000000000000064.5", true, 1e18},
        {"1000000000000000064.50001", true, 1e18 + 128},
        {"1000000000000000063.5", true, 1e18},
        // Around the limits of an exact product or quotient of an integer and
        // a power of ten: above 2^53, and past 10^22.
        {"9007199254740993", true, 9007199254740992.0},
        {"9007199254740992e-22", true, 9007199254740992e-22},
        {"123e22", true, 123e22},
        {"123e23", true, 123e23},
        {"1e-23", true, 1e-23},
        {"0.00000000000000000000000123", true, 1.23e-24},
        {"00012.50e1", true, 125},
        // Twenty nines round up past the first digit: 1 and twenty zeros.
        {"99999999999999999999", true, 1e20},
        {"-9999999999999999999.5", true, -1e19},
        // 19 digits above 2^53 with a point or an exponent: converting the
        // integer first and then scaling it would round twice.
        {"5.859155487375175001", true, 5.859155487375175001},
        {"5859155487375175001e-15", true, 5859155487375175001e-15},
        {"0.5859155487375175001e1", true, 5.859155487375175001},
        {"1.5e5.", false, 0},
    };
    for (const Row &row : point) {
        QTest::newRow(tag("'.' ", row.text).constData())
            << '.' << ',' << QString::fromUtf8(row.text) << row.valid << row.expected;
    }

    const Row comma[] = {
        {"1,5", true, 1.5}, {",5", true, 0.5},   {"-2,5E1", true, -25},
        {"1.5", false, 0},  {"1,5,0", false, 0}, {"1.000", false, 0},
    };
    for (const Row &row : comma) {
        QTest::newRow(tag("',' ", row.text).constData())
            << ',' << '.' << QString::fromUtf8(row.text) << row.valid << row.expected;
    }

    // A blank as thousands separator: the trimmed blanks count as separators.
    QTest::newRow("blank thousands: 12") << ',' << ' ' << "12" << true << 12.0;
    QTest::newRow("blank thousands: ' 12 '") << ',' << ' ' << " 12 " << false << 0.0;
    QTest::newRow("blank thousands: '1 000'") << ',' << ' ' << "1 000" << false << 0.0;
    // Equal separators: the separator is only the decimal point.
    QTest::newRow("same separators") << ',' << ',' << "1,5" << true << 1.5;
    // The separator is taken as it comes, even a letter: its first occurrence
    // is the point, not part of a word.
    QTest::newRow("letter separator: 1n5") << 'n' << ',' << "1n5" << true << 1.5;
    QTest::newRow("letter separator: nan") << 'n' << ',' << "nan" << false << 0.0;
    // Other punctuation as separators.
    QTest::newRow("semicolon separator: 1;5") << ';' << ':' << "1;5" << true << 1.5;
    QTest::newRow("semicolon separator: 1:5") << ';' << ':' << "1:5" << false << 0.0;
    QTest::newRow("semicolon separator: 1.5") << ';' << ':' << "1.5" << false << 0.0;
    QTest::newRow("underscore thousands: 1_000") << '.' << '_' << "1_000" << false << 0.0;
    QTest::newRow("',' 1e5,3") << ',' << '.' << "1e5,3" << false << 0.0;
    QTest::newRow("',' 1,5,") << ',' << '.' << "1,5," << false << 0.0;
    // A blank as decimal separator: its first occurrence is the point, also
    // among the blanks that are trimmed away.
    QTest::newRow("blank separator: '1 5'") << ' ' << ',' << "1 5" << true << 1.5;
    QTest::newRow("blank separator: '1 5 '") << ' ' << ',' << "1 5 " << true << 1.5;
    QTest::newRow("blank separator: ' 15'") << ' ' << ',' << " 15" << true << 15.0;
}

void TestNumbers::textToNumber()
{
    QFETCH(char, decimal);
    QFETCH(char, thousands);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);

    calc::SetSeparators(decimal, thousands);
    const std::string box = str(text);
    if (valid) {
        const double value = calc::TextToNumber(box);
        QVERIFY2(same(value, expected), (show(value) + " expected " + show(expected)).constData());
    } else {
        try {
            const double value = calc::TextToNumber(box);
            QVERIFY2(false, ("read as " + show(value)).constData());
        } catch (const calc::ConvertError &e) {
            QCOMPARE(q(e.what()), q("\"" + box + "\" is an invalid float"));
        }
    }
}

void TestNumbers::textToNumberMessageQuotesBoxText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("12a") << "12a"
                         << R"("12a" is an invalid float)";
    QTest::newRow("three blanks") << "   "
                                  << R"("   " is an invalid float)";
    QTest::newRow("untrimmed") << " 1,5\t"
                               << "\" 1,5\t\" is an invalid float";
    // A pasted NUL character: the message goes on past it.
    const QChar nul(0);
    QTest::newRow("NUL inside") << "1" + QString(nul) + "x"
                                << "\"1" + QString(nul) + "x\" is an invalid float";
    QTest::newRow("NUL alone") << QString(nul) << "\"" + QString(nul) + "\" is an invalid float";
}

void TestNumbers::textToNumberMessageQuotesBoxText()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    try {
        calc::TextToNumber(str(text));
        QFAIL("no error");
    } catch (const calc::ConvertError &e) {
        QCOMPARE(QString::fromStdString(e.message()), message);
        QCOMPARE(QString::fromStdString(e.text()), text);
        // what() is the C string, up to a NUL.
        QCOMPARE(QString::fromUtf8(e.what()), message.left(message.indexOf(QChar(0))));
    }
}

void TestNumbers::textToNumberLengthLimit()
{
    // 255 characters after trimming are read; 256 are not.
    const std::string longest = std::string(254, '0') + "7";
    QCOMPARE(calc::TextToNumber(longest), 7.0);
    QCOMPARE(calc::TextToNumber("  " + longest + "\t "), 7.0);
    QCOMPARE(failureOf([&] { calc::TextToNumber("0" + longest); }), Convert);
}

void TestNumbers::integerPower_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<double>("expected");

    QTest::newRow("10^3") << 10.0 << 3 << NoFailure << 1000.0;
    QTest::newRow("10^22 exact") << 10.0 << 22 << NoFailure << 1e22;
    QTest::newRow("10^-3") << 10.0 << -3 << NoFailure << 1.0 / 1000.0;
    QTest::newRow("2^-2") << 2.0 << -2 << NoFailure << 0.25;
    QTest::newRow("-2^3") << -2.0 << 3 << NoFailure << -8.0;
    QTest::newRow("0^0") << 0.0 << 0 << NoFailure << 1.0;
    QTest::newRow("inf^0") << inf << 0 << NoFailure << 1.0;
    QTest::newRow("nan^0") << qnan << 0 << NoFailure << 1.0;
    QTest::newRow("inf^-1") << inf << -1 << NoFailure << 0.0;
    QTest::newRow("0^-1") << 0.0 << -1 << DivZero << 0.0;
    QTest::newRow("10^400") << 10.0 << 400 << Overflow << 0.0;
    QTest::newRow("10^-400") << 10.0 << -400 << Overflow << 0.0;
    // Long runs: the product settles or alternates long before the end.
    QTest::newRow("1^max") << 1.0 << INT_MAX << NoFailure << 1.0;
    QTest::newRow("-1^max") << -1.0 << INT_MAX << NoFailure << -1.0;
    QTest::newRow("-1^min") << -1.0 << INT_MIN << NoFailure << 1.0;
    QTest::newRow("-0.5^max") << -0.5 << INT_MAX << NoFailure << -0.0;
    QTest::newRow("-0.5^(max-1)") << -0.5 << INT_MAX - 1 << NoFailure << 0.0;
    QTest::newRow("0.5^min") << 0.5 << INT_MIN << DivZero << 0.0;
    QTest::newRow("2^min") << 2.0 << INT_MIN << Overflow << 0.0;
}

void TestNumbers::integerPower()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(Failure, failure);
    QFETCH(double, expected);

    double result = 0;
    QCOMPARE(failureOf([&] { result = calc::IntegerPower(x, n); }), failure);
    if (failure == NoFailure) {
        QVERIFY2(same(result, expected), show(result).constData());
    }
}

void TestNumbers::significantDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("short") << 1234.5 << "12345" << 3;
    QTest::newRow("negative") << -0.25 << "25" << -1;
    // 2^51 - 1/4 and 2^51 - 7/4: 18 exact digits ending in a half, rounded to
    // the even 17th digit (up from 7, down from 2).
    QTest::newRow("tie up to even") << 2251799813685247.75 << "22517998136852478" << 15;
    QTest::newRow("tie down to even") << 2251799813685246.25 << "22517998136852462" << 15;
    // 1 + 45 * 2^-52 = 1.0000000000000099920...: the rounding carries into
    // the 15th digit and the zeros it leaves are dropped.
    QTest::newRow("carry zeros") << 1.0 + 45 * 0x1p-52 << "100000000000001" << 0;
    // 1 + 347 * 2^-52 = 1.00000000000007704947...: rounded down onto a real 0.
    QTest::newRow("genuine zero") << 1.0 + 347 * 0x1p-52 << "10000000000000770" << 0;
    QTest::newRow("carry past first") << 0.99999999999999999 << "1" << 0;
    QTest::newRow("largest") << DBL_MAX << "17976931348623157" << 308;
    QTest::newRow("smallest") << 0x1p-1074 << "49406564584124654" << -324;
}

void TestNumbers::significantDigits()
{
    QFETCH(double, value);
    QFETCH(QString, digits);
    QFETCH(int, exponent);

    const calc::DecimalDigits d = calc::SignificantDigits(value);
    QCOMPARE(QString::fromStdString(d.digits), digits);
    QCOMPARE(d.exponent, exponent);
}

void TestNumbers::cutAfterDroppedFour_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expansion"); // exact digits, rounded to 20
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");

    const double below8th = std::nextafter(0.125, 0.0);
    // D = 12499999999999999: the dropped 4 is followed by nines up to the
    // next-to-last digit, so it rounds up like 0.125 itself.
    QTest::newRow("4 then nines") << below8th << "1.2499999999999998612e-01" << 2 << "1.3E-1";
    // The same with a 3 dropped does not round up.
    // D = 12399999999999999: a dropped 3 never rounds up.
    QTest::newRow("3 then nines") << std::nextafter(0.124, 0.0) << "1.2399999999999998523e-01" << 2
                                  << "1.2E-1";
    // D = 12499999999999997, the next-to-last digit still a 9.
    QTest::newRow("last digit 7") << std::nextafter(below8th, 0.0) << "1.2499999999999997224e-01"
                                  << 2 << "1.3E-1";
    // D = 12499999999999990 (a real final 0): next-to-last digit 9.
    QTest::newRow("genuine final zero")
        << 0.125 - 7 * 0x1p-56 << "1.2499999999999990286e-01" << 2 << "1.3E-1";
    // D = 12499999999999975: the next-to-last digit is a 7.
    QTest::newRow("next-to-last 7")
        << 0.125 - 18 * 0x1p-56 << "1.2499999999999975020e-01" << 2 << "1.2E-1";
    // D = 12499237060546875: a 2 among the digits after the 4.
    QTest::newRow("not all nines")
        << 0.125 - 0x1p-17 << "1.2499237060546875000e-01" << 2 << "1.2E-1";
    // D = 1249 (the carry of the 17-digit rounding leaves only zeros after
    // it): too few digits follow the kept ones.
    QTest::newRow("short tail") << 0.1249 << "1.2489999999999999714e-01" << 2 << "1.2E-1";
    // D = 15000000000004983 at 13 digits: exactly four digits follow, enough.
    QTest::newRow("four after kept")
        << 1.5000000000004983 << "1.5000000000004982681e+00" << 13 << "1.500000000001";
    // D = 15000000000000484 at 14 digits: three are not.
    QTest::newRow("three after kept")
        << 1.5000000000000484 << "1.5000000000000484057e+00" << 14 << "1.5000000000000";
    // D = 15634577168949950, whose final 0 is a real digit: the next-to-last
    // digit is a 5, so there is no round-up although the digits without that
    // 0 (...4995) would qualify.
    QTest::newRow("real zero keeps next-to-last")
        << 1.563457716894995 << "1.5634577168949950199e+00" << 12 << "1.56345771689";
    QTest::newRow("same, plain 5 cut")
        << 1.563457716894995 << "1.5634577168949950199e+00" << 15 << "1.56345771689500";
}

void TestNumbers::cutAfterDroppedFour()
{
    QFETCH(double, value);
    QFETCH(QString, expansion);
    QFETCH(int, precision);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(scientific(value, 19)), expansion);
    QCOMPARE(QString::fromStdString(calc::FormatExponent(value, precision)), text);
}

void TestNumbers::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("text");

    QTest::newRow("1e15") << 1e15 << '.' << "1E15";
    QTest::newRow("1.5e20") << 1.5e20 << '.' << "1.5E20";
    QTest::newRow("1.2345e-7") << 1.2345e-7 << '.' << "1.2345E-7";
    QTest::newRow("-1.2345e-7") << -1.2345e-7 << '.' << "-1.2345E-7";
    QTest::newRow("zero") << 0.0 << '.' << "0";
    QTest::newRow("negative zero") << -0.0 << '.' << "0";
    QTest::newRow("+inf") << inf << '.' << "+Inf";
    QTest::newRow("-inf") << -inf << '.' << "-Inf";
    QTest::newRow("nan") << qnan << '.' << "Nan";
    QTest::newRow("15 digits fixed") << 999999999999999.0 << '.' << "999999999999999";
    QTest::newRow("carry to 1E16") << 9999999999999999.0 << '.' << "1E16";
    QTest::newRow("1e-5 fixed") << 0.00001 << '.' << "0.00001";
    QTest::newRow("1.5e-5 fixed") << -0.000015 << '.' << "-0.000015";
    QTest::newRow("1e-6") << 0.000001 << '.' << "1E-6";
    QTest::newRow("0.1+0.2") << 0.1 + 0.2 << '.' << "0.3";
    QTest::newRow("1/3") << 1.0 / 3 << '.' << "0.333333333333333";
    QTest::newRow("2/3") << 2.0 / 3 << '.' << "0.666666666666667";
    QTest::newRow("100") << 100.0 << '.' << "100";
    QTest::newRow("-1234.5") << -1234.5 << '.' << "-1234.5";
    QTest::newRow("2^63") << 0x1p63 << '.' << "9.22337203685478E18";
    QTest::newRow("largest") << DBL_MAX << '.' << "1.79769313486232E308";
    QTest::newRow("smallest") << 0x1p-1074 << '.' << "4.94065645841247E-324";
    QTest::newRow("comma fixed") << 1234.5 << ',' << "1234,5";
    QTest::newRow("comma exponent") << 1.5e20 << ',' << "1,5E20";
}

void TestNumbers::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(char, decimal);
    QFETCH(QString, text);
    calc::SetSeparators(decimal, '.');
    QCOMPARE(QString::fromStdString(calc::FormatGeneral(value)), text);
}

void TestNumbers::formatExponent_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("precision");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.0004") << 0.0004 << 3 << '.' << "4.00E-4";
    QTest::newRow("1234.5") << 1234.5 << 3 << '.' << "1.23E+3";
    QTest::newRow("-0.00012345") << -0.00012345 << 3 << '.' << "-1.23E-4";
    QTest::newRow("0.25") << 0.25 << 2 << '.' << "2.5E-1";
    QTest::newRow("exponent 0") << 1.5 << 2 << '.' << "1.5";
    QTest::newRow("9.99 carry") << 9.99 << 2 << '.' << "1.0E+1";
    QTest::newRow("half up") << 0.125 << 2 << '.' << "1.3E-1";
    QTest::newRow("half up negative") << -0.125 << 2 << '.' << "-1.3E-1";
    QTest::newRow("1e100") << 1e100 << 3 << '.' << "1.00E+100";
    QTest::newRow("2/3 at 15") << 2.0 / 3 << 15 << '.' << "6.66666666666667E-1";
    QTest::newRow("precision -1") << 1.5 << -1 << '.' << "1.50000000000000";
    QTest::newRow("precision 16") << 1.5 << 16 << '.' << "1.50000000000000";
    QTest::newRow("precision 1") << 1.5 << 1 << '.' << "1.5";
    QTest::newRow("precision 0") << 0.5 << 0 << '.' << "5.0E-1";
    QTest::newRow("precision -2") << 1.5 << -2 << '.' << "1.5";
    QTest::newRow("zero") << 0.0 << 3 << '.' << "0.00";
    QTest::newRow("negative zero") << -0.0 << 3 << '.' << "0.00";
    QTest::newRow("inf") << -inf << 3 << '.' << "-Inf";
    QTest::newRow("nan") << qnan << 3 << '.' << "Nan";
    QTest::newRow("comma") << 0.0004 << 3 << ',' << "4,00E-4";
}

void TestNumbers::formatExponent()
{
    QFETCH(double, value);
    QFETCH(int, precision);
    QFETCH(char, decimal);
    QFETCH(QString, text);
    calc::SetSeparators(decimal, '.');
    QCOMPARE(QString::fromStdString(calc::FormatExponent(value, precision)), text);
}

void TestNumbers::formatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<char>("decimal");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");

    struct Row {
        double value;
        int decimals;
        const char *text;
    };
    const Row rows[] = {
        {1234.5, 3, "1234.5"},
        {1234.5678, 3, "1234.568"},
        {2.0 / 3, 3, "0.667"},
        {12.0, 0, "12"},
        {100.0, 2, "100"},
        {0.0025, 3, "0.002"},
        {0.0035, 3, "0.004"},
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-2.5, 0, "-2"},
        {0.6, 0, "1"},
        {0.0004, 3, "4.00E-4"},
        {0.0005, 3, "5.00E-4"},
        {0.5, 0, "5.0E-1"},
        {0.05, 1, "5.0E-2"},
        {0.125, 0, "1.3E-1"},
        {1e-7, 3, "1.00E-7"},
        {1e15, 3, "1E15"},
        {-1234.5678, 3, "-1234.568"},
        {-0.0004, 3, "-4.00E-4"},
        {0.0, 2, "0"},
        {-0.0, 3, "0"},
        {0.0, -1, "0"},
        {1.5, -1, ""},
        {-0x1p63, 0, "-9.22337203685478E18"},
        // 15 digits after the rounding, and 16.
        {999999999999.999, 3, "999999999999.999"},
        {-999999999999.9994, 3, "-999999999999.999"},
        {1e12, 3, "1000000000000"},
        {-0.0015, 3, "-0.002"},
        {1e-5, 5, "0.00001"},
        {1.5e-5, 6, "0.000015"},
        {1e-6, 6, "1E-6"},
        {1e-20, 22, "1E-20"},
        {1.25e-20, 23, "1.25E-20"},
        // From 10^15 on, k has more digits than are shown: r is written with
        // 15 significant digits.
        {-1e13, 3, "-10000000000000"},
        {1234567890123.456, 3, "1234567890123.46"},
        {-1234567890123.456, 3, "-1234567890123.46"},
        {1e15, 0, "1E15"},
        {1000000000000001.0, 0, "1E15"},
        {-999999999999999.0, 0, "-999999999999999"},
        // The largest magnitudes that still fit a 64-bit integer at 3 decimals.
        {9.2e15, 3, "9.2E15"},
        {-9.2e15, 3, "-9.2E15"},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s at %d", row.text, row.decimals)
            << row.value << row.decimals << '.' << NoFailure << row.text;
    }
    QTest::newRow("comma 1234.5") << 1234.5 << 3 << ',' << NoFailure << "1234,5";
    QTest::newRow("comma 2/3") << 2.0 / 3 << 3 << ',' << NoFailure << "0,667";
    QTest::newRow("comma 0.0004") << 0.0004 << 3 << ',' << NoFailure << "4,00E-4";

    QTest::newRow("1e16 at 3") << 1e16 << 3 << '.' << Invalid << "";
    QTest::newRow("-1e16 at 3") << -1e16 << 3 << '.' << Invalid << "";
    QTest::newRow("-9.3e15 at 3") << -9.3e15 << 3 << '.' << Invalid << "";
    QTest::newRow("2^63 at 0") << 0x1p63 << 0 << '.' << Invalid << "";
    QTest::newRow("1e308 at 3") << 1e308 << 3 << '.' << Overflow << "";
    QTest::newRow("inf at 0") << inf << 0 << '.' << Invalid << "";
    QTest::newRow("nan at 3") << qnan << 3 << '.' << Invalid << "";
    QTest::newRow("10^400") << 1.0 << 400 << '.' << Overflow << "";
    QTest::newRow("0.1 at 22") << 0.1 << 22 << '.' << Invalid << "";
}

void TestNumbers::formatValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(char, decimal);
    QFETCH(Failure, failure);
    QFETCH(QString, text);

    calc::SetSeparators(decimal, '.');
    std::string result;
    QCOMPARE(failureOf([&] { result = calc::FormatValue(value, decimals); }), failure);
    QCOMPARE(QString::fromStdString(result), text);
}

void TestNumbers::subscriptTable()
{
    QCOMPARE(QByteArray::fromStdString(calc::Subscripts[0]), QByteArray());
    QCOMPARE(QByteArray::fromStdString(calc::Subscripts[1]), QByteArray("\xE2\x82\x81"));
    QCOMPARE(QByteArray::fromStdString(calc::Subscripts[2]), QByteArray("\xE2\x82\x82"));
    QCOMPARE(QByteArray::fromStdString(calc::Subscripts[3]), QByteArray("\xE2\x82\x83"));
    QCOMPARE(QByteArray::fromStdString(calc::Subscripts[4]), QByteArray("\xE2\x82\x84"));
    QCOMPARE(QString::fromStdString(calc::Subscripts[1]), QString(QChar(0x2081)));
}

void TestNumbers::subscriptIndices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("R1") << "Resistance R1" << q("Resistance R₁");
    QTest::newRow("C3") << "Capacitance C3" << q("Capacitance C₃");
    QTest::newRow("L4") << "Inductance L4" << q("Inductance L₄");
    QTest::newRow("f") << "Frequency f"
                       << "Frequency f";
    QTest::newRow("Wheatstone") << q("R4 = R3 · (R2 / R1)") << q("R₄ = R₃ · (R₂ / R₁)");
    QTest::newRow("impedances") << q("Z4 = Z2·Z3/Z1") << q("Z₄ = Z₂·Z₃/Z₁");
    QTest::newRow("Hay R4") << q("R4 = ω2 · C12 · R1 · R2 · R3 / (1 + ω2 · R12 · C12)")
                            << q("R₄ = ω2 · C₁2 · R₁ · R₂ · R₃ / (1 + ω2 · R₁2 · C₁2)");
    QTest::newRow("Hay L4") << q("L4 = R2 · R3 · C1 / (1 + ω2 · R12 · C12)")
                            << q("L₄ = R₂ · R₃ · C₁ / (1 + ω2 · R₁2 · C₁2)");
    QTest::newRow("RR11") << "RR11" << q("RR₁1");
    QTest::newRow("R1R1") << "R1R1" << q("R₁R₁");
    QTest::newRow("R10") << "R10" << q("R₁0");
    QTest::newRow("all letters") << "R1C2L3Z4 Z1L2C3R4" << q("R₁C₂L₃Z₄ Z₁L₂C₃R₄");
    QTest::newRow("unchanged") << "r1, R5, R0, f1, X2"
                               << "r1, R5, R0, f1, X2";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNumbers::subscriptIndices()
{
    QFETCH(QString, text);
    QFETCH(QString, result);

    const std::string once = calc::SubscriptIndices(str(text));
    QCOMPARE(QString::fromStdString(once), result);
    QCOMPARE(q(calc::SubscriptIndices(once)), q(once)); // nothing left to replace
    QCOMPARE(q(calc::PlainIndices(once)), text);
}

void TestNumbers::plainIndices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");

    QTest::newRow("each digit of the table") << q("C₁ + C₂ + C₃ + C₄") << "C1 + C2 + C3 + C4";
    QTest::newRow("after any letter") << q("x₁ ω₂") << "x1 ω2";
    QTest::newRow("side by side") << q("R₁₂") << "R12";
    QTest::newRow("digits outside the table") << q("x₀ y₅ z₉") << q("x₀ y₅ z₉");
}

void TestNumbers::plainIndices()
{
    QFETCH(QString, text);
    QFETCH(QString, result);

    QCOMPARE(q(calc::PlainIndices(str(text))), result);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
