// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Handlers run here, so that an error they raise ends the handler, is shown
// in the unexpected-error dialog and never unwinds through the toolkit.

#include "calcutils.h"

#include <QString>

#include <exception>

// The dialog for an error that escaped a handler: "OK" goes on, "Abort" ends
// the program at once with exit code 0.
void ShowUnexpectedError(const QString &message);

// Runs one handler; an error it raises ends it here and is reported, a
// calculation error with its whole message.
template <typename Handler> void RunHandler(Handler &&handler)
{
    try {
        handler();
    } catch (const calc::CalcError &error) {
        ShowUnexpectedError(QString::fromStdString(error.message()));
    } catch (const std::exception &error) {
        ShowUnexpectedError(QString::fromUtf8(error.what()));
    }
}

// A slot functor for connect(): runs window->*handler through RunHandler.
template <typename Window> auto Guarded(Window *window, void (Window::*handler)())
{
    return [window, handler] { RunHandler([&] { (window->*handler)(); }); };
}
