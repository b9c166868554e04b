// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under the desktop's own settings, as a platform theme
// (qt6ct, KDE's) makes them: a font for the whole program or for kinds of
// control, and the style, at start and while the program runs.  Every
// control keeps the typeface and the size its layout gives it; the menu bar
// shows its three menus in every style.  Rows are named "setting/window".
// Run under qt6ct (QT_QPA_PLATFORMTHEME=qt6ct), the test works on a copy of
// the qt6ct settings in XDG_CONFIG_HOME and changes them as its settings
// tool does while the program runs.

#include "look/applicationstyle.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// The area the layout's controls stand on.
QWidget *Client(QWidget *window)
{
    if (auto *main = qobject_cast<QMainWindow *>(window))
        return main->centralWidget();
    return window;
}

// How a control's text is drawn.
struct Drawn {
    QString family;
    int pixelSize = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const Drawn &) const = default;
};

Drawn DrawnFont(const QWidget *widget)
{
    const QFontInfo info = widget->fontInfo();
    return {info.family(), info.pixelSize(), info.bold(), info.italic(), info.underline()};
}

QString Describe(const Drawn &drawn)
{
    return QStringLiteral("%1 %2 px%3%4%5")
        .arg(drawn.family)
        .arg(drawn.pixelSize)
        .arg(drawn.bold ? " bold" : "", drawn.italic ? " italic" : "",
             drawn.underline ? " underlined" : "");
}

// The window's own font and each control's, and every label's size.
struct LayoutLook {
    QMap<QString, Drawn> fonts;
    QMap<QString, QSize> labels;
};

LayoutLook LookOf(QWidget *window)
{
    LayoutLook look;
    look.fonts.insert(window->objectName(), DrawnFont(window));
    const auto controls = Client(window)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls) {
        look.fonts.insert(control->objectName(), DrawnFont(control));
        if (qobject_cast<QLabel *>(control))
            look.labels.insert(control->objectName(), control->size());
    }
    return look;
}

// A font the desktop sets, for the program or for kinds of control.
struct DesktopFont {
    const char *name;
    QFont font;
    QList<const char *> kinds; // none: the whole program
};

// A desktop font with its letters spaced out.
QFont Spaced(const QString &family, int points)
{
    QFont font(family, points);
    font.setLetterSpacing(QFont::PercentageSpacing, 130);
    font.setWordSpacing(4);
    return font;
}

QList<DesktopFont> DesktopFonts()
{
    return {
        {"program 11 pt", QFont("DejaVu Sans", 11), {}},
        {"program 11 pt, letters spaced out", Spaced("DejaVu Sans", 11), {}},
        {"program 16 pt bold italic serif", QFont("DejaVu Serif", 16, QFont::Bold, true), {}},
        {"program 7 pt", QFont("DejaVu Sans", 7), {}},
        // KDE's theme gives kinds of control fonts of their own.
        {"labels, buttons and boxes 13 pt",
         QFont("DejaVu Sans", 13),
         {"QLabel", "QPushButton", "QLineEdit", "QPlainTextEdit", "QAbstractScrollArea"}},
        {"menus 16 pt", QFont("DejaVu Sans", 16), {"QMenuBar", "QMenu"}},
    };
}

void SetDesktopFont(const DesktopFont &desktop)
{
    if (desktop.kinds.isEmpty())
        QApplication::setFont(desktop.font);
    for (const char *kind : desktop.kinds)
        QApplication::setFont(desktop.font, kind);
    QCoreApplication::processEvents();
}

void ShowWindows()
{
    HandOverDefaults();
    for (const QString &name : WindowNames()) {
        QWidget *window = NamedWindow(name);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

// The menu bar shows each of its menus in full, and no overflow button.
void CheckMenuBar(QMenuBar *menuBar)
{
    const QList<QAction *> menus = menuBar->actions();
    QCOMPARE(menus.size(), 3);
    for (QAction *menu : menus) {
        const QRect item = menuBar->actionGeometry(menu);
        QVERIFY2(!item.isEmpty() && menuBar->rect().contains(item),
                 qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a bar of %6x%7")
                                .arg(menu->text())
                                .arg(item.x())
                                .arg(item.y())
                                .arg(item.width())
                                .arg(item.height())
                                .arg(menuBar->width())
                                .arg(menuBar->height())));
    }
    const auto *overflow = menuBar->findChild<QToolButton *>("qt_menubar_ext_button");
    QVERIFY(overflow);
    QVERIFY(!overflow->isVisible());
}

} // namespace

// qt6ct's settings file under a settings folder.
QString Qt6ctSettings(const QString &folder)
{
    return folder + QStringLiteral("/qt6ct/qt6ct.conf");
}

// Writes qt6ct's settings anew, as its settings tool does: a new file in
// the old one's place, which qt6ct notices in the running program.
bool WriteQt6ctSettings(const QString &folder, const QByteArray &settings)
{
    const QString path = Qt6ctSettings(folder);
    QFile written(path + QStringLiteral(".new"));
    if (!written.open(QIODevice::WriteOnly) || written.write(settings) != settings.size())
        return false;
    written.close();
    return QFile::remove(path) && written.rename(path);
}

class TestDesktop : public QObject {
    Q_OBJECT

public:
    // qt6ct's settings folder, where the program runs under qt6ct.
    explicit TestDesktop(QString qt6ctFolder) : qt6ctFolder(std::move(qt6ctFolder)) {}

private:
    QString qt6ctFolder;
    QByteArray qt6ctSettings;
    QFont startFont;
    QString startStyle;
    QMap<QString, LayoutLook> layoutLooks;
    QMap<QString, QSize> clientSizes;

    // The windows as the desktop shows them now match those made on a
    // desktop that sets nothing.
    void CheckLayoutLook(const QString &window)
    {
        const LayoutLook look = LookOf(NamedWindow(window));
        const LayoutLook &expected = layoutLooks[window];
        QCOMPARE(look.fonts.keys(), expected.fonts.keys());
        for (auto control = expected.fonts.cbegin(); control != expected.fonts.cend(); ++control)
            QVERIFY2(look.fonts[control.key()] == control.value(),
                     qPrintable(control.key() + ": " + Describe(look.fonts[control.key()]) +
                                " for " + Describe(control.value())));
        for (auto label = expected.labels.cbegin(); label != expected.labels.cend(); ++label)
            QVERIFY2(look.labels[label.key()] == label.value(), qPrintable(label.key()));
        QCOMPARE(Client(NamedWindow(window))->size(), clientSizes[window]);
    }

    static void AddDesktopFontRows()
    {
        QTest::addColumn<int>("desktop");
        QTest::addColumn<QString>("window");
        const QList<DesktopFont> fonts = DesktopFonts();
        for (int i = 0; i < fonts.size(); ++i)
            for (const QString &window : WindowNames())
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(fonts[i].name, window)))
                    << i << QString(window);
    }

    void Restart()
    {
        HideWindows();
        DestroyWindows();
        PrepareApplication();
        CreateWindows();
        ShowWindows();
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
        startFont = QApplication::font();
        startStyle = QApplication::style()->name();
        CreateWindows();
        ShowWindows();
        for (const QString &name : WindowNames()) {
            layoutLooks.insert(name, LookOf(NamedWindow(name)));
            clientSizes.insert(name, Client(NamedWindow(name))->size());
        }
    }

    void cleanupTestCase()
    {
        HideWindows();
        DestroyWindows();
    }

    // qt6ct, told of new settings while the program runs, gives the menus
    // the desktop's new font and leaves the layouts' fonts alone.
    void shouldKeepLayoutFontsWhenQt6ctChangesFont()
    {
        if (qt6ctFolder.isEmpty())
            QSKIP("runs under qt6ct (QT_QPA_PLATFORMTHEME=qt6ct)");
        QFile file(Qt6ctSettings(qt6ctFolder));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray settings = file.readAll();
        file.close();
        QVERIFY(WriteQt6ctSettings(qt6ctFolder, "[Appearance]\nstyle=Fusion\n\n[Fonts]\n"
                                                "general=\"DejaVu Serif,16,-1,5,75,0,0,0,0,0\"\n"));
        auto *menuBar = Find<QMenuBar>(fBridges, "mMenu");
        QTRY_COMPARE(menuBar->fontInfo().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(menuBar->fontInfo().pixelSize(),
                 QFontInfo(QApplication::font(menuBar)).pixelSize());
        QCoreApplication::processEvents();
        CheckMenuBar(menuBar);
        for (const QString &window : WindowNames())
            CheckLayoutLook(window);
        QVERIFY(WriteQt6ctSettings(qt6ctFolder, settings));
    }

    // Back to the desktop as it was at start; the program's font again.
    void cleanup()
    {
        QApplication::setStyle(ApplicationStyle(startStyle));
        QApplication::setFont(startFont);
        QCoreApplication::processEvents();
    }

    void shouldKeepLayoutFontsWhenDesktopChangesFonts_data() { AddDesktopFontRows(); }

    void shouldKeepLayoutFontsWhenDesktopChangesFonts()
    {
        QFETCH(int, desktop);
        QFETCH(QString, window);
        SetDesktopFont(DesktopFonts().at(desktop));
        CheckLayoutLook(window);
    }

    // Fonts the desktop has set before the program starts.
    void shouldKeepLayoutFontsWhenDesktopSetFontsAtStart_data() { AddDesktopFontRows(); }

    void shouldKeepLayoutFontsWhenDesktopSetFontsAtStart()
    {
        QFETCH(int, desktop);
        QFETCH(QString, window);
        SetDesktopFont(DesktopFonts().at(desktop));
        Restart();
        CheckLayoutLook(window);
        cleanup();
        Restart();
    }

    void shouldKeepLayoutFontsWhenDesktopChangesStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("window");
        for (const QString &style : QStyleFactory::keys())
            for (const QString &window : WindowNames())
                QTest::newRow(qPrintable(style + '/' + window)) << style << QString(window);
    }

    void shouldKeepLayoutFontsWhenDesktopChangesStyle()
    {
        QFETCH(QString, style);
        QFETCH(QString, window);
        QApplication::setStyle(style);
        QCoreApplication::processEvents();
        CheckLayoutLook(window);
    }

    // In every style installed (Debian's: Windows, Fusion and qt6ct's own),
    // with the menu font of the desktop, larger and smaller ones, set before
    // the program starts or while it runs.
    void shouldShowEveryMenuInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("desktop");
        QTest::addColumn<bool>("atStart");
        const QStringList styles = QStyleFactory::keys();
        QVERIFY(styles.contains("Windows") && styles.contains("Fusion"));
        const QList<DesktopFont> fonts = DesktopFonts();
        for (const bool atStart : {true, false}) {
            const QString when = atStart ? "at start" : "while running";
            for (const QString &style : styles) {
                QTest::newRow(qPrintable(style + "/desktop's own font/" + when))
                    << style << -1 << atStart;
                for (int i = 0; i < fonts.size(); ++i)
                    QTest::newRow(qPrintable(style + '/' + fonts[i].name + '/' + when))
                        << style << i << atStart;
            }
        }
    }

    void shouldShowEveryMenuInEveryStyle()
    {
        QFETCH(QString, style);
        QFETCH(int, desktop);
        QFETCH(bool, atStart);
        QApplication::setStyle(style);
        if (desktop >= 0)
            SetDesktopFont(DesktopFonts().at(desktop));
        if (atStart)
            Restart();
        QCoreApplication::processEvents();
        auto *menuBar = Find<QMenuBar>(fBridges, "mMenu");
        CheckMenuBar(menuBar);
        QCOMPARE(fBridges->centralWidget()->size(), clientSizes["fBridges"]);
        QCOMPARE(fBridges->height(), menuBar->height() + clientSizes["fBridges"].height());
        if (atStart) {
            cleanup();
            Restart();
        }
    }
};

int main(int argc, char **argv)
{
    // Under qt6ct, its settings copied where the test may change them.
    QTemporaryDir settings;
    QString qt6ctFolder;
    if (qEnvironmentVariable("QT_QPA_PLATFORMTHEME") == QLatin1String("qt6ct")) {
        qt6ctFolder = settings.path();
        const QString given = Qt6ctSettings(qEnvironmentVariable("XDG_CONFIG_HOME"));
        if (!QDir(qt6ctFolder).mkpath("qt6ct") || !QFile::copy(given, Qt6ctSettings(qt6ctFolder)))
            qFatal("cannot copy %s", qPrintable(given));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(qt6ctFolder));
    }
    QApplication application(argc, argv);
    TestDesktop test(qt6ctFolder);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_desktop.moc"
