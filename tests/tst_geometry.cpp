// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The layouts of every window on screen: run at 120 dpi (device scale 1)
// and at 96 dpi (device scale 0.8); every control lands on its design
// rectangle times the scale, within one device pixel.  Rows are named
// "window/control".

#include "app/application.h"
#include "bridges/bridges.h"
#include "testsupport.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The area the design coordinates are measured from: the main window's
// central widget below its menu bar, a dialog's own inside.
QWidget *Client(QWidget *window)
{
    // The cast gives null for a window that is no QMainWindow, and such a window is its own client
    // area. Positions, sizes and the search for direct children all start from the widget returned
    // here.
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

// Looks the control up by object name at any depth and gives null where there is none, so callers
// check the result before using it. The depth is why the placement tests also check the parent.
QWidget *Control(QWidget *window, const QString &name)
{
    return window->findChild<QWidget *>(name);
}

// Device pixels per design pixel, with 120 dpi as the design's density. A 96 dpi screen with ratio
// 1 gives 96 / 120 = 0.8; the same screen with ratio 2 gives 1.6.
double DeviceScale(QWidget *window)
{
    return window->devicePixelRatioF() * window->screen()->logicalDotsPerInch() / 120.0;
}

// A control's geometry is in logical pixels relative to its parent, so the result counts from the
// client area only for its direct children. It stays in floating point so that no rounding adds to
// the difference being tested.
QRectF DeviceRect(QWidget *control)
{
    const qreal ratio = control->devicePixelRatioF();
    const QRect r = control->geometry();
    return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio};
}

// The limit itself passes. It leaves room for rounding to whole logical pixels: a left edge of 377
// at scale 0.8 should be 301.6, and a control at 302 is 0.4 off.
bool Near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1.0;
}

// Text for failure messages, in whatever unit the caller passes: the placement tests give device
// pixels, the overlap test plain geometries in logical pixels, which convert to QRectF.
QString Describe(const QString &name, const QRectF &r)
{
    return QString("%1 at %2,%3 %4x%5")
        .arg(name)
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// ---- Where each control stands, in design pixels.  A label sizes itself to
// its text: only its left and top edges are fixed.

struct Placement {
    // The window's object name, the key that NamedWindow and the row titles use.
    QString window;
    QString name;
    // Decides which test takes the entry: shouldPlaceLabels checks the position and the size hint,
    // shouldPlaceControls all four values.
    bool label;
    QRect design; // a label's width and height are not used
};

// The main window follows no grid, so each of its controls is written out. The names must equal
// the object names in the window, or the lookup finds nothing and the row fails.
void AddMainWindow(std::vector<Placement> &out)
{
    // Left, top, width and height. For example, edR1 starts at 760 and is 100 wide, so it ends
    // before its unit label laUR1 at 869.
    const std::pair<const char *, QRect> controls[] = {
        {"StaticText1", {238, 10, 422, 29}}, {"Image1", {10, 248, 600, 460}},
        {"StaticText2", {10, 56, 177, 24}},  {"edDetails", {24, 96, 850, 130}},
        {"edR1", {760, 376, 100, 33}},       {"edR2", {760, 416, 100, 33}},
        {"edR3", {760, 496, 100, 33}},       {"edR4", {760, 576, 100, 33}},
        {"btCalc", {802, 677, 90, 31}},      {"edFormula", {640, 280, 220, 31}},
    };
    for (const auto &[name, rect] : controls)
        out.push_back({"fBridges", name, false, rect});
    // Points only: the rectangle built below gets an empty QSize as a filler, and
    // shouldPlaceLabels reads back just its top left corner.
    const std::pair<const char *, QPoint> labels[] = {
        {"Label1", {640, 344}}, {"laR1", {640, 380}},   {"laR2", {640, 420}},
        {"Label2", {640, 464}}, {"laR3", {640, 500}},   {"Label3", {640, 544}},
        {"laR4", {640, 580}},   {"Label4", {640, 248}}, {"laUR1", {869, 380}},
        {"laUR2", {869, 420}},  {"laUR3", {869, 500}},  {"laUR4", {869, 580}},
    };
    for (const auto &[name, point] : labels)
        out.push_back({"fBridges", name, true, {point, QSize()}});
}

// The AC windows' grid: a group whose heading's top is H has its quantity
// label at H + 36, its edit box (90 x 33) at H + 32 and its unit label at
// H + 36, at the lefts of its column.
struct Column {
    int label; // also the heading's left
    // The box is 90 wide in each column, so the unit label must start beyond edit + 90.
    int edit;
    int unit;
};

// The box spans 760 to 850 and the unit starts at 856, a gap of 6.
constexpr Column Left{640, 760, 856};
// Labels start where Left has them, but the box stands 10 further right and the unit 13, leaving a
// gap of 9 after the box's end at 860.
constexpr Column WienLeft{640, 770, 869};
constexpr Column Right{912, 1040, 1140};

// Affects only the background that Colours() expects: cream for a Result, the system's own colour
// for an Input.
enum Role { Input, Result };

// One quantity of the grid. With headingTop 336 in column Left, the heading goes to 640,336, the
// quantity label to 640,372, the box to 760,368 and the unit to 856,372.
struct GridRow {
    // Needed even where heading is null, since the other three controls take their tops from it.
    int headingTop;
    Column column;
    const char *heading; // nullptr: continues the heading beside it
    const char *label;
    const char *edit;
    Role role;
    const char *unit;
};

// Holds what differs between the AC windows; what they share is written out in AddAcWindow and
// Fonts. A new field has to be read there to have any effect.
struct AcWindow {
    const char *name;
    int staticText1Left;
    int detailsLeft;
    int formulaTop;
    int formulaWidth;
    bool secondFormula; // edFormula2 at 640, 315, 523 x 31
    // With a second formula the rows start lower: edFormula2 ends at 315 + 31 = 346, so fHay's
    // first heading is at 361, where the other windows have 336.
    std::vector<GridRow> rows;
};

// The one table behind placements, fonts and colours alike: a row added here gets checks of all
// three kinds. Two rows with the same headingTop stand side by side, and a null heading in the
// right one leaves the left one's heading to serve both.
const AcWindow AcWindows[] = {
    {"fMaxwell",
     377,
     41,
     280,
     529,
     false,
     {
         {336, Left, "Label7", "laF", "edF", Input, "laUF"},
         {416, Left, "Label1", "laR2", "edR2", Input, "laUR2"},
         {416, Right, nullptr, "laR3", "edR3", Input, "laUR3"},
         {496, Left, "Label2", "laR1", "edR1", Input, "laUR1"},
         {496, Right, "Label5", "laC1", "edC1", Input, "laUC1"},
         {576, Left, "Label3", "laR4", "edR4", Result, "laUR4"},
         {576, Right, "Label6", "laL4", "edL4", Result, "laUL4"},
     }},
    {"fHay",
     375,
     39,
     277,
     523,
     true,
     {
         {361, Left, "Label7", "laF", "edF", Input, "laUF"},
         {441, Left, "Label1", "laR2", "edR2", Input, "laUR2"},
         {441, Right, nullptr, "laR3", "edR3", Input, "laUR3"},
         {521, Left, "Label2", "laR1", "edR1", Input, "laUR1"},
         {521, Right, "Label5", "laC1", "edC1", Input, "laUC1"},
         {601, Left, "Label3", "laR4", "edR4", Result, "laUR4"},
         {601, Right, "Label6", "laL4", "edL4", Result, "laUL4"},
     }},
    {"fSchering",
     375,
     39,
     277,
     519,
     false,
     {
         {336, Left, "Label7", "laF", "edF", Input, "laUF"},
         {416, Left, "Label1", "laR2", "edR2", Input, "laUR2"},
         {416, Right, "Label8", "laC3", "edC3", Input, "laUC3"},
         {496, Left, "Label2", "laR1", "edR1", Input, "laUR1"},
         {496, Right, "Label5", "laC1", "edC1", Input, "laUC1"},
         {576, Left, "Label3", "laR4", "edR4", Result, "laUR4"},
         {576, Right, "Label6", "laC4", "edC4", Result, "laUC4"},
     }},
    {"fWien",
     375,
     39,
     277,
     523,
     false,
     {
         {336, WienLeft, "Label7", "laF", "edF", Result, "laUF"},
         {416, WienLeft, "Label1", "laR2", "edR2", Input, "laUR2"},
         {416, Right, nullptr, "laR4", "edR4", Input, "laUR4"},
         {496, WienLeft, "Label2", "laC1", "edC1", Input, "laUC1"},
         {496, Right, nullptr, "laC3", "edC3", Input, "laUC3"},
         {576, WienLeft, "Label3", "laR1", "edR1", Input, "laUR1"},
         {576, Right, nullptr, "laR3", "edR3", Input, "laUR3"},
     }},
};

// Appends to out and keeps what is already there, so that Placements() can gather the windows in
// one list.
void AddAcWindow(const AcWindow &w, std::vector<Placement> &out)
{
    auto control = [&](const char *name, QRect rect) {
        out.push_back({w.name, name, false, rect});
    };
    // The empty size is a filler that no test reads.
    auto label = [&](const char *name, int left, int top) {
        out.push_back({w.name, name, true, {QPoint(left, top), QSize()}});
    };
    control("StaticText1", {w.staticText1Left, 10, 422, 29});
    control("Image1", {10, 248, 600, 460});
    control("StaticText2", {10, 56, 177, 24});
    control("edDetails", {w.detailsLeft, 96, 1094, 130});
    control("edFormula", {640, w.formulaTop, w.formulaWidth, 31});
    if (w.secondFormula)
        control("edFormula2", {640, 315, 523, 31});
    // The two buttons line up with column Right: 912 is its label's left, 1040 its edit box's.
    control("btClose", {912, 677, 90, 31});
    control("btCalc", {1040, 677, 90, 31});
    label("Label4", 640, 248);
    // Each row gives three controls, and a fourth where it has a heading of its own.
    for (const GridRow &row : w.rows) {
        if (row.heading)
            label(row.heading, row.column.label, row.headingTop);
        label(row.label, row.column.label, row.headingTop + 36);
        // The box starts 4 above its labels, at H + 32 against H + 36, which sets their text about
        // level with the middle of its 33 pixels.
        control(row.edit, {row.column.edit, row.headingTop + 32, 90, 33});
        label(row.unit, row.column.unit, row.headingTop + 36);
    }
}

// Builds the list anew at each call. It must name every direct child of each client area, labels
// included, because shouldHaveNoUnplacedControls fails on a child that is not in it.
std::vector<Placement> Placements()
{
    std::vector<Placement> all;
    AddMainWindow(all);
    for (const AcWindow &w : AcWindows)
        AddAcWindow(w, all);
    return all;
}

// ---- Fonts: heights in design pixels.

struct FontRow {
    QString window;
    QString name; // the window's own name: the window's font
    // Tested through the point size: at 120 dpi one pixel is 72 / 120 = 0.6 point, so 18 stands
    // for 10.8 points.
    int height;
    bool bold;
    bool underline;
};

// Gives a selection for the main window, and for the AC windows the shared controls and the whole
// grid. Group headings are underlined and 17 high, the other grid controls plain and 18 high.
std::vector<FontRow> Fonts()
{
    std::vector<FontRow> all = {
        {"fBridges", "fBridges", 18, false, false},   {"fBridges", "StaticText1", 20, true, false},
        {"fBridges", "StaticText2", 18, false, true}, {"fBridges", "Label1", 17, false, true},
        {"fBridges", "edFormula", 17, true, false},   {"fBridges", "edR1", 18, false, false},
        {"fBridges", "laR1", 18, false, false},
    };
    for (const AcWindow &w : AcWindows) {
        auto add = [&](const char *name, int height, bool bold, bool underline) {
            all.push_back({w.name, name, height, bold, underline});
        };
        // The window's name in both places makes shouldScaleFonts look at the window itself.
        add(w.name, 18, false, false);
        add("StaticText1", 20, true, false);
        add("StaticText2", 18, false, true);
        add("edDetails", 18, false, false);
        add("Label4", 17, false, true);
        add("edFormula", 17, true, false);
        if (w.secondFormula)
            add("edFormula2", 17, true, false);
        add("btCalc", 18, false, false);
        add("btClose", 18, false, false);
        for (const GridRow &row : w.rows) {
            if (row.heading)
                add(row.heading, 17, false, true);
            add(row.label, 18, false, false);
            add(row.edit, 18, false, false);
            add(row.unit, 18, false, false);
        }
    }
    return all;
}

// ---- Colours; an invalid colour stands for the system's colour.

struct ColourRow {
    QString window;
    QString name;
    // WindowText is the colour of a label's text, Base the background of an edit box.
    QPalette::ColorRole role;
    QColor colour;
};

const QColor Blue(0, 0, 255);
const QColor MoneyGreen(192, 220, 192);
const QColor Cream(255, 251, 240);

// Edit boxes for input in the AC windows are listed too, with an invalid colour, so a box that
// should look like the system's but has been coloured fails as well.
std::vector<ColourRow> Colours()
{
    std::vector<ColourRow> all = {
        {"fBridges", "StaticText1", QPalette::WindowText, Blue},
        {"fBridges", "edDetails", QPalette::Base, MoneyGreen},
        {"fBridges", "edFormula", QPalette::Base, Cream},
        {"fBridges", "edR4", QPalette::Base, Cream},
    };
    for (const AcWindow &w : AcWindows) {
        all.push_back({w.name, "StaticText1", QPalette::WindowText, Blue});
        all.push_back({w.name, "edDetails", QPalette::Base, MoneyGreen});
        all.push_back({w.name, "edFormula", QPalette::Base, Cream});
        if (w.secondFormula)
            all.push_back({w.name, "edFormula2", QPalette::Base, Cream});
        // A default QColor is invalid, which shouldUseNamedColours replaces with the system's Base
        // colour.
        for (const GridRow &row : w.rows)
            all.push_back(
                {w.name, row.edit, QPalette::Base, row.role == Result ? Cream : QColor()});
    }
    return all;
}

} // namespace

// All tests share one set of windows, made once in initTestCase. A test that changes a window has
// to put it back, as the resizing test does, or later tests measure the changed one.
class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    // The windows must exist before they can be looked up, and must be on screen before their
    // frames and pixel ratios can be measured. A check that fails here ends the run before any
    // test function starts.
    void initTestCase()
    {
        PrepareApplication();
        CreateWindows();
        HandOverDefaults();
        for (const QString &name : WindowNames()) {
            QWidget *window = NamedWindow(name);
            QVERIFY2(window, qPrintable(name));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        expectedScale = qEnvironmentVariable("QUORVANE_DEVICE_SCALE").toDouble();
        QVERIFY(expectedScale > 0);
    }

    void cleanupTestCase()
    {
        HideWindows();
        DestroyWindows();
    }

    void shouldScaleByScreenDensity_data() { AddRowPerWindow(); }

    // Compares the scale the run was started for with the one the screen really has. The other
    // tests rely on the first, so when this one fails, their failures may come from the screen
    // setup and not from a layout.
    void shouldScaleByScreenDensity()
    {
        QFETCH(QString, window);
        QVERIFY(qFuzzyCompare(DeviceScale(NamedWindow(window)), expectedScale));
    }

    // Whole logical pixels can hold design x scale only to the nearest one:
    // the size must be that nearest one, within half a logical pixel.  The
    // menu bar is higher where its menus need it in the desktop's font.
    void shouldSizeClientAreaAndMenuBar_data()
    {
        // QFETCH finds a column by its name and type, so both must agree with the test function.
        // Sizes are in design pixels, and a menuBar of 0 means that the window has none.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<int>("menuBar");
        RowsPerWindow rows;
        for (const DrawnFrame &frame : DrawnFrames)
            rows.newRow(frame.window, frame.window) << frame.client << frame.menuBar;
    }

    void shouldSizeClientAreaAndMenuBar()
    {
        QFETCH(QString, window);
        QFETCH(QSize, client);
        QFETCH(int, menuBar);
        QWidget *w = NamedWindow(window);
        const qreal ratio = w->devicePixelRatioF();
        // Design pixels to device pixels, then to the nearest logical one. With scale 1.6 and
        // ratio 2, a design length of 377 gives 301.6, so 302.
        auto logical = [&](int design) { return qRound(design * expectedScale / ratio); };
        const QSize clientSize = Client(w)->size();
        QCOMPARE(clientSize.width(), logical(client.width()));
        QCOMPARE(clientSize.height(), logical(client.height()));
        QCOMPARE(w->width(), logical(client.width()));
        // A null name matches any object name; only the type and the direct parent count.
        auto *bar = w->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
        // Fails both for a missing bar and for one in a window that should have none.
        QCOMPARE(bar != nullptr, menuBar > 0);
        if (bar) {
            // The larger value wins: if the design gives 20 logical pixels but the menus need 26
            // in the current font, 26 is expected. The window then grows by the difference and the
            // client area keeps its height.
            QCOMPARE(bar->height(), std::max(logical(menuBar), bar->sizeHint().height()));
            QCOMPARE(Client(w)->y(), bar->height());
            QCOMPARE(w->height(), logical(client.height()) + bar->height());
        } else {
            QCOMPARE(w->height(), logical(client.height()));
        }
    }

    void shouldPlaceWindowOnScreen_data() { AddRowPerWindow(); }

    void shouldPlaceWindowOnScreen()
    {
        QFETCH(QString, window);
        QWidget *w = NamedWindow(window);
        const qreal ratio = w->devicePixelRatioF();
        // The frame's corner, window decoration included, where geometry() would give the inside.
        // At scale 0.8 the expected point is 124.8,58.4.
        const QPoint at = w->frameGeometry().topLeft();
        QVERIFY2(Near(at.x() * ratio, 156 * expectedScale) &&
                     Near(at.y() * ratio, 73 * expectedScale),
                 qPrintable(QString("frame at %1,%2").arg(at.x() * ratio).arg(at.y() * ratio)));
    }

    // Takes the entries with a fixed size; labels have a test of their own.
    void shouldPlaceControls_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        RowsPerWindow rows;
        for (const Placement &p : Placements())
            if (!p.label)
                rows.newRow(qPrintable(p.window + '/' + p.name), p.window) << p.name << p.design;
    }

    void shouldPlaceControls()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QWidget *control = Control(NamedWindow(window), name);
        QVERIFY2(control, qPrintable("no control named " + name));
        // Positions are relative to the parent, so the comparison with design coordinates means
        // something only for a direct child of the client area.
        QCOMPARE(control->parentWidget(), Client(NamedWindow(window)));
        // Each of the four values has its own tolerance of one device pixel. A left edge of 802 at
        // scale 0.8 should be 641.6, so 641 and 642 both pass.
        const QRectF actual = DeviceRect(control);
        QVERIFY2(Near(actual.x(), design.x() * expectedScale) &&
                     Near(actual.y(), design.y() * expectedScale) &&
                     Near(actual.width(), design.width() * expectedScale) &&
                     Near(actual.height(), design.height() * expectedScale),
                 qPrintable(Describe(name, actual)));
    }

    // Labels size themselves to their texts; their left and top edges are fixed.
    void shouldPlaceLabels_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("design");
        RowsPerWindow rows;
        for (const Placement &p : Placements())
            if (p.label)
                rows.newRow(qPrintable(p.window + '/' + p.name), p.window)
                    << p.name << p.design.topLeft();
    }

    void shouldPlaceLabels()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QPoint, design);
        // Null for a missing control as well as for one that is no QLabel, so the next check
        // covers both.
        auto *label = qobject_cast<QLabel *>(Control(NamedWindow(window), name));
        QVERIFY2(label, qPrintable("no label named " + name));
        QCOMPARE(label->parentWidget(), Client(NamedWindow(window)));
        const QRectF actual = DeviceRect(label);
        QVERIFY2(Near(actual.x(), design.x() * expectedScale) &&
                     Near(actual.y(), design.y() * expectedScale),
                 qPrintable(Describe(name, actual)));
        // Stands in for a fixed width and height: a label cut short or stretched beyond its text
        // in the current font fails.
        QCOMPARE(label->size(), label->sizeHint());
    }

    // Every control on the client area is one of the placed ones.
    void shouldHaveNoUnplacedControls_data() { AddRowPerWindow(); }

    // The reverse of the placement tests: those find an entry without a control, this one a
    // control without an entry.
    void shouldHaveNoUnplacedControls()
    {
        QFETCH(QString, window);
        QStringList placed;
        for (const Placement &p : Placements())
            if (p.window == window)
                placed.append(p.name);
        // Direct children only, because widgets deeper down are parts of a control and have no
        // entry.
        const auto controls =
            Client(NamedWindow(window))->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *control : controls)
            QVERIFY2(placed.contains(control->objectName()),
                     qPrintable("unplaced control " + control->objectName()));
    }

    void shouldNotOverlapControls_data() { AddRowPerWindow(); }

    void shouldNotOverlapControls()
    {
        QFETCH(QString, window);
        const auto controls =
            Client(NamedWindow(window))->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Without this, a client area with no children would pass, as the loops below would have
        // nothing to compare.
        QVERIFY(!controls.isEmpty());
        // Rectangles that merely touch do not intersect: one at 10 with width 10 covers 10 to 19,
        // and its neighbour may start at 20.
        for (QWidget *a : controls)
            for (QWidget *b : controls)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(Describe(a->objectName(), a->geometry()) + " overlaps " +
                                        Describe(b->objectName(), b->geometry())));
    }

    void shouldScaleFonts_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("designHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        RowsPerWindow rows;
        for (const FontRow &f : Fonts())
            rows.newRow(qPrintable(f.window + '/' + f.name), f.window)
                << f.name << f.height << f.bold << f.underline;
    }

    void shouldScaleFonts()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, designHeight);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        // A row whose name is the window's own tests the window's font, which no search among its
        // children would find.
        QWidget *widget = name == window ? NamedWindow(window) : Control(NamedWindow(window), name);
        QVERIFY2(widget, qPrintable("no control named " + name));
        const QFont font = widget->font();
        // The point size is the same at every density; the screen's dpi does the scaling. A font
        // set in pixels reports -1 here and fails.
        QCOMPARE(font.pointSizeF(), designHeight * 0.6);
        // Points to inches, to logical pixels, to device pixels. A design height of 18 is 10.8
        // points, and at 96 dpi with ratio 1 that is 14.4, equal to 18 x 0.8.
        const double devicePixels = font.pointSizeF() / 72.0 *
                                    widget->screen()->logicalDotsPerInch() *
                                    widget->devicePixelRatioF();
        QVERIFY(qFuzzyCompare(devicePixels, designHeight * expectedScale));
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
    }

    void shouldFillImageWithPictureAtDevicePixels_data() { AddRowPerWindow(); }

    void shouldFillImageWithPictureAtDevicePixels()
    {
        QFETCH(QString, window);
        auto *image = qobject_cast<QLabel *>(Control(NamedWindow(window), "Image1"));
        QVERIFY(image);
        const QPixmap pixmap = image->pixmap();
        QVERIFY(!pixmap.isNull());
        // The pixmap's size divided by its own ratio must fill the label exactly. Together with
        // the equal ratios below, one picture pixel falls on one device pixel and nothing is
        // resampled.
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), image->size());
        QCOMPARE(pixmap.devicePixelRatio(), image->devicePixelRatioF());
        // At scale 1 the design size of Image1 is also its size in device pixels.
        if (qFuzzyCompare(expectedScale, 1.0))
            QCOMPARE(pixmap.size(), QSize(600, 460));
    }

    void shouldUseNamedColours_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        RowsPerWindow rows;
        for (const ColourRow &c : Colours())
            rows.newRow(qPrintable(c.window + '/' + c.name), c.window)
                << c.name << c.role << c.colour;
    }

    void shouldUseNamedColours()
    {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QWidget *control = Control(NamedWindow(window), name);
        QVERIFY2(control, qPrintable("no control named " + name));
        // The application's palette for this kind of control, without colours set on the control
        // itself, so it can serve as the system's side of the comparison.
        const QPalette system = QApplication::palette(control);
        // The colour must hold whether or not the window has the focus; the disabled state is not
        // compared.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor expected = colour.isValid() ? colour : system.color(group, role);
            QCOMPARE(control->palette().color(group, role), expected);
        }
    }

    void shouldKeepControlsInPlaceWhenResized_data() { AddRowPerWindow(); }

    void shouldKeepControlsInPlaceWhenResized()
    {
        QFETCH(QString, window);
        QWidget *w = NamedWindow(window);
        const auto controls = Client(w)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        // Filled in the order of controls, so that one index serves both lists in the check after
        // the resize.
        QList<QRect> before;
        for (QWidget *control : controls)
            before.append(control->geometry());
        const QSize size = w->size();
        w->resize(size / 2);
        // The window system may apply a new size later, so this keeps handling events until the
        // size arrives or the wait runs out. It also fails if a minimum size keeps the window from
        // shrinking to half.
        QTRY_COMPARE(w->size(), size / 2);
        for (qsizetype i = 0; i < controls.size(); ++i)
            QVERIFY2(controls[i]->geometry() == before[i], qPrintable(controls[i]->objectName()));
        // The following tests use the same window and expect its full size.
        w->resize(size);
    }

private:
    // Device pixels per design pixel for this run; above 0 once initTestCase has passed.
    double expectedScale = 0;
};

// Creates the application object before the test object runs, which the widgets need. The moc file
// is included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
