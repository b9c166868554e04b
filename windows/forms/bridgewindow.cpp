// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bridgewindow.h"

#include "accessiblecalculate.h"
#include "calcutils.h"
#include "keyboardaccess.h"
#include "layoutscaling.h"
#include "readparameters.h"
#include "texts.h"
#include "unexpectederror.h"
#include "unitconversion.h"
#include "unitnames.h"
#include "windowpreparation.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <vector>

using calc::Quantity;

namespace {

QString WithSquares(QString formula)
{
    return formula.replace(QLatin1Char('2'), QStringLiteral("²"));
}

// A box's name without its "ed", as its labels carry it.
QString Component(const BoxRow &box)
{
    return QString::fromLatin1(box.name).mid(2);
}

// The caption labels of the components in the order resistances,
// capacitances, inductances, each by index.
std::vector<QString> CaptionLabels(const BridgeDescription &description)
{
    std::vector<BoxRow> boxes = description.boxes;
    std::erase_if(boxes, [](const BoxRow &box) { return box.quantity == Quantity::Frequency; });
    std::sort(boxes.begin(), boxes.end(), [](const BoxRow &a, const BoxRow &b) {
        return std::pair(a.quantity, Component(a)) < std::pair(b.quantity, Component(b));
    });
    std::vector<QString> labels;
    for (const BoxRow &box : boxes)
        labels.push_back(QStringLiteral("la") + Component(box));
    return labels;
}

// The unit labels of one quantity, by index.
std::vector<QString> UnitLabels(const BridgeDescription &description, Quantity quantity)
{
    std::vector<QString> labels;
    for (const BoxRow &box : description.boxes) {
        if (box.quantity == quantity)
            labels.push_back(QStringLiteral("laU") + Component(box));
    }
    std::sort(labels.begin(), labels.end());
    return labels;
}

const calc::UnitChoice &UnitsOf(Quantity quantity)
{
    switch (quantity) {
    case Quantity::Resistance:
        return calc::ResistanceUnits;
    case Quantity::Capacitance:
        return calc::CapacitanceUnits;
    default:
        return calc::InductanceUnits;
    }
}

} // namespace

std::vector<BoxRow> InductanceBridgeBoxes()
{
    using calc::Components;
    using calc::Unknowns;
    return {{"edF", Quantity::Frequency, &Components::f},
            {"edR2", Quantity::Resistance, &Components::r2},
            {"edR3", Quantity::Resistance, &Components::r3},
            {"edR1", Quantity::Resistance, &Components::r1},
            {"edC1", Quantity::Capacitance, &Components::c1},
            {"edR4", Quantity::Resistance, nullptr, &Unknowns::r4},
            {"edL4", Quantity::Inductance, nullptr, &Unknowns::l4}};
}

int BridgeDescription::InputCount() const
{
    return static_cast<int>(
        std::count_if(boxes.begin(), boxes.end(), [](const BoxRow &box) { return box.known; }));
}

bool BridgeDescription::Has(Quantity quantity) const
{
    return std::any_of(boxes.begin(), boxes.end(),
                       [quantity](const BoxRow &box) { return box.quantity == quantity; });
}

AcBridgeWindow::AcBridgeWindow(const BridgeDescription &description, QWidget *parent)
    : QDialog(parent), description(description)
{
}

void AcBridgeWindow::Prepare()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ScaleToScreen(this, this);
    ConnectHandlers();
    FormCreate();
}

void AcBridgeWindow::ConnectHandlers()
{
    auto *calculate = findChild<QAbstractButton *>(QStringLiteral("btCalc"));
    connect(calculate, &QAbstractButton::clicked, this,
            Guarded(this, &AcBridgeWindow::btCalcClick));
    QList<QWidget *> pressing{calculate};
    for (int i = 0; i < description.InputCount(); ++i)
        pressing.append(Box(description.boxes[i].name));
    PressOnEnter(calculate, pressing);
    connect(findChild<QAbstractButton *>(QStringLiteral("btClose")), &QAbstractButton::clicked,
            this, Guarded(this, &AcBridgeWindow::btCloseClick));
    PrepareWindow(this, Guarded(this, &AcBridgeWindow::FormActivate));
}

QLineEdit *AcBridgeWindow::Box(const char *name) const
{
    return findChild<QLineEdit *>(QLatin1String(name));
}

QLabel *AcBridgeWindow::Label(const char *name) const
{
    return findChild<QLabel *>(QLatin1String(name));
}

void AcBridgeWindow::HandOver(const BridgeSettings &settings)
{
    ResistanceFactor = settings.ResistanceFactor;
    CapacitanceFactor = settings.CapacitanceFactor;
    if (description.Has(Quantity::Inductance))
        InductanceFactor = settings.InductanceFactor;
    Decimals = settings.Decimals;
    KeepInput = settings.KeepInput;
}

void AcBridgeWindow::FormCreate()
{
    SetDescription(findChild<QPlainTextEdit *>(QStringLiteral("edDetails")));
    // Subscripts first: afterwards only the exponents are still a plain 2.
    for (const char *name : description.formulaBoxes) {
        QLineEdit *formula = Box(name);
        const QString text = Subscripted(formula->text());
        formula->setText(description.squaredFormulas ? WithSquares(text) : text);
    }
    for (const QString &name : CaptionLabels(description)) {
        QLabel *label = findChild<QLabel *>(name);
        SetCaption(label, Subscripted(label->text()));
    }

    for (std::size_t i = 0; i < description.boxes.size(); ++i)
        InputEdits[i] = Box(description.boxes[i].name);

    ShownResistanceFactor = calc::ResistanceUnits.large.factor;
    ShownCapacitanceFactor = calc::CapacitanceUnits.large.factor;
    ShownInductanceFactor = calc::InductanceUnits.small.factor;
}

std::exception_ptr AcBridgeWindow::BringInLine(Quantity quantity)
{
    const double factor = quantity == Quantity::Resistance    ? ResistanceFactor
                          : quantity == Quantity::Capacitance ? CapacitanceFactor
                                                              : InductanceFactor;
    double &shownFactor = quantity == Quantity::Resistance    ? ShownResistanceFactor
                          : quantity == Quantity::Capacitance ? ShownCapacitanceFactor
                                                              : ShownInductanceFactor;
    if (factor == shownFactor)
        return {};
    // The multiplier follows from the new unit alone.
    const calc::UnitChoice &units = UnitsOf(quantity);
    const bool large = factor == units.large.factor;
    const double multiplier = large ? 0.001 : 1000;
    for (const QString &name : UnitLabels(description, quantity))
        SetCaption(findChild<QLabel *>(name), Symbol(large ? units.large : units.small));
    std::exception_ptr error;
    if (KeepInput) {
        std::vector<QLineEdit *> kept;
        for (int i = 0; i < description.InputCount(); ++i) {
            if (description.boxes[i].quantity == quantity)
                kept.push_back(InputEdits[i]);
        }
        error = ConvertKeptInputs(
            kept, [multiplier](double value) { return calc::Multiply(value, multiplier); });
    }
    shownFactor = factor;
    return error;
}

void AcBridgeWindow::FormActivate()
{
    // A conversion that fails is reported once everything else is done.
    std::exception_ptr firstError;
    for (const Quantity quantity :
         {Quantity::Resistance, Quantity::Capacitance, Quantity::Inductance}) {
        if (!description.Has(quantity))
            continue;
        const std::exception_ptr error = BringInLine(quantity);
        if (!firstError)
            firstError = error;
    }
    const int inputCount = description.InputCount();
    if (!KeepInput) {
        for (int i = 0; i < inputCount; ++i)
            InputEdits[i]->clear();
    }
    for (std::size_t i = inputCount; i < description.boxes.size(); ++i)
        InputEdits[i]->clear();
    InputEdits[0]->setFocus();
    if (firstError)
        std::rethrow_exception(firstError);
}

void CalculateBridge(QWidget *window, const BridgeDescription &description,
                     std::span<QLineEdit *const> inputEdits, std::span<double> paramValues,
                     const calc::UnitFactors &units, int decimals)
{
    QString errorText;
    const int inputCount = description.InputCount();
    ReadParameters(inputEdits, inputCount, description.firstBoxOptional, paramValues, errorText);
    if (!errorText.isEmpty())
        return;
    calc::Components known;
    for (int i = 0; i < inputCount; ++i)
        known.*description.boxes[i].known = paramValues[i];
    const calc::Unknowns unknowns = description.formula(known, units);
    // Every text first: a result that cannot be shown leaves every box as it was.
    std::vector<std::pair<QLineEdit *, QString>> texts;
    for (const char *name : description.resultsWritten) {
        const auto row =
            std::find_if(description.boxes.begin(), description.boxes.end(),
                         [name](const BoxRow &box) { return qstrcmp(box.name, name) == 0; });
        texts.emplace_back(window->findChild<QLineEdit *>(QLatin1String(name)),
                           FromStd(calc::FormatValue(unknowns.*row->unknown, decimals)));
    }
    QList<QLineEdit *> shown;
    for (const auto &[box, text] : texts) {
        box->setText(text);
        shown.append(box);
    }
    AnnounceResults(window, shown);
}

void AcBridgeWindow::btCalcClick()
{
    CalculateBridge(this, description, InputEdits, ParamValues,
                    {ResistanceFactor, CapacitanceFactor, InductanceFactor}, Decimals);
}

void AcBridgeWindow::btCloseClick()
{
    close();
}
