// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "captions.h"

#include "accessibility/accessiblenames.h"
#include "layoutscaling.h"

#include <QLabel>

void SetCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    FitToText(label);
    NameBuddyOf(label);
}
