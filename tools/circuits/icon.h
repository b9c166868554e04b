// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon: the bridge diamond with its four nodes and its galvanometer, on a plate.
#pragma once

#include <QImage>
#include <QString>

namespace circuits {

// The sizes of the raster icons, each drawn on its own pixel grid.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// One of kIconSizes.
QImage drawIcon(int pixels);

// Writes the scalable icon; false on failure.
bool writeIconSvg(const QString &path);

} // namespace circuits
