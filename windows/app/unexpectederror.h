// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handlers run here, so that an error they raise ends the handler, is shown
// in the unexpected-error dialog and never unwinds through the toolkit.

#include "calcerror.h"

#include <QString>

#include <exception>
#include <string>

class QWidget;

// The dialog for an error that escaped a handler of `window`, over that
// window: "OK" goes on, "Abort" ends the program at once with exit code 0.
void ShowUnexpectedError(const QString &message, QWidget *window);

// The message for a box text that is not a number, with a long text shown
// by its beginning and end only, so that the dialog fits on the screen.
QString InvalidFloatMessage(const std::string &boxText);

// The message for an error of the number routines, by its kind, in the
// program's language.
QString CalcErrorMessage(const calc::CalcError &error);

// Runs one handler of `window`; an error it raises ends it here and is
// reported over that window, a calculation error by its kind.
template <typename Handler> void RunHandler(QWidget *window, Handler &&handler)
{
    try {
        handler();
    } catch (const calc::CalcError &error) {
        ShowUnexpectedError(CalcErrorMessage(error), window);
    } catch (const std::exception &error) {
        ShowUnexpectedError(QString::fromUtf8(error.what()), window);
    }
}

// A slot functor for connect(): runs window->*handler through RunHandler.
template <typename Window> auto Guarded(Window *window, void (Window::*handler)())
{
    return [window, handler] { RunHandler(window, [&] { (window->*handler)(); }); };
}
