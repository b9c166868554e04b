// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowpreparation.h"

#include "accessibility/accessiblenames.h"
#include "boxes/boxlength.h"
#include "palettepairing.h"
#include "windowevents.h"

void PrepareWindow(QWidget *window, std::function<void()> onActivate)
{
    PairLayoutColours(window);
    LiftLengthLimits(window);
    NameBoxes(window);
    new WindowEvents(window, std::move(onActivate));
}
