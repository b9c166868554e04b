// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/application.h"
#include "bridges/bridges.h"
#include "commandline.h"
#include "display.h"

int main(int argc, char *argv[])
{
    SetApplicationIdentity();
    if (const std::optional<int> answered = AnswerCommandLine(argc, argv))
        return *answered;

    // Geometry follows the screen's density exactly, with no rounding of
    // the scale factor to whole steps.
    QApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const std::unique_ptr<QApplication> application = ConnectToDisplay(argc, argv);
    PrepareApplication();
    if (const std::optional<int> refused = RefuseUnknownOptions())
        return *refused;

    // The bridge windows are made the first time the user opens one.
    TfBridges mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
