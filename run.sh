#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds the program alone, then starts it; ./test.sh builds the rest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh" --program
exec "$root/build/main/quorvane"
