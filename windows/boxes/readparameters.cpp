// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readparameters.h"

#include "checkedarithmetic.h"
#include "numberreading.h"
#include "texts.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

namespace {

InputCheck Check(QLineEdit *box, double &value)
{
    const QString text = box->text();
    if (text.isEmpty())
        return InputCheck::Missing;
    value = calc::TextToNumber(ToStd(text));
    return calc::Greater(value, 0.0) ? InputCheck::Valid : InputCheck::NotPositive;
}

QString Message(InputCheck check)
{
    return check == InputCheck::Missing
               ? QCoreApplication::translate("ReadParameters", "Missing parameter value!")
               : QCoreApplication::translate("ReadParameters", "Parameter value must be positive!");
}

} // namespace

InputCheck ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                          std::span<double> values)
{
    for (int i = 0; i < n; ++i) {
        QLineEdit *box = edits[i];
        if (i == 0 && firstBoxOptional && box->text().isEmpty())
            continue;
        const InputCheck check = Check(box, values[i]);
        if (check != InputCheck::Valid) {
            box->setFocus();
            QMessageBox::critical(edits[0]->window(),
                                  QCoreApplication::translate("ReadParameters", "Input error"),
                                  Message(check));
            return check;
        }
    }
    return InputCheck::Valid;
}
