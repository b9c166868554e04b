// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each of its languages: every text the catalogue translates
// is shown translated, every text fits its control, the dialogs and the
// spoken box names speak the language, --help too, and the number format
// stays the regional one.

#include "languages.h"
#include "testsupport.h"
#include "texts.h"

#include <QFile>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QResource>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QString Program = QStringLiteral(QUORVANE_BINARY);
const QString TranslationsDir = QStringLiteral(QUORVANE_TRANSLATIONS_DIR);

// The languages of the rows: English, the language the texts are written in,
// and each translation.
QStringList Languages()
{
    return QStringList{QStringLiteral("en")} + TranslatedLanguages();
}

// A catalogue as its translators wrote it: context, source, translation.
using Catalogue = QMap<QString, QMap<QString, QString>>;

// The text of a <source> or <translation>, with the carriage returns lupdate
// writes as <byte value="xd"/>.
QString MessageText(QXmlStreamReader &reader)
{
    const QString element = reader.name().toString();
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
            text += QChar(reader.attributes().value(QLatin1String("value")).toUInt(nullptr, 16));
        else if (reader.isEndElement() && reader.name() == element)
            break;
    }
    return text;
}

Catalogue ReadCatalogue(const QString &language)
{
    Catalogue catalogue;
    QFile file(TranslationsDir + QStringLiteral("/quorvane_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader reader(&file);
    QString context;
    QString source;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("name"))
            context = reader.readElementText();
        else if (reader.name() == QLatin1String("source"))
            source = MessageText(reader);
        else if (reader.name() == QLatin1String("translation"))
            catalogue[context][source] = MessageText(reader);
    }
    return catalogue;
}

// Every text a window shows or gives the screen reader, by the control and
// the property that holds it.
using Texts = QMap<QString, QString>;

Texts TextsOf(QWidget *window)
{
    Texts texts;
    auto add = [&texts](const QObject *object, const char *property, const QString &text) {
        if (!text.isEmpty())
            texts.insert(object->objectName() + QLatin1Char('.') + QLatin1String(property), text);
    };
    add(window, "windowTitle", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.append(window);
    for (QWidget *widget : widgets) {
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, "text", label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, "text", button->text());
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(edit, "text", edit->text());
        else if (auto *details = qobject_cast<QPlainTextEdit *>(widget))
            add(details, "plainText", details->toPlainText());
        else if (auto *menu = qobject_cast<QMenu *>(widget))
            add(menu, "title", menu->title());
    }
    for (const QAction *action : window->findChildren<QAction *>())
        add(action, "text", action->text());
    return texts;
}

// The widest line of a text in a control's font.
int TextWidth(const QWidget *control, const QString &text)
{
    int width = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        width = std::max(width, control->fontMetrics().horizontalAdvance(line));
    return width;
}

// The room a push button leaves its text: its width less the margin and the
// frames, which its size hint adds to the text's width.
int ButtonRoom(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle *style = button->style();
    return button->width() - style->pixelMetric(QStyle::PM_ButtonMargin, &option, button) -
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// Where a one-line edit box draws its text: inside the frame and the text
// margins, less the box's own margin of 2 pixels on either side.
int EditRoom(const QLineEdit *edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * 2;
}

QString Described(const QWidget *control, const QString &text, int width, int room)
{
    return QStringLiteral("%1 \"%2\": %3 px in %4 px")
        .arg(control->objectName(), text)
        .arg(width)
        .arg(room);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QString language; // of the windows now made
    QMap<QString, Texts> english;
    QMap<QString, QImage> englishPictures;
    QMap<QString, Catalogue> catalogues;

    // The five windows made anew in `wanted`, the main window shown and
    // active, with English regional settings.
    bool MakeWindows(const QString &wanted)
    {
        if (fBridges && language == wanted)
            return true;
        DestroyWindows();
        language = wanted;
        InstallTranslations({wanted});
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ReadRegionalSettings();
        CreateWindows();
        HandOverDefaults();
        fBridges->show();
        return QTest::qWaitForWindowActive(fBridges);
    }

    // One of the windows in `wanted`, shown the way a user first sees it.
    QWidget *Shown(const QString &wanted, const QString &name)
    {
        if (!MakeWindows(wanted))
            return nullptr;
        QWidget *window = NamedWindow(name);
        if (window && !window->isVisible()) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                return nullptr;
        }
        return window;
    }

    static void AddLanguageWindowRows()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : Languages())
            for (const char *name : WindowObjectNames)
                QTest::newRow(qPrintable(language + QLatin1Char('/') + QLatin1String(name)))
                    << language << QString(name);
    }

    static void AddLanguageRows()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // The text in the language of the windows now made.
    static QString Translated(const char *context, const char *text)
    {
        return QCoreApplication::translate(context, text);
    }

private slots:
    void initTestCase()
    {
        PrepareApplication();
#ifdef Q_OS_WIN
        // The offscreen platform's FreeType hints glyphs fully on Windows,
        // which rounds every advance to whole pixels; the Linux tests'
        // fontconfig hints them slightly, as designed. The texts are
        // measured in the metrics they are laid out for.
        QFont font = QApplication::font();
        font.setHintingPreference(QFont::PreferVerticalHinting);
        QApplication::setFont(font);
#endif
        for (const QString &translated : TranslatedLanguages()) {
            catalogues[translated] = ReadCatalogue(translated);
            QVERIFY2(!catalogues[translated].isEmpty(), qPrintable(translated));
        }
        for (const char *name : WindowObjectNames) {
            QWidget *window = Shown(QStringLiteral("en"), name);
            QVERIFY2(window, name);
            english[name] = TextsOf(window);
            englishPictures[name] = Find<QLabel>(window, "Image1")->pixmap().toImage();
            QVERIFY(!englishPictures[name].isNull());
        }
    }

    void cleanupTestCase()
    {
        DestroyWindows();
        InstallTranslations({QStringLiteral("en")});
    }

    void shouldChooseTheDesktopsFirstTranslatedLanguage_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Swiss German, POSIX spelling") << QStringList{"de_CH.UTF-8"} << "de";
        QTest::newRow("Canadian French") << QStringList{"fr-CA", "fr"} << "fr";
        QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
        QTest::newRow("English first") << QStringList{"en-US", "de"} << "";
        QTest::newRow("British English") << QStringList{"en-GB"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("untranslated, then Spanish") << QStringList{"ja-JP", "ja", "es"} << "es";
        QTest::newRow("untranslated only") << QStringList{"pt-BR", "pt"} << "";
        QTest::newRow("none") << QStringList{} << "";
    }

    void shouldChooseTheDesktopsFirstTranslatedLanguage()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(ChosenLanguage(uiLanguages), chosen);
    }

    // A text the catalogue translates is never shown in English; it is shown
    // as translated, with the component names' digits as subscripts where the
    // window writes them so.
    void shouldShowEveryTranslatedText_data() { AddLanguageWindowRows(); }

    void shouldShowEveryTranslatedText()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        const Texts texts = TextsOf(shown);
        const Texts &englishTexts = english[window];
        QCOMPARE(texts.keys(), englishTexts.keys());
        if (language == QLatin1String("en")) {
            QCOMPARE(texts, englishTexts);
            return;
        }
        const QMap<QString, QString> messages =
            catalogues[language].value(QLatin1String(shown->metaObject()->className()));
        QVERIFY(!messages.isEmpty());
        int translated = 0;
        for (auto text = englishTexts.cbegin(); text != englishTexts.cend(); ++text) {
            for (auto message = messages.cbegin(); message != messages.cend(); ++message) {
                if (text.value() != message.key() && text.value() != Subscripted(message.key()))
                    continue;
                // A text box gives its text back with plain spaces for
                // no-break ones.
                const bool plain = text.key().endsWith(QLatin1String(".plainText"));
                const QString translation =
                    plain ? QString(message.value()).replace(QChar::Nbsp, u' ') : message.value();
                QVERIFY2(texts[text.key()] == translation ||
                             texts[text.key()] == Subscripted(translation),
                         qPrintable(text.key() + QStringLiteral(": \"") + texts[text.key()] +
                                    QStringLiteral("\" for \"") + translation + u'"'));
                ++translated;
            }
        }
        // Every window shows its heading, description and captions translated.
        QVERIFY2(translated >= 10, qPrintable(QString::number(translated)));
    }

    void shouldFitEveryTextInItsControl_data() { AddLanguageWindowRows(); }

    void shouldFitEveryTextInItsControl()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);

        const QList<QLabel *> labels = shown->findChildren<QLabel *>();
        QVERIFY(!labels.isEmpty());
        for (const QLabel *label : labels) {
            if (label->text().isEmpty())
                continue; // the picture
            const int width = TextWidth(label, label->text());
            const int room = label->contentsRect().width();
            QVERIFY2(width <= room, qPrintable(Described(label, label->text(), width, room)));
            // A self-sizing label ends before its neighbour, and inside the window.
            QWidget *area = label->parentWidget();
            QVERIFY2(area->rect().contains(label->geometry()), qPrintable(label->objectName()));
            for (const QWidget *neighbour :
                 area->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                if (neighbour != label && neighbour->isVisible() && !neighbour->isWindow())
                    QVERIFY2(!label->geometry().intersects(neighbour->geometry()),
                             qPrintable(label->objectName() + QStringLiteral(" runs into ") +
                                        neighbour->objectName()));
            }
        }
        for (const QPushButton *button : shown->findChildren<QPushButton *>()) {
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            const int width = TextWidth(button, text);
            const int room = ButtonRoom(button);
            QVERIFY2(width <= room, qPrintable(Described(button, text, width, room)));
        }
        for (const QLineEdit *edit : shown->findChildren<QLineEdit *>()) {
            const int width = TextWidth(edit, edit->text());
            const int room = EditRoom(edit);
            QVERIFY2(width <= room, qPrintable(Described(edit, edit->text(), width, room)));
        }
        // A description longer than its box can be scrolled through; English
        // fits, with no scroll bar.
        for (const QPlainTextEdit *details : shown->findChildren<QPlainTextEdit *>()) {
            const QScrollBar *bar = details->verticalScrollBar();
            if (language == QLatin1String("en"))
                QCOMPARE(bar->maximum(), 0);
            QCOMPARE(bar->isVisible(), bar->maximum() > 0);
        }
        if (const QMenuBar *menuBar = shown->findChild<QMenuBar *>()) {
            for (QAction *menu : menuBar->actions())
                QVERIFY2(menuBar->rect().contains(menuBar->actionGeometry(menu)),
                         qPrintable(menu->text()));
        }
    }

    // The circuit picture names its instrument in the language of the texts
    // where that language names it otherwise, whatever the regional settings
    // (English here).
    void shouldShowThePictureOfTheLanguage_data() { AddLanguageWindowRows(); }

    void shouldShowThePictureOfTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        const auto *image = Find<QLabel>(shown, "Image1");
        const QString picture = image->property("picture").toString();
        const bool ownPicture = QResource(picture, QLocale(language)).uncompressedData() !=
                                QResource(picture, QLocale(QLocale::English)).uncompressedData();
        QCOMPARE(image->pixmap().toImage() == englishPictures[window], !ownPicture);
        const QStringList withOwnPictures = {
            "de/fMaxwell", "de/fHay",     "de/fSchering", "de/fWien",     "es/fBridges",
            "fr/fBridges", "fr/fMaxwell", "fr/fHay",      "fr/fSchering", "fr/fWien"};
        QCOMPARE(ownPicture, withOwnPictures.contains(language + u'/' + window));
    }

    void shouldSpeakBoxNamesInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("result");
        for (const QString &language : Languages()) {
            const QList<QStringList> boxes = {
                {"fBridges", "edR1", "Resistance R1", "kilohms", ""},
                {"fBridges", "edR4", "Resistance R4", "kilohms", "result"},
                {"fHay", "edC1", "Capacitance C1", "microfarads", ""},
                {"fHay", "edL4", "Inductance L4", "millihenries", "result"},
                {"fWien", "edF", "Frequency f", "hertz", "result"},
            };
            for (const QStringList &b : boxes)
                QTest::newRow(qPrintable(language + u'/' + b[0] + u'/' + b[1]))
                    << language << b[0] << b[1] << b[2] << b[3] << !b[4].isEmpty();
        }
    }

    void shouldSpeakBoxNamesInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(QString, unit);
        QFETCH(bool, result);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        const QString context = QLatin1String(shown->metaObject()->className());
        QStringList parts{QCoreApplication::translate(qPrintable(context), qPrintable(caption)),
                          QCoreApplication::translate("Units", qPrintable(unit))};
        if (result)
            parts.append(Translated("AccessibleNames", "result"));
        const QString englishName = QStringList{caption, unit}.join(QStringLiteral(", ")) +
                                    (result ? QStringLiteral(", result") : QString());
        QCOMPARE(parts.join(QStringLiteral(", ")) == englishName, language == QLatin1String("en"));
        QCOMPARE(Find<QLineEdit>(shown, qPrintable(box))->accessibleName(),
                 parts.join(QStringLiteral(", ")));
    }

    void shouldReportInputErrorsInTheLanguage_data() { AddLanguageRows(); }

    void shouldReportInputErrorsInTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        for (const char *box : {"edR1", "edR2", "edR3"})
            Type(fBridges, box, QString());
        DialogAnswerer answerer;
        Click(fBridges, "btCalc");
        QVERIFY(answerer.seen.shown);
        QCOMPARE(answerer.seen.title, Translated("ReadParameters", "Input error"));
        QCOMPARE(answerer.seen.text, Translated("ReadParameters", "Missing parameter value!"));
        QCOMPARE(answerer.seen.title == QLatin1String("Input error"),
                 language == QLatin1String("en"));
    }

    // The unexpected-error dialog names the buttons by the texts they show.
    void shouldReportUnexpectedErrorsInTheLanguage_data() { AddLanguageRows(); }

    void shouldReportUnexpectedErrorsInTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        Type(fBridges, "edR1", QStringLiteral("abc"));
        Type(fBridges, "edR2", QStringLiteral("1"));
        Type(fBridges, "edR3", QStringLiteral("1"));
        DialogAnswerer answerer;
        Click(fBridges, "btCalc");
        const SeenDialog &seen = answerer.seen;
        QVERIFY(seen.shown);
        const QString invalid =
            Translated("UnexpectedError", "\"%1\" is an invalid float").arg(QStringLiteral("abc"));
        QVERIFY2(seen.text.startsWith(invalid), qPrintable(seen.text));
        QCOMPARE(seen.text.startsWith(QStringLiteral("\"abc\" is an invalid float")),
                 language == QLatin1String("en"));
        QCOMPARE(seen.buttons.size(), 2);
        const QString ok = seen.buttonTexts[seen.buttons.indexOf(QMessageBox::Ok)];
        const QString abort = seen.buttonTexts[seen.buttons.indexOf(QMessageBox::Abort)];
        QCOMPARE(ok, Translated("UnexpectedError", "OK"));
        QCOMPARE(abort, Translated("UnexpectedError", "Abort"));
        QVERIFY(ok != abort);
        const QStringList sentences = seen.text.split(QStringLiteral("\r\n"));
        QCOMPARE(sentences.size(), 4);
        QVERIFY2(sentences[2].contains(ok), qPrintable(sentences[2]));
        QVERIFY2(sentences[3].contains(abort), qPrintable(sentences[3]));
        QVERIFY(!sentences[2].contains(abort) && !sentences[3].contains(ok));
    }

    void shouldShowAboutInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("month");
        QTest::newRow("en") << "en"
                            << "October 2022";
        QTest::newRow("de") << "de"
                            << "Oktober 2022";
        QTest::newRow("es") << "es"
                            << "octubre de 2022";
        QTest::newRow("fr") << "fr"
                            << "octobre 2022";
    }

    void shouldShowAboutInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, month);
        QVERIFY(MakeWindows(language));
        DialogAnswerer answerer;
        Choose(fBridges, "mHelpAbout");
        QVERIFY(answerer.seen.shown);
        QCOMPARE(answerer.seen.title, Translated("TfBridges", "About \"Quorvane\""));
        QVERIFY2(answerer.seen.text.endsWith(month), qPrintable(answerer.seen.text));
    }

    // Qt's own texts come from its catalogue: the edit boxes' context menu.
    void shouldTranslateQtsOwnTexts_data() { AddLanguageRows(); }

    void shouldTranslateQtsOwnTexts()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        const std::unique_ptr<QMenu> menu(
            Find<QLineEdit>(fBridges, "edR1")->createStandardContextMenu());
        // The item's text, without the shortcut after the tab.
        const QString undo = menu->actions().front()->text().section(u'\t', 0, 0);
        QCOMPARE(undo, Translated("QLineEdit", "&Undo"));
        QCOMPARE(undo.startsWith(QLatin1String("&Undo")), language == QLatin1String("en"));
    }

    // The texts change, the numbers keep the regional format.
    void shouldKeepTheRegionalNumberFormat_data() { AddLanguageRows(); }

    void shouldKeepTheRegionalNumberFormat()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        Type(fBridges, "edR1", QStringLiteral("2"));
        Type(fBridges, "edR2", QStringLiteral("1"));
        Type(fBridges, "edR3", QStringLiteral("1.5"));
        Click(fBridges, "btCalc");
        QCOMPARE(Text(fBridges, "edR4"), QStringLiteral("0.75"));
    }

#ifdef Q_OS_WIN
    // --help in the user's display language. Windows keeps it among the
    // user's settings, which Wine takes from the Unix locale a program is
    // started with (LANG), one language and its regional settings.
    void shouldAnswerHelpInTheLanguage_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("usage");
        QTest::newRow("C") << "C"
                           << "Usage: ";
        QTest::newRow("English") << "en_GB.UTF-8"
                                 << "Usage: ";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "Aufruf: ";
        QTest::newRow("Austrian German") << "de_AT.UTF-8"
                                         << "Aufruf: ";
        QTest::newRow("Canadian French") << "fr_CA.UTF-8"
                                         << "Utilisation : ";
        QTest::newRow("Mexican Spanish") << "es_MX.UTF-8"
                                         << "Uso: ";
        QTest::newRow("untranslated") << "ja_JP.UTF-8"
                                      << "Usage: ";
    }
#else
    // --help in the language of LANGUAGE, whatever the regional settings.
    void shouldAnswerHelpInTheLanguage_data()
    {
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("usage");
        QTest::newRow("C") << ""
                           << "Usage: ";
        QTest::newRow("English first") << "en_GB:de"
                                       << "Usage: ";
        QTest::newRow("German") << "de"
                                << "Aufruf: ";
        QTest::newRow("Austrian German") << "de_AT"
                                         << "Aufruf: ";
        QTest::newRow("French") << "fr"
                                << "Utilisation : ";
        QTest::newRow("Spanish after an untranslated language") << "ja:es"
                                                                << "Uso: ";
    }
#endif

    void shouldAnswerHelpInTheLanguage()
    {
        QFETCH(QString, languages);
        QFETCH(QString, usage);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("LC_ALL"));
#ifdef Q_OS_WIN
        environment.insert(QStringLiteral("LANG"), languages);
#else
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), languages);
#endif
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(Program, {QStringLiteral("--help")});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(help.startsWith(usage), qPrintable(help));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
