// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "unitconversion.h"

#include "calcerror.h"
#include "numberreading.h"
#include "numberwriting.h"
#include "texts.h"

#include <QLineEdit>

std::exception_ptr ConvertKeptInputs(std::span<QLineEdit *const> boxes,
                                     const std::function<double(double)> &convert)
{
    std::exception_ptr firstError;
    for (QLineEdit *box : boxes) {
        if (box->text().isEmpty())
            continue;
        try {
            const double value = calc::TextToNumber(ToStd(box->text()));
            try {
                box->setText(FromStd(calc::FormatGeneral(convert(value))));
            } catch (const calc::CalcError &) {
                box->clear();
                throw;
            }
        } catch (const calc::CalcError &) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    return firstError;
}
