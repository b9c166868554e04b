// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Captions written while a window is built or runs.

class QLabel;
class QString;

// Sets a label's caption; a self-sizing label keeps its left and top edges,
// and the box it labels takes the new caption into its name.
void SetCaption(QLabel *label, const QString &text);
