// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The errors of the number routines, one class for each kind; the windows
// word each one in the program's language.

#include <memory>
#include <stdexcept>
#include <string>

namespace calc {

// Every error the routines raise, with the message the program shows.  A box
// text may hold a NUL character, where the C string of what() would end, so
// the whole message is message().
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string &message);
    const std::string &message() const noexcept;

private:
    // Shared, so that copying the error cannot throw.
    std::shared_ptr<const std::string> wholeMessage;
};

// A box text that is not a number: "<text> is an invalid float" (quoted).
class ConvertError : public CalcError {
public:
    explicit ConvertError(const std::string &text);
    // The box text as it stood in the box.
    const std::string &text() const noexcept;

private:
    std::shared_ptr<const std::string> boxText;
};

class InvalidOperation : public CalcError {
public:
    InvalidOperation();
};

class DivisionByZero : public CalcError {
public:
    DivisionByZero();
};

class Overflow : public CalcError {
public:
    Overflow();
};

} // namespace calc
