// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bridges/bridgetable.h"

#include <QFileInfo>
#include <QString>

// The name a window's screenshots go by, in the README's pictures and in a
// review's: "main" for the main window, else that of its bridge's picture
// file without the extension.
inline QString ShotName(const Bridge &bridge)
{
    return bridge.makeWindow ? QFileInfo(QString::fromLatin1(bridge.picture)).baseName()
                             : QStringLiteral("main");
}
