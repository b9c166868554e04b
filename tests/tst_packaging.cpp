// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a system shows of the program before its windows: the desktop entry,
// the metainfo (as the build configures it, screenshot sizes filled in), the
// manual page, the package's description and --help name every bridge of
// the table, the metainfo shows every window's screenshot at the size of its
// picture, and the texts that count the bridges count those of the table.
// All in English; the catalogues' tests see to the translations.

#include "accessibility/spokenwords.h"
#include "testsupport.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>

namespace {

QString SourceFile(const QString &path)
{
    return QStringLiteral(QUORVANE_SOURCE_DIR "/") + path;
}

QString Contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The value of a key of the desktop entry's main group.
QString DesktopValue(const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        line.match(Contents(SourceFile(QStringLiteral("packaging/org.quorvane.Quorvane.desktop"))));
    if (!match.hasMatch())
        qFatal("the desktop entry has no %s", qPrintable(key));
    return match.captured(1);
}

// A bridge's name as its item in the "Bridge" menu gives it: the item's text
// without its menu letter and the word "bridge".
QString NameOf(const QString &window)
{
    QString text = WithoutMnemonic(fBridges->MenuItem(BridgeOf(window))->text());
    if (!text.endsWith(QLatin1String(" bridge")))
        qFatal("the menu item of %s does not end with \"bridge\"", qPrintable(window));
    text.chop(7);
    return text;
}

// The name of a window's screenshots, as windowshot takes them: "main" for
// the main window, else its picture's file name without the extension.
QString ShotName(const QString &window)
{
    const Bridge &bridge = BridgeOf(window);
    return bridge.makeWindow ? QFileInfo(QString::fromLatin1(bridge.picture)).baseName()
                             : QStringLiteral("main");
}

struct Metainfo {
    QString description; // the application's, not a release's
    QStringList items;   // its list's items
    // The size each untranslated screenshot image gives, by its file name.
    QMap<QString, QSize> screenshots;
};

Metainfo ReadMetainfo()
{
    Metainfo info;
    QXmlStreamReader xml(Contents(QStringLiteral(QUORVANE_METAINFO)));
    QStringList open;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            open.removeLast();
        if (!xml.isStartElement())
            continue;
        const QString parent = open.value(open.size() - 1);
        const QString element = xml.name().toString();
        open << element;
        const bool inDescription = open.size() >= 3 && open[1] == QLatin1String("description");
        if (element == QLatin1String("li") && inDescription) {
            info.items << xml.readElementText().simplified();
            open.removeLast();
        } else if (element == QLatin1String("p") && inDescription) {
            info.description += xml.readElementText().simplified() + QLatin1Char(' ');
            open.removeLast();
        } else if (element == QLatin1String("image") && parent == QLatin1String("screenshot") &&
                   !xml.attributes().hasAttribute(QLatin1String("xml:lang"))) {
            const QSize size(xml.attributes().value(QLatin1String("width")).toInt(),
                             xml.attributes().value(QLatin1String("height")).toInt());
            info.screenshots[xml.readElementText().section(QLatin1Char('/'), -1)] = size;
            open.removeLast();
        }
    }
    if (xml.hasError())
        qFatal("the metainfo does not read: %s", qPrintable(xml.errorString()));
    return info;
}

// The headings of the manual page's tagged paragraphs: the line after each .TP.
QStringList ManualPageHeadings()
{
    const QStringList lines =
        Contents(SourceFile(QStringLiteral("packaging/quorvane.1.in"))).split(QLatin1Char('\n'));
    QStringList headings;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == QLatin1String(".TP"))
            headings << QString(lines[i + 1]).remove(QLatin1Char('"'));
    return headings;
}

// The package's description, as CPack hands it to the package.
QString PackageDescription()
{
    const QRegularExpression set(QStringLiteral("set\\(CPACK_PACKAGE_DESCRIPTION \"([^\"]*)\"\\)"));
    const QRegularExpressionMatch match =
        set.match(Contents(QStringLiteral(QUORVANE_CPACK_CONFIG)));
    if (!match.hasMatch())
        qFatal("CPack has no package description");
    return match.captured(1).simplified();
}

// What the program prints for --help, in English (the test's environment).
QString Help()
{
    QProcess program;
    program.start(QStringLiteral(QUORVANE_BINARY), {QStringLiteral("--help")});
    if (!program.waitForFinished() || program.exitCode() != 0)
        qFatal("quorvane --help failed");
    return QString::fromUtf8(program.readAllStandardOutput()).simplified();
}

QString NumberWord(qsizetype n)
{
    static const char *const words[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return n < qsizetype(std::size(words)) ? QString::fromLatin1(words[n]) : QString::number(n);
}

} // namespace

class TestPackaging : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        CreateWindows();
        metainfo = ReadMetainfo();
        help = Help();
    }

    void cleanupTestCase() { DestroyWindows(); }

    void shouldNameEveryBridge_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("naming");
        const QString comment = DesktopValue(QStringLiteral("Comment"));
        const QStringList keywords =
            DesktopValue(QStringLiteral("Keywords")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QStringList headings = ManualPageHeadings();
        const QString package = PackageDescription();
        RowsPerWindow rows;
        for (const QString &window : WindowNames()) {
            const QString name = QRegularExpression::escape(NameOf(window));
            auto row = [&](const char *where) -> QTestData & {
                return rows.newRow(qPrintable(window + QLatin1Char(' ') + QLatin1String(where)),
                                   window);
            };
            row("desktop entry's comment") << QStringList{comment} << "\\b" + name + "\\b";
            row("desktop entry's keywords") << keywords << "^" + name + "$";
            row("metainfo's list") << metainfo.items << "^" + name + " bridge: ";
            row("manual page's list") << headings << "\\b" + name + " bridge\\b";
            // Named in a sentence or in a list: the name as a word.
            row("package's description") << QStringList{package} << "\\b" + name + "\\b";
            row("--help") << QStringList{help} << "\\b" + name + "\\b";
        }
    }

    // A bridge the program has is one its user can find before starting it.
    void shouldNameEveryBridge()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, entries);
        QFETCH(QString, naming);
        const QRegularExpression pattern(naming);
        QVERIFY2(std::any_of(entries.begin(), entries.end(),
                             [&](const QString &entry) { return pattern.match(entry).hasMatch(); }),
                 qPrintable(QStringLiteral("none of: ") + entries.join(QLatin1String(" | "))));
    }

    void shouldShowEveryWindowsScreenshotAtItsSize_data() { AddRowPerWindow(); }

    void shouldShowEveryWindowsScreenshotAtItsSize()
    {
        QFETCH(QString, window);
        const QString file = ShotName(window) + QLatin1String("-window.png");
        const QSize picture = QImageReader(SourceFile(QLatin1String("docs/") + file)).size();
        QVERIFY2(picture.isValid(), qPrintable(QLatin1String("no docs/") + file));
        QVERIFY2(metainfo.screenshots.contains(file), qPrintable("no screenshot " + file));
        QCOMPARE(metainfo.screenshots[file], picture);
    }

    void shouldCountTheBridgesOfTheTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("counting");
        QTest::addColumn<qsizetype>("count");
        const QString page =
            Contents(SourceFile(QStringLiteral("packaging/quorvane.1.in"))).simplified();
        const qsizetype all = WindowNames().size();
        const QString measurement = QStringLiteral("\\bthe (\\w+) measurement bridges");
        QTest::newRow("metainfo") << metainfo.description << measurement << all;
        QTest::newRow("manual page") << page << measurement << all;
        // The main window's bridge is the one for direct current.
        QTest::newRow("manual page, windows of the Bridge menu")
            << page << "\\bthe (\\w+) alternating-current bridges" << BridgeWindowNames().size();
        QTest::newRow("--help") << help << "\\bfor (\\w+) measurement bridges" << all;
    }

    void shouldCountTheBridgesOfTheTable()
    {
        QFETCH(QString, text);
        QFETCH(QString, counting);
        QFETCH(qsizetype, count);
        const QRegularExpressionMatch match =
            QRegularExpression(counting, QRegularExpression::CaseInsensitiveOption).match(text);
        QVERIFY2(match.hasMatch(), qPrintable("no count: " + counting));
        QCOMPARE(match.captured(1).toLower(), NumberWord(count));
    }

private:
    Metainfo metainfo;
    QString help;
};

QTEST_MAIN(TestPackaging)
#include "tst_packaging.moc"
