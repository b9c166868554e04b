// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the windows against its background, on the default
// palette and on dark and high-contrast ones switched to while the program
// runs: WCAG contrast of at least 4.5:1 everywhere, and the layouts' own
// colours exactly on the default palette.  Rows are named "palette/window".

#include "look/palettepairing.h"
#include "testsupport.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>

namespace {

// The colours the windows' own pairing must give on the default palette, compared exactly. Blue
// has HSL hue 240 and saturation 255, the two values that shouldKeepHeadingHue expects on every
// palette.
const QColor Cream(255, 251, 240);
const QColor MoneyGreen(192, 220, 192);
const QColor Blue(0, 0, 255);

// WCAG 2, level AA for text of normal size.
constexpr double Readable = 4.5;

// The Disabled group is not looked at: WCAG asks no contrast of inactive controls.
constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive};

// A palette with one window colour, one box colour and one text colour.
QPalette Palette(const QColor &window, const QColor &base, const QColor &text,
                 const QColor &highlight = QColor(48, 140, 198))
{
    // This constructor works out all other roles from the button and window colours, so the roles
    // set below must come after it. setColor without a group sets a role for all groups at once.
    QPalette palette(window, window);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    palette.setColor(QPalette::Highlight, highlight);
    // White stays where it reads on the highlight and is shaded where it does not: it reaches
    // about 3.7:1 on the default highlight and about 1.6:1 on the yellow one, so both give another
    // shade.
    palette.setColor(QPalette::HighlightedText, ReadableShade(Qt::white, highlight));
    return palette;
}

QPalette DarkPalette()
{
    // The text itself has about 11:1 on this window colour. What the palette puts to the test is a
    // colour of the layouts' own: pure blue would have about 1.6:1 here.
    return Palette(QColor(45, 45, 45), QColor(30, 30, 30), QColor(230, 230, 230));
}

QPalette HighContrastPalette()
{
    return Palette(Qt::black, Qt::black, Qt::white);
}

struct NamedPalette {
    const char *name;
    QPalette palette;
};

// Empty until initTestCase fills it. Palettes() copies it, so the rows may be built only after
// that; QtTest calls the _data functions after initTestCase.
QPalette defaultPalette;

QList<NamedPalette> Palettes()
{
    // The order matters: "default again" repeats the first rows after the windows have been
    // through every other palette, so that a colour left over from one of them shows.
    return {
        {"default", defaultPalette},
        {"dark", DarkPalette()},
        {"high contrast", HighContrastPalette()},
        {"dark with yellow highlight", Palette(QColor(34, 32, 32), QColor(61, 61, 61),
                                               QColor(231, 228, 224), QColor(240, 200, 0))},
        // A mid grey under black text: the heading's blue must darken here.
        {"grey", Palette(QColor(120, 120, 120), QColor(150, 150, 150), Qt::black)},
        {"default again", defaultPalette},
    };
}

// Gives for example "StaticText1: #0000ff on #787878, 1.95:1". The first arg() fills %1 to %3 in
// one pass, the second the remaining %4 with two decimals.
QString Describe(const QWidget *control, const QColor &text, const QColor &background)
{
    return QString("%1: %2 on %3, %4:1")
        .arg(control->objectName(), text.name(), background.name())
        .arg(ContrastRatio(text, background), 0, 'f', 2);
}

// Every text of a window that falls short of the readable contrast.
QStringList UnreadableTexts(QWidget *window)
{
    QStringList unreadable;
    auto check = [&](const QWidget *control, const QColor &text, const QColor &background) {
        // Exactly 4.5:1 passes. A text that falls short in both colour groups is listed twice.
        if (ContrastRatio(text, background) < Readable)
            unreadable << Describe(control, text, background);
    };
    for (QPalette::ColorGroup group : Groups) {
        // Labels are measured against the window's colour, not a background of their own; the
        // boxes further down against their own Base.
        const QColor window_ = window->palette().color(group, QPalette::Window);
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                check(label, label->palette().color(group, QPalette::WindowText), window_);
        // QLineEdit and QPlainTextEdit share no base class closer than QWidget, so all widgets are
        // fetched and the casts pick out the boxes.
        for (const QWidget *box : window->findChildren<QWidget *>()) {
            if (qobject_cast<const QLineEdit *>(box) || qobject_cast<const QPlainTextEdit *>(box))
                check(box, box->palette().color(group, QPalette::Text),
                      box->palette().color(group, QPalette::Base));
        }
    }
    return unreadable;
}

// The desktop changing its palette; the windows hear of it through the
// event loop.
void SwitchPalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    // Without this the callers would read colours still paired for the previous palette.
    QCoreApplication::processEvents();
}

QList<QLineEdit *> ReadOnlyBoxes(QWidget *window)
{
    QList<QLineEdit *> boxes;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->isReadOnly())
            boxes << box;
    return boxes;
}

} // namespace

// The tests share one set of windows, and QtTest runs them in the order of declaration. The last
// one replaces the windows with a set created under the dark palette, which cleanupTestCase then
// destroys.
class PaletteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The style comes first because setting it can change the application's palette, which the
        // next line keeps as the default.
        QApplication::setStyle("Fusion");
        defaultPalette = QApplication::palette();
        QVERIFY(StartWindows());
    }

    void cleanupTestCase() { DestroyWindows(); }

    // Runs after every row, also after one whose check failed and returned early, so each row
    // starts from the default palette.
    void cleanup() { SwitchPalette(defaultPalette); }

    void shouldKeepEveryTextReadable_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<QString>("window");
        for (const NamedPalette &p : Palettes())
            for (const QString &window : WindowNames())
                QTest::newRow(qPrintable(QString("%1/%2").arg(p.name, window)))
                    << p.palette << QString(window);
    }

    void shouldKeepEveryTextReadable()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, window);
        SwitchPalette(palette);
        const QStringList unreadable = UnreadableTexts(NamedWindow(window));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }

    void shouldKeepHeadingHue_data() { shouldKeepEveryTextReadable_data(); }

    void shouldKeepHeadingHue()
    {
        QFETCH(QPalette, palette);
        QFETCH(QString, window);
        SwitchPalette(palette);
        const QLabel *heading = Find<QLabel>(NamedWindow(window), "StaticText1");
        for (QPalette::ColorGroup group : Groups) {
            // Lightness alone is left free: #8080ff passes as a lighter shade of #0000ff, while
            // black, white or a grey has hue -1 and fails.
            const QColor colour = heading->palette().color(group, QPalette::WindowText).toHsl();
            QCOMPARE(colour.hslHue(), 240);
            QCOMPARE(colour.hslSaturation(), 255);
        }
    }

    void shouldShowLayoutColoursOnDefaultPalette_data() { AddRowPerWindow(); }

    void shouldShowLayoutColoursOnDefaultPalette()
    {
        QFETCH(QString, window);
        QWidget *w = NamedWindow(window);
        // The detour makes the windows pair their colours anew. With the default palette already
        // in place, the second switch alone would not show that the layouts' colours come back.
        SwitchPalette(HighContrastPalette());
        SwitchPalette(defaultPalette);
        const QList<QLineEdit *> creamBoxes = ReadOnlyBoxes(w);
        // Without this check the loop over the boxes would pass on an empty list.
        QVERIFY(creamBoxes.size() >= 2);
        const auto *details = Find<QPlainTextEdit>(w, "edDetails");
        const auto *heading = Find<QLabel>(w, "StaticText1");
        for (QPalette::ColorGroup group : Groups) {
            // The boxes with a background of their own must still show their text in the window's
            // text colour.
            const QColor systemText = w->palette().color(group, QPalette::Text);
            for (const QLineEdit *box : creamBoxes) {
                QCOMPARE(box->palette().color(group, QPalette::Base), Cream);
                QCOMPARE(box->palette().color(group, QPalette::Text), systemText);
            }
            QCOMPARE(details->palette().color(group, QPalette::Base), MoneyGreen);
            QCOMPARE(details->palette().color(group, QPalette::Text), systemText);
            QCOMPARE(heading->palette().color(group, QPalette::WindowText), Blue);
        }
    }

    // Ratios worked out by hand from WCAG 2's relative luminance: channels
    // linear below 0.04045 of full, else ((c + 0.055) / 1.055)^2.4.
    void shouldMeasureContrastAsWcag_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        // (1 + 0.05) / (0 + 0.05) = 21, the largest ratio there is; swapping text and background
        // must not change it.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("#777 on white, just short")
            << QColor("#777777") << QColor(Qt::white) << 4.4781;
        QTest::newRow("#767676 on white, just enough")
            << QColor("#767676") << QColor(Qt::white) << 4.5422;
        QTest::newRow("blue on white") << Blue << QColor(Qt::white) << 8.5925;
        QTest::newRow("blue on cream") << Blue << Cream << 8.3098;
        // 10/255 = 0.0392 lies in the linear part: 0.0392 / 12.92 = 0.00304, and 0.05304 / 0.05 =
        // 1.0607.
        QTest::newRow("near black on black, linear part")
            << QColor(10, 10, 10) << QColor(Qt::black) << 1.0607;
        QTest::newRow("equal colours") << QColor("#777777") << QColor("#777777") << 1.0;
    }

    void shouldMeasureContrastAsWcag()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        const double measured = ContrastRatio(text, background);
        // The expected ratios are rounded to four decimals, too coarse for QCOMPARE's comparison
        // of doubles.
        QVERIFY2(qAbs(measured - ratio) < 0.0005, qPrintable(QString::number(measured, 'f', 5)));
    }

    // A colour that reads is kept as it is; one that falls short, however
    // little, gets a shade of its hue that reads.
    void shouldShadeOnlyColoursThatFallShort_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("kept");
        // This row and the next lie on either side of the limit, at 4.54:1 and 4.48:1, one step of
        // grey apart.
        QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << true;
        QTest::newRow("#777 on white") << QColor("#777777") << QColor(Qt::white) << false;
        QTest::newRow("blue on mid grey") << Blue << QColor(120, 120, 120) << false; // 1.95:1
        QTest::newRow("#949494 on black, 6.9:1") << QColor("#949494") << QColor(Qt::black) << true;
        QTest::newRow("#5f5f5f on black, 3.3:1") << QColor("#5f5f5f") << QColor(Qt::black) << false;
    }

    void shouldShadeOnlyColoursThatFallShort()
    {
        QFETCH(QColor, colour);
        QFETCH(QColor, background);
        QFETCH(bool, kept);
        const QColor shade = ReadableShade(colour, background);
        QCOMPARE(shade == colour, kept);
        QVERIFY2(ContrastRatio(shade, background) >= Readable,
                 qPrintable(shade.name() + " on " + background.name()));
        // Greys have hue -1 on both sides, so the shade of a grey must itself be a grey.
        QCOMPARE(shade.toHsl().hslHue(), colour.toHsl().hslHue());
    }

    // A desktop that is dark already when the program starts.
    void shouldPairColoursOfWindowsCreatedUnderDarkPalette()
    {
        // The old windows must go first, so that the new ones meet the dark palette at their
        // creation and not through a change of palette, as in the tests above.
        DestroyWindows();
        QApplication::setPalette(DarkPalette());
        QVERIFY(StartWindows());
        for (const QString &window : WindowNames()) {
            const QStringList unreadable = UnreadableTexts(NamedWindow(window));
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
        }
    }
};

QTEST_MAIN(PaletteTest)
#include "tst_palettes.moc"
