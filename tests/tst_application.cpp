// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's identity towards the window system: its own window icon on
// every window, at every size, with no icon theme consulted on the way.

#include "look/programicon.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

#ifndef Q_OS_WIN
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

const QList<int> IconSizes{16, 24, 32, 48, 64, 128, 256};

#ifndef Q_OS_WIN
// An icon theme of its own as the only one Qt may look in, with a watch on
// its folder: whatever looks an icon up in a theme opens its index.
class ThemeProbe {
public:
    ThemeProbe()
    {
        const QString theme = folder.filePath(QStringLiteral("probe"));
        QDir().mkpath(theme + QStringLiteral("/16x16/apps"));
        QFile index(theme + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=Probe\nDirectories=16x16/apps\n\n"
                        "[16x16/apps]\nSize=16\nType=Fixed\n");
        QIcon::setThemeSearchPaths({folder.path()});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("probe"));
        watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, QFile::encodeName(theme).constData(), IN_OPEN | IN_ACCESS);
    }
    ~ThemeProbe() { close(watch); }
    ThemeProbe(const ThemeProbe &) = delete;
    ThemeProbe &operator=(const ThemeProbe &) = delete;

    // How many times the theme's files were opened or read since the last
    // call.
    int Lookups()
    {
        int events = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                ++events;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return events;
    }

private:
    QTemporaryDir folder;
    int watch = -1;
};
#endif

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
#ifndef Q_OS_WIN
        QVERIFY(probe.Lookups() == 0);
#endif
        PrepareApplication();
        QVERIFY(StartWindows());
        QVERIFY(QTest::qWaitForWindowExposed(fBridges));
    }

    void cleanupTestCase() { DestroyWindows(); }

    void shouldConsultNoIconThemeAtStartUp()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows reports no reading of a file, only changes (inotify's IN_ACCESS has no "
              "counterpart there)");
#else
        QCOMPARE(probe.Lookups(), 0);
        // The probe sees a theme lookup when there is one: drawing the
        // style's generic computer icon is one.
        QApplication::style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(QSize(16, 16), 1.0);
        QVERIFY(probe.Lookups() > 0);
#endif
    }

    void shouldGiveEveryWindowTheProgramIcon_data() { AddRowPerWindow(); }

    void shouldGiveEveryWindowTheProgramIcon()
    {
        QFETCH(QString, window);
        const QIcon icon = NamedWindow(window)->windowIcon();
        // Every size but the largest is offered to the window system.
        QList<QSize> sizes;
        for (const int size : IconSizes.first(IconSizes.size() - 1))
            sizes.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), sizes);
        for (const int size : IconSizes) {
            const QImage drawn(QStringLiteral(":/icons/%1.png").arg(size));
            QCOMPARE(drawn.size(), QSize(size, size));
            const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                     drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }

    // Sizes between, above and below the pictures' come out as Qt draws an
    // icon made of the same files.
    void shouldScaleLikeAnIconOfTheFiles_data()
    {
        QTest::addColumn<QSize>("size");
        for (const QSize size : {QSize(8, 8), QSize(20, 20), QSize(40, 40), QSize(100, 50),
                                 QSize(300, 300), QSize(512, 512)})
            QTest::addRow("%dx%d", size.width(), size.height()) << size;
    }

    void shouldScaleLikeAnIconOfTheFiles()
    {
        QFETCH(QSize, size);
        QIcon files;
        for (const int side : IconSizes)
            files.addFile(QStringLiteral(":/icons/%1.png").arg(side), QSize(side, side));
        const QIcon icon = ProgramIcon();
        QCOMPARE(icon.actualSize(size), files.actualSize(size));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(icon.pixmap(size, 1.0, mode).toImage(),
                     files.pixmap(size, 1.0, mode).toImage());
    }

    // On the Windows desktop the windows wear Windows' own look.
    void shouldWearTheWindowsStyleOnWindows()
    {
        if (QGuiApplication::platformName() != QLatin1String("windows"))
            QSKIP("the windows platform chooses the Windows style");
        const QStyle *inner = QApplication::style();
        while (const auto *wrapper = qobject_cast<const QProxyStyle *>(inner))
            inner = wrapper->baseStyle();
        QCOMPARE(inner->name(), QStringLiteral("windowsvista"));
    }

    // The style builds some standard icons late; they still come out as the
    // plain style draws them, and those it has none for stay empty.
    void shouldDrawStandardIconsAsThePlainStyle_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("standardIcon");
        QTest::newRow("menu overflow") << QStyle::SP_ToolBarHorizontalExtensionButton;
        QTest::newRow("toolbar overflow") << QStyle::SP_ToolBarVerticalExtensionButton;
        QTest::newRow("error") << QStyle::SP_MessageBoxCritical;
        QTest::newRow("none for Abort") << QStyle::SP_DialogAbortButton;
    }

    void shouldDrawStandardIconsAsThePlainStyle()
    {
        QFETCH(QStyle::StandardPixmap, standardIcon);
        QStyle *style = QApplication::style();
        QVERIFY(qobject_cast<QProxyStyle *>(style));
        // The platform's own style, under every wrapper the program puts on it.
        const QStyle *inner = style;
        while (const auto *wrapper = qobject_cast<const QProxyStyle *>(inner))
            inner = wrapper->baseStyle();
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(inner->name()));
        QVERIFY(plain);
        const QIcon icon = style->standardIcon(standardIcon);
        const QIcon expected = plain->standardIcon(standardIcon);
        QCOMPARE(icon.isNull(), expected.isNull());
        QCOMPARE(icon.availableSizes(), expected.availableSizes());
        for (const QSize size : {QSize(16, 16), QSize(32, 32)}) {
            QCOMPARE(icon.actualSize(size), expected.actualSize(size));
            QCOMPARE(icon.pixmap(size, 1.0).toImage(), expected.pixmap(size, 1.0).toImage());
        }
    }

#ifndef Q_OS_WIN
private:
    ThemeProbe probe;
#endif
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
