// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calcerror.h"

#include <memory>

namespace calc {

// Builds each error's fixed or composed message in the base constructor, which stores it twice: in
// runtime_error for what(), and in a shared string that copies of the error also refer to.
CalcError::CalcError(const std::string &message)
    : std::runtime_error(message), wholeMessage(std::make_shared<const std::string>(message))
{
}

const std::string &CalcError::message() const noexcept
{
    return *wholeMessage;
}

ConvertError::ConvertError(const std::string &text)
    : CalcError("\"" + text + "\" is an invalid float"),
      boxText(std::make_shared<const std::string>(text))
{
}

// Gives the text without the quotes and wording that message() adds; the reference holds while
// some copy of the error lives.
const std::string &ConvertError::text() const noexcept
{
    return *boxText;
}

InvalidOperation::InvalidOperation() : CalcError("Invalid floating point operation") {}

DivisionByZero::DivisionByZero() : CalcError("Floating point division by zero") {}

Overflow::Overflow() : CalcError("Floating point overflow") {}

} // namespace calc
