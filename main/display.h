// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

// Constructs the application object, which opens the display. Where no
// display can be opened, or no window system plugin loaded, the program
// ends here with one line on standard error and exit status 1 instead of
// Qt's abort; Qt's own messages of that failure are not shown. On success
// Qt's messages from the construction are passed on unchanged.
std::unique_ptr<QApplication> ConnectToDisplay(int &argc, char **argv);
