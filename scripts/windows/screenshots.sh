#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the Windows program under Wine: the main
# window and the Hay bridge with its example values, at 120 dpi, in a Wine
# desktop (which draws the windows' frames as Windows does) on a private X
# display. Needs a Windows build packaged by build.sh, and ImageMagick.
#
#   screenshots.sh [FOLDER]     (default: the packaged folder in build-windows/dist)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$root/scripts/windows
version=$(sed -n 's/^project(Quorvane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
folder=${1:-$root/build-windows/dist/quorvane-$version-windows-x64}
work=$(mktemp -d)

# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
start_xvfb 1600x1000
export WINEPREFIX=$work/wine
trap 'wineserver -k 2>/dev/null || true; stop_xvfb; rm -rf "$work"' EXIT
mkdir -p "$WINEPREFIX"
wineserver -p
"$here/wine-run.sh" wineboot -i >/dev/null 2>&1
"$here/wine-run.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null
# The symbols of the title bars' buttons (Debian: fonts-wine).
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
"$here/wine-run.sh" reg add 'HKCU\Control Panel\Colors' /v Background /t REG_SZ /d '58 110 165' /f >/dev/null

"$here/wine-run.sh" explorer /desktop=Quorvane,1600x1000 "$folder/quorvane.exe" >/dev/null 2>&1 &
sleep 8
# The window on the desktop's plain background, trimmed away.
shoot() { # file
    import -window root "$work/shot.png"
    convert "$work/shot.png" -fuzz 1% -trim +repage "$1"
    if command -v optipng >/dev/null; then optipng -quiet -o5 "$1"; fi
    echo "$1"
}
shoot "$root/docs/windows-main-window.png"
# The Hay bridge from the Bridge menu, with the first example's values.
xdotool key F10 Down Down Down Return
sleep 2
for value in 1000 Tab 1 Tab 1 Tab 1 Tab 1; do
    if [[ $value == Tab ]]; then xdotool key Tab; else xdotool type "$value"; fi
done
xdotool key Tab space
sleep 1
shoot "$work/hay.png"
# Only the bridge window, which covers the main window but for its bottom
# edge: its layout's height (715 at 120 dpi) and its frame, as the main
# window's picture has it above its own height (741).
frame=$(($(identify -format '%h' "$root/docs/windows-main-window.png") - 741))
convert "$work/hay.png" -crop "x$((715 + frame))+0+0" +repage "$root/docs/windows-hay-window.png"
if command -v optipng >/dev/null; then optipng -quiet -o5 "$root/docs/windows-hay-window.png"; fi
echo "$root/docs/windows-hay-window.png"
