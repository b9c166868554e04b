#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program, its zip and its installer (build.sh), then
# tests them under Wine in a fresh Wine prefix on a private X display: every
# CTest suite (offscreen, and those that need real windows on the windows
# platform), the session through the shipped program's real windows with
# English and with German regional settings, and the installer's install,
# start and uninstall.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$root/scripts/windows
"$here/build.sh"

# A display of its own, 1920 x 1200, with no window manager.
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb 1920x1200
export WINEPREFIX=$root/build-windows/wine
cleanup() {
    wineserver -k 2>/dev/null || true
    stop_xvfb
}
trap cleanup EXIT

# A new prefix; its server and services run for the whole test, started
# apart from CTest, which would otherwise wait for the services' ends of its
# output pipes.
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineserver -p
"$here/wine-run.sh" wineboot -i >/dev/null 2>&1

status=0
(cd "$root/build-windows" && ctest --output-on-failure --parallel 4 --timeout 900) || status=1
version=$(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
stage=$root/build-windows/dist/quorvane-$version-windows-x64
echo "Session through the real windows, English regional settings:"
"$here/wine-session.sh" "$stage" || status=1
echo "Session through the real windows, German regional settings (\",\" and \".\"):"
"$here/wine-session.sh" "$stage" comma || status=1
echo "Installer:"
"$here/check-installer.sh" "$stage-setup.exe" "$version" || status=1
exit $status
