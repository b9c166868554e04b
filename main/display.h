// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

// Constructs the application object, which opens the display. Where no
// display can be opened, or no window system plugin loaded, the program
// ends here with one line on standard error and exit status 1 instead of
// Qt's abort; Qt's own messages of that failure are not shown. The line
// names the fix: the package that holds a missing plugin Debian ships apart
// from Qt (qt6-wayland), or, where one window system was asked for, that
// system's own variable. On success Qt's messages from the construction are
// passed on unchanged, those without a category as well.
std::unique_ptr<QApplication> ConnectToDisplay(int &argc, char **argv);
