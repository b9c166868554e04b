// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology finds in the windows, read through Qt's own
// accessibility interface: every box named by its caption and its unit in
// words, following every change of unit; the labels related to their boxes;
// the pictures, formulas and descriptions named and described; and no
// focusable control without a name; the results announced after
// "Calculate"; and the menus' items with their check states and units in
// words.

#include "testsupport.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <map>
#include <span>
#include <vector>

namespace {

struct Box {
    const char *name;
    const char *caption;
    char quantity; // R, C, L or F (hertz)
    bool result;
};

// Maxwell's and Hay's bridges have the same boxes.
const std::vector<Box> InductanceBridgeBoxes{
    {"edF", "Frequency f", 'F', false},     {"edR2", "Resistance R2", 'R', false},
    {"edR3", "Resistance R3", 'R', false},  {"edR1", "Resistance R1", 'R', false},
    {"edC1", "Capacitance C1", 'C', false}, {"edR4", "Resistance R4", 'R', true},
    {"edL4", "Inductance L4", 'L', true}};

const std::map<QString, std::vector<Box>> WindowBoxes{
    {"fBridges",
     {{"edR1", "Resistance R1", 'R', false},
      {"edR2", "Resistance R2", 'R', false},
      {"edR3", "Resistance R3", 'R', false},
      {"edR4", "Resistance R4", 'R', true}}},
    {"fMaxwell", InductanceBridgeBoxes},
    {"fHay", InductanceBridgeBoxes},
    {"fSchering",
     {{"edF", "Frequency f", 'F', false},
      {"edR2", "Resistance R2", 'R', false},
      {"edC3", "Capacitance C3", 'C', false},
      {"edR1", "Resistance R1", 'R', false},
      {"edC1", "Capacitance C1", 'C', false},
      {"edR4", "Resistance R4", 'R', true},
      {"edC4", "Capacitance C4", 'C', true}}},
    {"fWien",
     {{"edR2", "Resistance R2", 'R', false},
      {"edR4", "Resistance R4", 'R', false},
      {"edC1", "Capacitance C1", 'C', false},
      {"edC3", "Capacitance C3", 'C', false},
      {"edR1", "Resistance R1", 'R', false},
      {"edR3", "Resistance R3", 'R', false},
      {"edF", "Frequency f", 'F', true}}},
};

// The units chosen in the Options menu, and how they are spoken: as at
// start-up, all switched, and all back.
struct UnitSetting {
    const char *items[3];
    const char *resistance;
    const char *capacitance;
    const char *inductance;
};

const UnitSetting StartUpUnits{{"mOptionsRKiloOhm", "mOptionsCMicro", "mOptionsLMilliHenry"},
                               "kilohms",
                               "microfarads",
                               "millihenries"};

const UnitSetting UnitSettings[] = {
    StartUpUnits,
    {{"mOptionsROhm", "mOptionsCNano", "mOptionsLHenry"}, "ohms", "nanofarads", "henries"},
    StartUpUnits,
};

QString UnitWords(char quantity, const UnitSetting &units)
{
    switch (quantity) {
    case 'R':
        return units.resistance;
    case 'C':
        return units.capacitance;
    case 'L':
        return units.inductance;
    default:
        return "hertz";
    }
}

QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    if (!interface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return interface;
}

QString Name(QObject *object)
{
    return Accessible(object)->text(QAccessible::Name);
}

// Counts the controls under `node` in the accessible tree, the focusable ones
// and the menus (reachable from the keyboard once the menu bar has the focus),
// and collects those without a name.
void CollectControls(QAccessibleInterface *node, const QString &path, QStringList &unnamed,
                     int &count)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child)
            continue;
        const QString where =
            path + "/" + (child->object() ? child->object()->objectName() : QString::number(i));
        const QAccessible::Role role = child->role();
        if (child->state().focusable || role == QAccessible::MenuBar ||
            role == QAccessible::PopupMenu || role == QAccessible::MenuItem) {
            ++count;
            if (child->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << where;
        }
        CollectControls(child, where, unnamed, count);
    }
}

// The labels the accessible tree gives as labelling `box`.
QList<QObject *> LabelsOf(QWidget *box)
{
    QList<QObject *> labels;
    for (const auto &[label, relation] : Accessible(box)->relations(QAccessible::Label))
        labels << label->object();
    return labels;
}

void CheckBoxes(QWidget *window, const std::vector<Box> &boxes, const UnitSetting &units)
{
    for (const Box &box : boxes) {
        auto *edit = Find<QLineEdit>(window, box.name);
        QString expected = QString(box.caption) + ", " + UnitWords(box.quantity, units);
        if (box.result)
            expected += ", result";
        QCOMPARE(Name(edit), expected);
        // Orca reads a box by the first label it is related to, not by its
        // own name: that label must say all of it.
        const QList<QObject *> labels = LabelsOf(edit);
        QVERIFY(!labels.isEmpty());
        QCOMPARE(Name(labels.first()), expected);
    }
}

// The labels, states and fixed names that do not change with the units.
void CheckStructure(QWidget *window, const std::vector<Box> &boxes)
{
    for (const Box &box : boxes) {
        auto *edit = Find<QLineEdit>(window, box.name);
        const QString quantity = QString(box.name).mid(2);
        auto *caption = Find<QLabel>(window, qPrintable("la" + quantity));
        auto *unit = Find<QLabel>(window, qPrintable("laU" + quantity));
        QCOMPARE(caption->buddy(), edit);
        QCOMPARE(unit->buddy(), edit);
        // A buddy with a mnemonic would give an Alt shortcut the layout lacks.
        QVERIFY(QKeySequence::mnemonic(caption->text()).isEmpty());
        QVERIFY(QKeySequence::mnemonic(unit->text()).isEmpty());
        const QList<QObject *> labels = LabelsOf(edit);
        QVERIFY2(labels.contains(caption) && labels.contains(unit), box.name);

        // Results stay read-only and out of the Tab cycle, yet are reachable.
        const QAccessible::State state = Accessible(edit)->state();
        QVERIFY2(state.focusable, box.name);
        QCOMPARE(bool(state.readOnly), box.result);
        QCOMPARE(edit->isReadOnly(), box.result);
        QCOMPARE(edit->focusPolicy(), box.result ? Qt::ClickFocus : Qt::StrongFocus);
    }

    QAccessibleInterface *picture = Accessible(Find(window, "Image1"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    const QString diagramOf = "Circuit diagram of the ";
    QVERIFY(picture->text(QAccessible::Name).startsWith(diagramOf));
    QVERIFY(picture->text(QAccessible::Description).contains("R4"));

    const QString bridge = picture->text(QAccessible::Name).mid(diagramOf.size());
    QAccessibleInterface *details = Accessible(Find<QPlainTextEdit>(window, "edDetails"));
    QCOMPARE(details->text(QAccessible::Name), "Description of the " + bridge);
    QVERIFY(!details->text(QAccessible::Description).isEmpty());

    const QList<QLineEdit *> formulas = window->findChildren<QLineEdit *>(
        QRegularExpression("^edFormula"), Qt::FindChildrenRecursively);
    QVERIFY(!formulas.isEmpty());
    for (QLineEdit *formula : formulas) {
        QVERIFY(Name(formula).startsWith("Formula"));
        // The formula spoken in words, not in symbols.
        const QString spoken = Accessible(formula)->text(QAccessible::Description);
        QVERIFY2(spoken.contains(" equals "), qPrintable(spoken));
        QVERIFY2(!spoken.contains('=') && !spoken.contains(QChar(u'·')), qPrintable(spoken));
    }

    QStringList unnamed;
    int controls = 0;
    CollectControls(Accessible(window), window->objectName(), unnamed, controls);
    QVERIFY(controls >= int(boxes.size()) + 1);
    QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        PrepareApplication();
        QAccessible::setActive(true);
    }

    void init() { QVERIFY(StartWindows()); }

    void cleanup() { DestroyWindows(); }

    void shouldNameEveryControlForScreenReaders_data() { AddRowPerWindow(); }

    // Each box is named by its caption and unit, before and after every unit
    // changes in the Options menu; the rest of the window is named too.
    void shouldNameEveryControlForScreenReaders()
    {
        QFETCH(QString, window);
        const auto named = WindowBoxes.find(window);
        QVERIFY2(named != WindowBoxes.end(), qPrintable(window + " has no boxes in this test"));
        const std::vector<Box> &boxes = named->second;
        InWindow(window, [&](QWidget *shown) {
            CheckStructure(shown, boxes);
            CheckBoxes(shown, boxes, UnitSettings[0]);
        });
        for (const UnitSetting &units : std::span(UnitSettings).subspan(1)) {
            for (const char *item : units.items)
                Choose(fBridges, item);
            InWindow(window, [&](QWidget *shown) { CheckBoxes(shown, boxes, units); });
        }
    }

    void shouldNameEachWindowAfterItsBridge_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("bridge");
        RowsPerWindow rows;
        rows.newRow("fBridges", "fBridges") << "Wheatstone bridge";
        rows.newRow("fMaxwell", "fMaxwell") << "Maxwell bridge";
        rows.newRow("fHay", "fHay") << "Hay bridge";
        rows.newRow("fSchering", "fSchering") << "Schering bridge";
        rows.newRow("fWien", "fWien") << "Wien bridge";
    }

    // A screen reader names the window after its bridge; the title stays.
    void shouldNameEachWindowAfterItsBridge()
    {
        QFETCH(QString, window);
        QFETCH(QString, bridge);
        InWindow(window, [&](QWidget *shown) {
            QCOMPARE(Name(shown), bridge);
            QCOMPARE(shown->windowTitle(), "Quorvane");
        });
    }

    void shouldReportTheWholeTextAsOneRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("whole number") << "10000";
        QTest::newRow("negative") << "-1";
        QTest::newRow("exponent") << "-1.23E-4";
        QTest::newRow("one digit") << "7";
    }

    // A screen reader builds a box's line from its attribute runs; a run of
    // length zero cut the text short ("10000" read as "1000").
    void shouldReportTheWholeTextAsOneRun()
    {
        QFETCH(QString, text);
        InWindow("fBridges", [&](QWidget *shown) {
            auto *box = Find<QLineEdit>(shown, "edR1");
            box->setText(text);
            QAccessibleTextInterface *texts = Accessible(box)->textInterface();
            QVERIFY(texts);
            QCOMPARE(texts->characterCount(), text.size());
            QCOMPARE(texts->text(0, texts->characterCount()), text);
            for (int offset = 0; offset <= text.size(); ++offset) {
                int start = -1;
                int end = -1;
                texts->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, text.size());
            }
            QVERIFY(Accessible(box)->editableTextInterface());
            QVERIFY(Accessible(box)->state().editable);
        });
    }
    void shouldSpeakEachFormulaAsWritten_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("spoken");
        RowsPerWindow rows;
        rows.newRow("Wheatstone", "fBridges") << "edFormula"
                                              << "R₄ = R₃ · (R₂ / R₁)"
                                              << "R4 equals R3 times the quotient of R2 and R1";
        rows.newRow("Maxwell", "fMaxwell")
            << "edFormula"
            << "R₄ = R₂ · R₃ / R₁  and  L₄ = C₁ · R₂ · R₃"
            << "R4 equals R2 times R3 divided by R1, and L4 equals C1 times R2 times R3";
        rows.newRow("Hay, R4", "fHay")
            << "edFormula"
            << "R₄ = ω² · C₁² · R₁ · R₂ · R₃ / (1 + ω² · R₁² · C₁²)"
            << "R4 equals omega squared times C1 squared times R1 times R2 "
               "times R3, divided by the sum of 1 and the product of omega "
               "squared, R1 squared and C1 squared";
        rows.newRow("Hay, L4", "fHay")
            << "edFormula2"
            << "L₄ = R₂ · R₃ · C₁ / (1 + ω² · R₁² · C₁²)"
            << "L4 equals R2 times R3 times C1, divided by the sum of 1 and "
               "the product of omega squared, R1 squared and C1 squared";
        rows.newRow("Schering", "fSchering")
            << "edFormula"
            << "R₄ = R₂ · (C₁ / C₃)  and  C₄ = C₃ · (R₁ / R₂)"
            << "R4 equals R2 times the quotient of C1 and C3, and C4 equals "
               "C3 times the quotient of R1 and R2";
        rows.newRow("Wien", "fWien")
            << "edFormula"
            << "f = 1 / [2π · √(R₁ · R₃ · C₁ · C₃)]"
            << "f equals 1 divided by the product of 2 pi and the square root "
               "of the product of R1, R3, C1 and C3";
    }

    // Each formula is described in words that group what the written one
    // groups, so that a listener writes down the formula shown.
    void shouldSpeakEachFormulaAsWritten()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, written);
        QFETCH(QString, spoken);
        auto *formula = Find<QLineEdit>(NamedWindow(window), qPrintable(box));
        QCOMPARE(formula->text(), written);
        QCOMPARE(Accessible(formula)->text(QAccessible::Description), spoken);
    }

    void shouldAnnounceTheResultsAfterCalculate_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs"); // box, text, box, text ...
        QTest::addColumn<QString>("pressedIn");  // Space on the button, Enter in a box
        QTest::addColumn<QString>("announcement");
        RowsPerWindow rows;
        rows.newRow("Wheatstone", "fBridges")
            << QStringList{"edR1", "10000", "edR2", "10000", "edR3", "4.5"} << "btCalc"
            << "Resistance R4: 4.5 kilohms";
        rows.newRow("Wheatstone, Enter in a box", "fBridges")
            << QStringList{"edR1", "10000", "edR2", "10000", "edR3", "4.5"} << "edR3"
            << "Resistance R4: 4.5 kilohms";
        rows.newRow("Wheatstone, small exponent", "fBridges")
            << QStringList{"edR1", "10000", "edR2", "10000", "edR3", "0.000001"} << "btCalc"
            << "Resistance R4: 1.00 times ten to the minus 6 kilohms";
        rows.newRow("Wheatstone, large exponent", "fBridges")
            << QStringList{"edR1", "0.000001", "edR2", "1000000000", "edR3", "1"} << "edR1"
            << "Resistance R4: 1 times ten to the 15 kilohms";
        rows.newRow("Maxwell, in the order written", "fMaxwell")
            << QStringList{"edR2", "1", "edR3", "1", "edR1", "2", "edC1", "1"} << "btCalc"
            << "Inductance L4: 1000 millihenries; Resistance R4: 0.5 kilohms";
        rows.newRow("Schering, one kilohm", "fSchering")
            << QStringList{"edR2", "1", "edC3", "1", "edR1", "2", "edC1", "1"} << "edC1"
            << "Capacitance C4: 2 microfarads; Resistance R4: 1 kilohm";
        rows.newRow("Wien, Enter in a box", "fWien")
            << QStringList{"edR2", "1",    "edR4", "7",  "edC1", "0.01",
                           "edC3", "0.01", "edR1", "10", "edR3", "10"}
            << "edR2"
            << "Frequency f: 1591.549 hertz";
        rows.newRow("Hay", "fHay")
            << QStringList{"edF", "50", "edR2", "1", "edR3", "1", "edR1", "1", "edC1", "1"}
            << "btCalc"
            << "Inductance L4: 910.17 millihenries; Resistance R4: 0.09 kilohms";
    }

    // "Calculate" puts the results, with their quantities and units in
    // words, into the one text under the control it was pressed from, the
    // button or a box (whose insertion a screen reader is told of); the
    // whole text is its selection, which is what makes Orca speak it.
    // Focus stays on that control.
    void shouldAnnounceTheResultsAfterCalculate()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QString, pressedIn);
        QFETCH(QString, announcement);
        InWindow(window, [&](QWidget *shown) {
            for (qsizetype i = 0; i + 1 < inputs.size(); i += 2)
                Type(shown, qPrintable(inputs[i]), inputs[i + 1]);
            auto *calculate = Find<QAbstractButton>(shown, "btCalc");
            QAccessibleInterface *button = Accessible(calculate);
            QCOMPARE(button->role(), QAccessible::PushButton);
            QCOMPARE(button->text(QAccessible::Name), "Calculate");
            QVERIFY(button->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));

            QWidget *control = Find(shown, qPrintable(pressedIn));
            control->setFocus();
            QTest::keyClick(control, control == calculate ? Qt::Key_Space : Qt::Key_Return);
            QAccessibleInterface *host = Accessible(control);
            QAccessibleInterface *target = host->child(host->childCount() - 1);
            QVERIFY(target);
            QCOMPARE(target->role(), QAccessible::Notification);
            QCOMPARE(target->parent(), host);
            QCOMPARE(host->indexOfChild(target), host->childCount() - 1);
            QVERIFY(target->state().invisible);
            QAccessibleTextInterface *texts = target->textInterface();
            QVERIFY(texts);
            QCOMPARE(texts->text(0, texts->characterCount()), announcement);
            QCOMPARE(texts->selectionCount(), 1);
            int start = -1;
            int end = -1;
            texts->selection(0, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, announcement.size());
            // The window's own focus: which window has the keyboard is the
            // compositor's to say on Wayland.
            QCOMPARE(shown->focusWidget(), control);
        });
    }

    // A calculation that fails announces nothing: the error dialog speaks.
    void shouldAnnounceNothingWithoutResults()
    {
        InWindow("fBridges", [&](QWidget *shown) {
            Type(shown, "edR1", "");
            DialogAnswerer inputError;
            Click(shown, "btCalc");
            QCOMPARE(inputError.seen.text, QStringLiteral("Missing parameter value!"));
            QAccessibleInterface *button = Accessible(Find(shown, "btCalc"));
            QAccessibleInterface *announcement = button->child(button->childCount() - 1);
            QVERIFY(announcement->textInterface());
            QCOMPARE(announcement->textInterface()->characterCount(), 0);
            QCOMPARE(announcement->textInterface()->selectionCount(), 0);
        });
    }

    void shouldSpeakMenuItemsWithTheirStates_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("shown"); // with the letter of its mnemonic
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<bool>("checked");
        const auto box = QAccessible::CheckBox;
        QTest::newRow("kilohms") << "mOptionsRKiloOhm"
                                 << "&kΩ"
                                 << "kilohms" << box << true;
        QTest::newRow("ohms") << "mOptionsROhm"
                              << "&Ω"
                              << "ohms" << box << false;
        QTest::newRow("microfarads") << "mOptionsCMicro"
                                     << "µ&F"
                                     << "microfarads" << box << true;
        QTest::newRow("nanofarads") << "mOptionsCNano"
                                    << "&nF"
                                    << "nanofarads" << box << false;
        QTest::newRow("henries") << "mOptionsLHenry"
                                 << "&H"
                                 << "henries" << box << false;
        QTest::newRow("millihenries") << "mOptionsLMilliHenry"
                                      << "&mH"
                                      << "millihenries" << box << true;
        QTest::newRow("integer") << "mOptionsDecimals0"
                                 << "&Integer"
                                 << "Integer" << box << false;
        QTest::newRow("3 decimals") << "mOptionsDecimals3"
                                    << "&3 decimals"
                                    << "3 decimals" << box << true;
        QTest::newRow("keep input") << "mOptionsKeepInput"
                                    << "&Keep input values"
                                    << "Keep input values" << box << true;
        QTest::newRow("command") << "mBridgeExit"
                                 << "E&xit"
                                 << "Exit" << QAccessible::MenuItem << false;
    }

    // A checkable item is a check box, so that its state is spoken checked
    // or not; a unit is spoken in words while the menu shows its symbol; no
    // name carries the "&" of the item's letter; and
    // each item is where its menu says it is.
    void shouldSpeakMenuItemsWithTheirStates()
    {
        QFETCH(QString, item);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QFETCH(QAccessible::Role, role);
        QFETCH(bool, checked);
        auto *action = Find<QAction>(fBridges, qPrintable(item));
        QCOMPARE(action->text(), shown);
        QAccessibleInterface *entry = Accessible(action);
        QCOMPARE(entry->text(QAccessible::Name), spoken);
        QCOMPARE(entry->role(), role);
        QCOMPARE(bool(entry->state().checkable), role == QAccessible::CheckBox);
        QCOMPARE(bool(entry->state().checked), checked);
        QAccessibleInterface *menu = entry->parent();
        QVERIFY(menu);
        QCOMPARE(menu->role(), QAccessible::PopupMenu);
        const int index = menu->indexOfChild(entry);
        auto *owner = qobject_cast<QWidget *>(menu->object());
        QVERIFY(owner);
        QCOMPARE(index, owner->actions().indexOf(action));
        QCOMPARE(menu->child(index), entry);
        if (role == QAccessible::CheckBox) {
            action->toggle();
            QCOMPARE(bool(entry->state().checked), !checked);
            action->toggle();
        }
    }

    void shouldAnnounceSubmenusAsMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::newRow("Bridge") << "mBridge"
                                << "Bridge";
        QTest::newRow("Options") << "mOptions"
                                 << "Options";
        QTest::newRow("Resistance unit") << "mOptionsR"
                                         << "Resistance unit";
        QTest::newRow("Data display") << "mOptionsDecimals"
                                      << "Data display";
    }

    // The item that opens a submenu is a menu itself, with the submenu as
    // its one child.
    void shouldAnnounceSubmenusAsMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        auto *submenu = Find<QMenu>(fBridges, qPrintable(menu));
        QAccessibleInterface *opener = Accessible(submenu->menuAction());
        QCOMPARE(opener->role(), QAccessible::PopupMenu);
        QCOMPARE(opener->text(QAccessible::Name), name);
        QCOMPARE(opener->childCount(), 1);
        QCOMPARE(opener->child(0), Accessible(submenu));
        QCOMPARE(Accessible(submenu)->parent(), opener);
        QAccessibleInterface *owner = opener->parent();
        QVERIFY(owner);
        QCOMPARE(owner->child(owner->indexOfChild(opener)), opener);
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
