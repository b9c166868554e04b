// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The edit boxes take texts of any length: Qt's default limit of 32,767
// characters would cut a longer paste without a word.

class QWidget;

void LiftLengthLimits(QWidget *window);
