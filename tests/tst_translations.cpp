// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each of its languages: every text the catalogue translates
// is shown translated, every text fits its control, the dialogs and the
// spoken box names speak the language, --help too, and the number format
// stays the regional one.

#include "app/languages.h"
#include "boxes/texts.h"
#include "look/layoutscaling.h"
#include "testsupport.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSignalSpy>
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

// What the drawing program of the pictures draws: for each picture's file
// the languages it draws a picture of its own in, and under "" the languages
// it letters at all; nothing where it is not built.
QMap<QString, QStringList> DrawnPictures()
{
#ifdef QUORVANE_DRAWCIRCUITS
    QProcess program;
    program.start(QStringLiteral(QUORVANE_DRAWCIRCUITS), {QStringLiteral("list")});
    if (!program.waitForFinished() || program.exitCode() != 0)
        qFatal("drawcircuits list failed");
    QMap<QString, QStringList> drawn;
    for (const QString &line : QString::fromUtf8(program.readAllStandardOutput()).split('\n')) {
        QStringList words = line.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString file = words.takeFirst();
        drawn.insert(file == QLatin1String("languages") ? QString() : file, words);
    }
    return drawn;
#else
    return {};
#endif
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

// The letter that chooses a menu title or item.
QChar LetterOf(const QAction *action)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    return mnemonic.isEmpty() ? QChar() : QChar(char16_t(mnemonic[0].key()));
}

// The key of `letter`, typed into `target` with `modifiers`.
void PressLetter(QWidget *target, QChar letter, Qt::KeyboardModifiers modifiers)
{
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(letter.unicode()), QString(letter.toLower()),
                        modifiers);
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    QString language; // of the windows now made
    QMap<QString, Texts> english;
    QMap<QString, QImage> englishPictures;
    QMap<QString, QMap<QString, QRect>> englishButtons; // by window, then button
    QMap<QString, int> englishWidths;
    // By file, the languages the drawing program draws a picture in.
    QMap<QString, QStringList> drawnPictures;
    QMap<QString, Catalogue> catalogues;

    // The windows made anew in `wanted` as every window test makes them.
    bool MakeWindows(const QString &wanted)
    {
        if (fBridges && language == wanted)
            return true;
        DestroyWindows();
        language = wanted;
        InstallTranslations({wanted});
        ChooseLayoutTypeface();
        if (!StartWindows())
            return false;
        HandOverDefaults();
        return true;
    }

    // One of the windows in `wanted`, shown the way a user first sees it.
    QWidget *Shown(const QString &wanted, const QString &name)
    {
        if (!MakeWindows(wanted))
            return nullptr;
        QWidget *window = NamedWindow(name);
        if (!window->isVisible()) {
            window->show();
            if (!QTest::qWaitForWindowExposed(window))
                return nullptr;
        }
        return window;
    }

    // A "language" and a "window" column with a row for each window in each
    // of `languages`.
    static void AddLanguageWindowRows(const QStringList &languages = Languages())
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const QString &language : languages)
            for (const QString &name : WindowNames())
                QTest::newRow(qPrintable(language + QLatin1Char('/') + name)) << language << name;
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
        drawnPictures = DrawnPictures();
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
        for (const QString &name : WindowNames()) {
            QWidget *window = Shown(QStringLiteral("en"), name);
            QVERIFY2(window, qPrintable(name));
            english[name] = TextsOf(window);
            englishPictures[name] = Find<QLabel>(window, "Image1")->pixmap().toImage();
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                englishButtons[name][button->objectName()] = button->geometry();
            englishWidths[name] = window->width();
            QVERIFY(!englishPictures[name].isNull());
        }
    }

    void cleanupTestCase()
    {
        DestroyWindows();
        InstallTranslations({QStringLiteral("en")});
        ChooseLayoutTypeface();
    }

    // The program speaks the language of every catalogue there is, and no other.
    void shouldOfferTheLanguageOfEveryCatalogue()
    {
        QStringList catalogued;
        for (const QString &file :
             QDir(TranslationsDir).entryList({QStringLiteral("quorvane_*.ts")}, QDir::Files))
            catalogued << file.sliced(9, file.size() - 12);
        QVERIFY(!catalogued.isEmpty());
        QCOMPARE(TranslatedLanguages(), catalogued);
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
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT.UTF-8"} << "pt_BR";
        QTest::newRow("Italian") << QStringList{"it-IT", "it"} << "it";
        QTest::newRow("Russian") << QStringList{"ru_RU.UTF-8"} << "ru";
        QTest::newRow("Chinese of China") << QStringList{"zh-Hans-CN", "zh-CN", "zh"} << "zh_CN";
        QTest::newRow("Chinese of Singapore") << QStringList{"zh_SG"} << "zh_CN";
        QTest::newRow("Chinese") << QStringList{"zh"} << "zh_CN";
        QTest::newRow("Chinese of Taiwan, then German")
            << QStringList{"zh-Hant-TW", "zh-TW", "de"} << "de";
        QTest::newRow("Chinese of Hong Kong") << QStringList{"zh_HK.UTF-8"} << "";
        QTest::newRow("a modifier") << QStringList{"ru_UA.UTF-8@hant"} << "ru";
        QTest::newRow("untranslated only") << QStringList{"ja-JP", "ja"} << "";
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

    // A translated window shows no English: a text of two words or more
    // shown as the English window shows it is one the catalogue left
    // untranslated, a bridge's heading or menu item among them (a unit, "OK"
    // or a formula, a word at most, may stay as it is).
    void shouldShowNoTextInEnglish_data()
    {
        AddLanguageWindowRows(TranslatedLanguages());
    }

    void shouldShowNoTextInEnglish()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        const Texts texts = TextsOf(shown);
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        auto words = [](const QString &text) {
            qsizetype n = 0;
            for (auto match = word.globalMatch(text); match.hasNext(); match.next())
                ++n;
            return n;
        };
        const Texts &englishTexts = english[window];
        QStringList left;
        for (auto text = englishTexts.cbegin(); text != englishTexts.cend(); ++text)
            if (texts.value(text.key()) == text.value() && words(text.value()) > 1)
                left << text.key() + QStringLiteral(": ") + text.value();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QStringLiteral(" | "))));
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
        if (drawnPictures.isEmpty())
            QSKIP("the drawing program of the pictures is not built (Qt SVG)");
        QCOMPARE(ownPicture, drawnPictures.value(QFileInfo(picture).fileName()).contains(language));
    }

    // The drawing program draws every window's picture and letters the
    // pictures in every language of the texts.
    void shouldDrawEveryPictureInEveryLanguage()
    {
        if (drawnPictures.isEmpty())
            QSKIP("the drawing program of the pictures is not built (Qt SVG)");
        for (const Bridge &bridge : Bridges()) {
            const QString file = QFileInfo(QString::fromLatin1(bridge.picture)).fileName();
            QVERIFY2(drawnPictures.contains(file), qPrintable(file + " is not drawn"));
        }
        for (const QString &translated : TranslatedLanguages())
            QVERIFY2(drawnPictures.value(QString()).contains(translated),
                     qPrintable("no lettering in " + translated));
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

    void shouldAnnounceResultsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs"); // box, text, box, text ...
        QTest::addColumn<QString>("announcement");
        const QStringList wheatstone{"edR1", "2", "edR2", "3", "edR3", "4"};
        const QStringList exponent{"edR1", "10000", "edR2", "10000", "edR3", "0.000001"};
        const QStringList schering{"edR2", "1", "edC3", "1", "edR1", "2", "edC1", "1"};
        const QList<QStringList> rows = {
            {"en", "fBridges", "Resistance R4: 6 kilohms"},
            {"en", "fBridges", "Resistance R4: 1.00 times ten to the minus 6 kilohms"},
            {"en", "fSchering", "Capacitance C4: 2 microfarads; Resistance R4: 1 kilohm"},
            {"de", "fBridges", "Widerstand R4: 6 Kiloohm"},
            {"de", "fBridges", "Widerstand R4: 1.00 mal zehn hoch minus 6 Kiloohm"},
            {"de", "fSchering", "Kapazität C4: 2 Mikrofarad; Widerstand R4: 1 Kiloohm"},
            {"fr", "fBridges", "Résistance R4\u00a0: 6 kilohms"},
            {"fr", "fBridges", "Résistance R4\u00a0: 1.00 fois dix puissance moins 6 kilohms"},
            {"fr", "fSchering",
             "Capacité C4\u00a0: 2 microfarads\u00a0; Résistance R4\u00a0: 1 kilohm"},
            {"es", "fBridges", "Resistencia R4: 6 kiloohmios"},
            {"es", "fBridges", "Resistencia R4: 1.00 por diez elevado a menos 6 kiloohmios"},
            {"es", "fSchering", "Capacidad C4: 2 microfaradios; Resistencia R4: 1 kiloohmio"},
        };
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QStringList &row = rows[i];
            const QStringList &inputs = row[1] == "fSchering" ? schering
                                        : i % 3 == 1          ? exponent
                                                              : wheatstone;
            QTest::addRow("%s/%s/%lld", qPrintable(row[0]), qPrintable(row[1]), i % 3)
                << row[0] << row[1] << inputs << row[2];
        }
    }

    // A result is spoken with its name, number and unit in the order of the
    // language, an exponent and the joining of two results too; English
    // regional settings keep the decimal point.
    void shouldAnnounceResultsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, announcement);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        for (qsizetype i = 0; i + 1 < inputs.size(); i += 2)
            Type(shown, qPrintable(inputs[i]), inputs[i + 1]);
        Click(shown, "btCalc");
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(Find(shown, "btCalc"));
        QVERIFY(button);
        QAccessibleTextInterface *text = button->child(button->childCount() - 1)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), announcement);
    }

    // The translators give every menu title and item a letter of its own
    // text, marked by one "&", that no other title of the bar or item of
    // the same menu has.
    void shouldGiveEveryMenuItemALetterOfItsOwn_data() { AddLanguageRows(); }

    void shouldGiveEveryMenuItemALetterOfItsOwn()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        // The bar and every menu reached from it (not the bar's own overflow
        // menu, which Qt fills with titles that once did not fit).
        QList<QWidget *> owners{fBridges->findChild<QMenuBar *>()};
        for (qsizetype i = 0; i < owners.size(); ++i)
            for (const QAction *action : owners[i]->actions())
                if (action->menu())
                    owners.append(action->menu());
        int items = 0;
        for (const QWidget *owner : owners) {
            QMap<QChar, QString> letters;
            for (const QAction *action : owner->actions()) {
                const QString text = action->text();
                QList<qsizetype> marks;
                for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                    if (text[i] == u'&' && text[i + 1] != u'&')
                        marks.append(i);
                    else if (text[i] == u'&')
                        ++i; // "&&" is an "&" of the text
                }
                QVERIFY2(marks.size() == 1, qPrintable(text));
                const QChar letter = text[marks.front() + 1];
                QVERIFY2(letter.isLetterOrNumber(), qPrintable(text));
                const QChar key = letter.toUpper();
                QVERIFY2(!letters.contains(key),
                         qPrintable(text + QStringLiteral(" and ") + letters.value(key)));
                letters.insert(key, text);
                ++items;
            }
        }
        // The bar's three menus; in "Bridge" every bridge and "Exit"; in
        // "Options" its five items, the units' two each, the decimals' four;
        // in "Help" "About".
        const int bridgeItems = int(Bridges().size()) + 1;
        QCOMPARE(items, 3 + bridgeItems + 5 + 2 + 2 + 2 + 4 + 1);
    }

    // Alt and a title's letter open its menu, an item's letter chooses it or
    // opens its submenu: every item of every menu, in every language.  The
    // items' own signals are blocked, so that nothing they do is done; the
    // menu bar tells which one was chosen.
    void shouldReachEveryMenuItemByItsLetters_data() { AddLanguageRows(); }

    void shouldReachEveryMenuItemByItsLetters()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        auto *bar = fBridges->findChild<QMenuBar *>();
        QList<QList<QAction *>> paths;
        for (QAction *title : bar->actions()) {
            for (QAction *item : title->menu()->actions()) {
                if (!item->menu()) {
                    paths.append(QList<QAction *>{title, item});
                    continue;
                }
                for (QAction *subitem : item->menu()->actions())
                    paths.append(QList<QAction *>{title, item, subitem});
            }
        }
        // Every bridge and "Exit", the units' two each, the decimals' four, "Keep
        // input values" and "About".
        QCOMPARE(paths.size(), int(Bridges().size()) + 1 + 2 + 2 + 2 + 4 + 1 + 1);
        QList<std::pair<QAction *, bool>> checks;
        for (QAction *action : fBridges->findChildren<QAction *>())
            checks.append(std::pair(action, action->isChecked()));
        for (const QList<QAction *> &path : paths) {
            QWidget *box = Find(fBridges, "edR1");
            box->setFocus();
            QSignalSpy chosen(bar, &QMenuBar::triggered);
            QAction *leaf = path.back();
            const QSignalBlocker blocker(leaf);
            PressLetter(box, LetterOf(path.front()), Qt::AltModifier);
            QVERIFY2(QApplication::activePopupWidget() == path.front()->menu(),
                     qPrintable(path.front()->text()));
            for (QAction *step : path.mid(1)) {
                PressLetter(QApplication::activePopupWidget(), LetterOf(step), Qt::NoModifier);
                if (step != leaf)
                    QVERIFY2(QApplication::activePopupWidget() == step->menu(),
                             qPrintable(step->text()));
            }
            QVERIFY2(chosen.size() == 1 && chosen.front().front().value<QAction *>() == leaf,
                     qPrintable(leaf->text()));
            QVERIFY(!QApplication::activePopupWidget());
        }
        // What the blocked items checked is as it was.
        for (const bool checked : {false, true})
            for (const auto &[action, wasChecked] : checks)
                if (wasChecked == checked) {
                    const QSignalBlocker blocker(action);
                    action->setChecked(checked);
                }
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
        // One full stop: the language's own ("。") where its message has it.
        QVERIFY2(sentences[0].endsWith(u'.') != sentences[0].endsWith(QChar(0x3002)),
                 qPrintable(sentences[0]));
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
        QTest::newRow("it") << "it"
                            << "ottobre 2022";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "outubro de 2022";
        QTest::newRow("ru") << "ru"
                            << "октябрь 2022 г.";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "2022年10月";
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
        QTest::newRow("Italian") << "it_IT.UTF-8"
                                 << "Utilizzo: ";
        QTest::newRow("Brazilian Portuguese") << "pt_BR.UTF-8"
                                              << "Uso: ";
        QTest::newRow("Russian") << "ru_RU.UTF-8"
                                 << "Использование: ";
        QTest::newRow("Chinese") << "zh_CN.UTF-8"
                                 << "用法：";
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
        QTest::newRow("Italian") << "it"
                                 << "Utilizzo: ";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "Uso: ";
        QTest::newRow("Portuguese") << "pt"
                                    << "Uso: ";
        QTest::newRow("Russian") << "ru"
                                 << "Использование: ";
        QTest::newRow("Chinese") << "zh_CN"
                                 << "用法：";
        QTest::newRow("Chinese of Singapore") << "zh_SG"
                                              << "用法：";
        QTest::newRow("Chinese of Taiwan") << "zh_TW"
                                           << "Usage: ";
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
        // --help is answered before any display is opened: a start that went
        // on towards the windows ends at once for want of a window system.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("quorvane-none"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(Program, {QStringLiteral("--help")});
#ifdef Q_OS_WIN
        QVERIFY(process.waitForFinished(20000)); // a start under Wine takes seconds of its own
#else
        QVERIFY(process.waitForFinished(5000));
#endif
        QCOMPARE(process.exitCode(), 0);
        const QString help = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(help.startsWith(usage), qPrintable(help));
    }

    // The line on standard error when no display can be opened, written
    // while Qt constructs the application, is in the desktop's language too.
    void shouldReportMissingDisplayInTheLanguage_data() { AddLanguageRows(); }

    void shouldReportMissingDisplayInTheLanguage()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows session always has its desktop to open");
#endif
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *variable :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "XDG_SESSION_TYPE"})
            environment.remove(QLatin1String(variable));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), language);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(Program, {});
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitCode(), 1);
        const QString line =
            QStringLiteral("quorvane: ") +
            Translated("Display", "cannot open a display: set DISPLAY (X11) or WAYLAND_DISPLAY "
                                  "(Wayland), or QT_QPA_PLATFORM=offscreen to run without one") +
            u'\n';
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()), line);
        QCOMPARE(line.startsWith(QLatin1String("quorvane: cannot open a display")),
                 language == QLatin1String("en"));
    }

    // Chinese characters come from a typeface drawn for Simplified Chinese,
    // after the typeface of every other language, which stays as it is.
    void shouldChooseTheTypefaceOfTheLanguage_data() { AddLanguageRows(); }

    void shouldChooseTheTypefaceOfTheLanguage()
    {
        QFETCH(QString, language);
        QVERIFY(MakeWindows(language));
        const QStringList families = Find<QLabel>(fBridges, "laR1")->font().families();
        QVERIFY(!families.isEmpty());
        QCOMPARE(families.front(), QStringLiteral("Liberation Sans"));
        if (language == QLatin1String("zh_CN")) {
            QCOMPARE(families.value(1), QStringLiteral("Noto Sans CJK SC"));
            // Every character of the window's texts has a glyph.
            const QFontMetrics metrics(Find<QLabel>(fBridges, "laR1")->font());
            for (const QString &text : TextsOf(fBridges))
                for (const QChar c : text)
                    QVERIFY2(c.isSpace() || c.isLowSurrogate() || c.isHighSurrogate() ||
                                 metrics.inFontUcs4(c.unicode()),
                             qPrintable(text));
        } else {
            QCOMPARE(families, QStringList{QStringLiteral("Liberation Sans")});
        }
    }

    // A window is named by its menu item's words, without the item's letter:
    // "&" goes, and so do the brackets Chinese puts the letter in.
    void shouldNameEachWindowAfterItsMenuItemWithoutItsLetter_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("en/fMaxwell") << "en"
                                     << "fMaxwell"
                                     << "Maxwell bridge";
        QTest::newRow("de/fWien") << "de"
                                  << "fWien"
                                  << "Wien-Brücke";
        QTest::newRow("ru/fHay") << "ru"
                                 << "fHay"
                                 << "Мост Хея";
        QTest::newRow("zh_CN/fBridges") << "zh_CN"
                                        << "fBridges"
                                        << "惠斯通电桥";
        QTest::newRow("zh_CN/fSchering") << "zh_CN"
                                         << "fSchering"
                                         << "西林电桥";
    }

    void shouldNameEachWindowAfterItsMenuItemWithoutItsLetter()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, name);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        QCOMPARE(shown->accessibleName(), name);
    }

    // A heading keeps its width where its text fits and grows to the right,
    // its other edges kept, where it does not (Spanish "Puente de
    // Wheatstone." measures wider under some font engines than the English
    // heading's room); a self-sizing label takes its text's size, a picture
    // keeps its place.
    void shouldFitTheLabelsToTheirTexts_data()
    {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("drawnWidth");
        QTest::addColumn<bool>("fitted");
        QTest::newRow("heading that fits") << false << "Hay bridge." << 400 << false;
        QTest::newRow("heading too long") << false << "Puente de Wheatstone." << 40 << true;
        QTest::newRow("picture") << false << "" << 10 << false;
        QTest::newRow("self-sizing, too long") << true << "Puente de Wheatstone." << 40 << true;
        QTest::newRow("self-sizing, too wide") << true << "R2" << 400 << true;
    }

    void shouldFitTheLabelsToTheirTexts()
    {
        QFETCH(bool, autoSize);
        QFETCH(QString, text);
        QFETCH(int, drawnWidth);
        QFETCH(bool, fitted);
        QWidget area;
        QLabel label(text, &area);
        label.setProperty("autoSize", autoSize);
        const QRect drawn(10, 56, drawnWidth, 24);
        label.setGeometry(drawn);
        FitToText(&label);
        QCOMPARE(label.pos(), drawn.topLeft());
        QCOMPARE(label.width(), fitted ? label.sizeHint().width() : drawnWidth);
        QCOMPARE(label.height(), autoSize ? label.sizeHint().height() : drawn.height());
        QVERIFY(TextWidth(&label, text) <= label.contentsRect().width());
    }

    // A button keeps the layout's place where its text fits; where it does
    // not, it grows to the left into the free space, its right edge kept.
    // Compared with English where the window has English's scale (a window
    // scaled down to fit a small screen, or taller for its menu bar, may
    // have another).
    void shouldWidenOnlyTheButtonsWhoseTextNeedsIt_data() { AddLanguageWindowRows(); }

    void shouldWidenOnlyTheButtonsWhoseTextNeedsIt()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QWidget *shown = Shown(language, window);
        QVERIFY(shown);
        const bool englishScale = shown->width() == englishWidths[window];
        const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
        bool widened = false;
        for (const QPushButton *button : buttons) {
            for (const QPushButton *other : buttons)
                QVERIFY(other == button || !other->geometry().intersects(button->geometry()));
            if (!englishScale)
                continue;
            const QRect english = englishButtons[window][button->objectName()];
            QVERIFY(english.isValid());
            QString text = button->text();
            text.remove(QLatin1Char('&'));
            const bool fits =
                TextWidth(button, text) <= ButtonRoom(button) - (button->width() - english.width());
            QCOMPARE(button->geometry() == english, fits);
            QCOMPARE(button->geometry().right(), english.right());
            QCOMPARE(button->y(), english.y());
            QCOMPARE(button->height(), english.height());
            widened = widened || !fits;
        }
        // German "Berechnen" and Russian "Вычислить" need more room than
        // "Calculate" has at the density's scale (the large screen's).
        const bool longer = language == QLatin1String("de") || language == QLatin1String("ru");
        QVERIFY(!widened || longer);
        if (QGuiApplication::primaryScreen()->name() == QLatin1String("large")) {
            QVERIFY(englishScale);
            QCOMPARE(widened, longer);
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
