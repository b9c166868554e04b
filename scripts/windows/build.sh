#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one command for Windows: installs what is missing (Debian packages
# only), builds Qt for Windows from Debian's source once (build-qt.sh, kept
# in the cache), cross-builds Quorvane and its tests into build-windows/
# (preset windows) and makes the portable zip and the installer in
# build-windows/dist/ (package.sh).
#
#   scripts/windows/build.sh      (QUORVANE_JOBS: parallel jobs, default 4)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${QUORVANE_JOBS:-4}

"$root/scripts/setup.sh" --windows
QUORVANE_WINDOWS_QT=$("$root/scripts/windows/build-qt.sh" --jobs "$jobs" | tail -1)
export QUORVANE_WINDOWS_QT
werror=OFF
if [[ -n "${CI:-}" ]]; then
    werror=ON
fi
cd "$root"
cmake --preset windows -DQUORVANE_WARNINGS_AS_ERRORS="$werror" >/dev/null
cmake --build build-windows --parallel "$jobs"
"$root/scripts/windows/package.sh" "$root/build-windows"
