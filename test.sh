#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and builds Quorvane, then runs the whole test suite headless: a
# short run of each fuzz target of the number routines, every Qt Test suite
# through CTest, the checks of the Debian package and what it installs, the
# window tests on a Wayland compositor, and what Orca says of the program.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$root/scripts/setup.sh"
"$root/scripts/fuzz.sh" "${QUORVANE_FUZZ_SECONDS:-5}"
export QT_QPA_PLATFORM=offscreen
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    # Qt wants a runtime folder of the user's; a private one goes with the run.
    XDG_RUNTIME_DIR=$(mktemp -d)
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
    export XDG_RUNTIME_DIR
fi
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)"
"$root/scripts/check-package.sh"
"$root/scripts/wayland-check.sh" "$root/build"
"$root/scripts/screen-reader-check.sh" "$root/build/main/quorvane"
