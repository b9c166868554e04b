// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readparameters.h"

#include "checkedarithmetic.h"
#include "numberreading.h"
#include "texts.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

void ReadParameters(std::span<QLineEdit *const> edits, int n, bool firstBoxOptional,
                    std::span<double> values, QString &errorText)
{
    errorText.clear();
    // The dialog's sentence is translated whole; errorText keeps the message.
    QString sentence;
    for (int i = 0; i < n && errorText.isEmpty(); ++i) {
        QLineEdit *box = edits[i];
        const QString text = box->text();
        if (i == 0 && firstBoxOptional && text.isEmpty())
            continue;
        if (text.isEmpty()) {
            errorText = QStringLiteral("Missing parameter value");
            sentence = QCoreApplication::translate("ReadParameters", "Missing parameter value!");
        } else {
            values[i] = calc::TextToNumber(ToStd(text));
            if (!calc::Greater(values[i], 0.0)) {
                errorText = QStringLiteral("Parameter value must be positive");
                sentence = QCoreApplication::translate("ReadParameters",
                                                       "Parameter value must be positive!");
            }
        }
        if (!errorText.isEmpty())
            box->setFocus();
    }
    if (!errorText.isEmpty()) {
        QMessageBox::critical(edits[0]->window(),
                              QCoreApplication::translate("ReadParameters", "Input error"),
                              sentence);
    }
}
