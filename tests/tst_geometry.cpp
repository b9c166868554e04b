// The main window's layout on screen: run at 120 dpi (device scale 1) and
// at 96 dpi (device scale 0.8); every control lands on its design rectangle
// times the scale, within one device pixel.

#include "application.h"
#include "bridges.h"
#include "testsupport.h"

#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace {

double DeviceScale(QWidget *window)
{
    return window->devicePixelRatioF() * window->screen()->logicalDotsPerInch() / 120.0;
}

QRectF DeviceRect(QWidget *control)
{
    const qreal ratio = control->devicePixelRatioF();
    const QRect r = control->geometry();
    return {r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio};
}

bool Near(double actual, double expected)
{
    return std::abs(actual - expected) <= 1.0;
}

} // namespace

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        CreateWindows();
        fBridges->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBridges));
        expectedScale = qEnvironmentVariable("QUORVANE_DEVICE_SCALE").toDouble();
        QVERIFY(expectedScale > 0);
    }

    void cleanupTestCase() { DestroyWindows(); }

    void shouldScaleByScreenDensity() { QVERIFY(qFuzzyCompare(DeviceScale(fBridges), expectedScale)); }

    void shouldSizeClientAreaAndMenuBar()
    {
        const qreal ratio = fBridges->devicePixelRatioF();
        const QSize client = Find(fBridges, "centralwidget")->size();
        QCOMPARE(qRound(client.width() * ratio), qRound(899 * expectedScale));
        QCOMPARE(qRound(client.height() * ratio), qRound(716 * expectedScale));
        const QSize window = fBridges->size();
        QCOMPARE(qRound(window.width() * ratio), qRound(899 * expectedScale));
        QCOMPARE(qRound(window.height() * ratio), qRound(741 * expectedScale));
        QCOMPARE(Find(fBridges, "centralwidget")->y(), fBridges->menuBar()->height());
    }

    void shouldPlaceWindowOnScreen()
    {
        const qreal ratio = fBridges->devicePixelRatioF();
        QVERIFY(Near(fBridges->frameGeometry().x() * ratio, 156 * expectedScale));
        QVERIFY(Near(fBridges->frameGeometry().y() * ratio, 73 * expectedScale));
    }

    void shouldPlaceControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        const std::pair<const char *, QRect> controls[] = {
            {"StaticText1", {238, 10, 422, 29}}, {"Image1", {10, 248, 600, 460}},
            {"StaticText2", {10, 56, 177, 24}},  {"edDetails", {24, 96, 850, 130}},
            {"edR1", {760, 376, 100, 33}},       {"edR2", {760, 416, 100, 33}},
            {"edR3", {760, 496, 100, 33}},       {"edR4", {760, 576, 100, 33}},
            {"btCalc", {802, 677, 90, 31}},      {"edFormula", {640, 280, 220, 31}},
        };
        for (const auto &[name, rect] : controls)
            QTest::newRow(name) << QString(name) << rect;
    }

    void shouldPlaceControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        const QRectF actual = DeviceRect(Find(fBridges, qPrintable(name)));
        QVERIFY2(Near(actual.x(), design.x() * expectedScale) &&
                     Near(actual.y(), design.y() * expectedScale) &&
                     Near(actual.width(), design.width() * expectedScale) &&
                     Near(actual.height(), design.height() * expectedScale),
                 qPrintable(QString("%1 at %2,%3 %4x%5").arg(name).arg(actual.x()).arg(actual.y())
                                .arg(actual.width()).arg(actual.height())));
    }

    // Labels size themselves to their texts; their left and top edges are fixed.
    void shouldPlaceLabels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("design");
        const std::pair<const char *, QPoint> labels[] = {
            {"Label1", {640, 344}}, {"laR1", {640, 380}},  {"laR2", {640, 420}},
            {"Label2", {640, 464}}, {"laR3", {640, 500}},  {"Label3", {640, 544}},
            {"laR4", {640, 580}},   {"Label4", {640, 248}}, {"laUR1", {869, 380}},
            {"laUR2", {869, 420}},  {"laUR3", {869, 500}}, {"laUR4", {869, 580}},
        };
        for (const auto &[name, point] : labels)
            QTest::newRow(name) << QString(name) << point;
    }

    void shouldPlaceLabels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, design);
        auto *label = Find<QLabel>(fBridges, qPrintable(name));
        const QRectF actual = DeviceRect(label);
        QVERIFY(Near(actual.x(), design.x() * expectedScale));
        QVERIFY(Near(actual.y(), design.y() * expectedScale));
        QCOMPARE(label->size(), label->sizeHint());
    }

    void shouldNotOverlapControls()
    {
        const auto controls =
            Find(fBridges, "centralwidget")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *a : controls)
            for (QWidget *b : controls)
                if (a != b)
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " overlaps " + b->objectName()));
    }

    void shouldScaleFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("designHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        QTest::newRow("window") << "fBridges" << 18 << false << false;
        QTest::newRow("heading") << "StaticText1" << 20 << true << false;
        QTest::newRow("bridge name") << "StaticText2" << 18 << false << true;
        QTest::newRow("group heading") << "Label1" << 17 << false << true;
        QTest::newRow("formula") << "edFormula" << 17 << true << false;
        QTest::newRow("input") << "edR1" << 18 << false << false;
        QTest::newRow("quantity label") << "laR1" << 18 << false << false;
    }

    void shouldScaleFonts()
    {
        QFETCH(QString, name);
        QFETCH(int, designHeight);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QWidget *widget = name == "fBridges" ? fBridges : Find(fBridges, qPrintable(name));
        const QFont font = widget->font();
        QCOMPARE(font.pointSizeF(), designHeight * 0.6);
        const double devicePixels =
            font.pointSizeF() / 72.0 * widget->screen()->logicalDotsPerInch() * widget->devicePixelRatioF();
        QVERIFY(qFuzzyCompare(devicePixels, designHeight * expectedScale));
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.underline(), underline);
    }

    void shouldFillImageWithPictureAtDevicePixels()
    {
        auto *image = Find<QLabel>(fBridges, "Image1");
        const QPixmap pixmap = image->pixmap();
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), image->size());
        QCOMPARE(pixmap.devicePixelRatio(), image->devicePixelRatioF());
        if (qFuzzyCompare(expectedScale, 1.0))
            QCOMPARE(pixmap.size(), QSize(600, 460));
    }

    void shouldUseNamedColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("clBlue heading") << "StaticText1" << QPalette::WindowText << QColor(0, 0, 255);
        QTest::newRow("clMoneyGreen description") << "edDetails" << QPalette::Base << QColor(192, 220, 192);
        QTest::newRow("clCream formula") << "edFormula" << QPalette::Base << QColor(255, 251, 240);
        QTest::newRow("clCream result") << "edR4" << QPalette::Base << QColor(255, 251, 240);
    }

    void shouldUseNamedColours()
    {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        QCOMPARE(Find(fBridges, qPrintable(name))->palette().color(QPalette::Active, role), colour);
        QCOMPARE(Find(fBridges, qPrintable(name))->palette().color(QPalette::Inactive, role), colour);
    }

    void shouldKeepControlsInPlaceWhenResized()
    {
        const QRect before = Find(fBridges, "btCalc")->geometry();
        fBridges->resize(fBridges->size() / 2);
        QCOMPARE(Find(fBridges, "btCalc")->geometry(), before);
    }

private:
    double expectedScale = 0;
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
