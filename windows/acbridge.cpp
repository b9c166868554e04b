// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "acbridge.h"

#include "calcutils.h"
#include "layoutscaling.h"
#include "unitconversion.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace {

std::exception_ptr BringInLine(const UnitRows &rows, bool keepInput)
{
    if (rows.factor == rows.shownFactor)
        return {};
    // The multiplier follows from the new unit alone.
    const bool large = rows.factor == rows.units.largeFactor;
    const double multiplier = large ? 0.001 : 1000;
    for (QLabel *label : rows.labels)
        SetCaption(label, large ? rows.units.largeCaption : rows.units.smallCaption);
    std::exception_ptr error;
    if (keepInput) {
        error = ConvertKeptInputs(rows.keptInputs, [multiplier](double value) {
            return calc::Multiply(value, multiplier);
        });
    }
    rows.shownFactor = rows.factor;
    return error;
}

} // namespace

void ActivateBridgeWindow(std::initializer_list<UnitRows> quantities, bool keepInput,
                          std::span<QLineEdit *const> inputEdits, int inputCount,
                          std::initializer_list<QLineEdit *> results)
{
    std::exception_ptr firstError;
    for (const UnitRows &rows : quantities) {
        const std::exception_ptr error = BringInLine(rows, keepInput);
        if (!firstError)
            firstError = error;
    }
    if (!keepInput) {
        for (int i = 0; i < inputCount; ++i)
            inputEdits[i]->clear();
    }
    for (QLineEdit *result : results)
        result->clear();
    inputEdits[0]->setFocus();
    if (firstError)
        std::rethrow_exception(firstError);
}

void PrepareBridgeWindow(QDialog *window)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    ScaleToScreen(window, window);
}
