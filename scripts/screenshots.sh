#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of every window of the program (as
# windowshot --list names them), each with example values calculated, under
# Xvfb with the openbox window manager:
#   docs/192dpi-*-window.png  on a 1920 x 1200 screen at 192 dpi (Xft.dpi: 192);
#   docs/dark-*-window.png    at 120 dpi with a dark palette, set the way a
#                             user of a desktop without Qt settings of its own
#                             sets one: qt6ct with its "darker" colour scheme,
#                             the Fusion style and the typeface the program
#                             prefers for its menus and dialogs (the windows
#                             keep their own fonts whatever qt6ct sets);
#   docs/<language>-*-window.png
#                             every window in each language of po/LINGUAS,
#                             with that language's regional settings, on a
#                             1920 x 1200 screen at 120 dpi.
# It also prints where each window stands on the screen.
#
# Usage: scripts/screenshots.sh [BUILD_DIR]
#   BUILD_DIR       configured build directory (default: build)
# Needs the Debian packages xvfb, openbox, x11-xserver-utils and qt6ct;
# optipng, when installed, shrinks the pictures losslessly.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build}"
case "$build" in
    /*) ;;
    *) build="$root/$build" ;;
esac
docs="$root/docs"

for command in Xvfb openbox xrdb qt6ct; do
    if ! command -v "$command" >/dev/null; then
        echo "screenshots: $command is missing (Debian: xvfb openbox x11-xserver-utils qt6ct)" >&2
        exit 1
    fi
done

cmake --build "$build" --target windowshot
tool="$build/tools/screenshots/windowshot"

settings="$(mktemp -d)"
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"

trap 'stop_desktop; rm -rf "$settings"' EXIT

# object name:screenshot name, for each window the program has.
mapfile -t windows < <("$tool" --list | tr ' ' ':')

start_desktop 1920x1200 192
for entry in "${windows[@]}"; do
    "$tool" "${entry%%:*}" "$docs/192dpi-${entry#*:}-window.png"
done
stop_desktop

mkdir -p "$settings/qt6ct"
cat >"$settings/qt6ct/qt6ct.conf" <<'CONF'
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
fixed="Liberation Mono,9,-1,5,50,0,0,0,0,0"
general="Liberation Sans,9,-1,5,50,0,0,0,0,0"
CONF
start_desktop 1920x1200 120
for entry in "${windows[@]}"; do
    XDG_CONFIG_HOME="$settings" QT_QPA_PLATFORMTHEME=qt6ct \
        "$tool" "${entry%%:*}" "$docs/dark-${entry#*:}-window.png"
done
stop_desktop

# The regional settings of each language's main country.
regional_settings() {
    case "$1" in
        *_*) echo "$1.UTF-8" ;;
        *) echo "$1_${1^^}.UTF-8" ;;
    esac
}
start_desktop 1920x1200 120
while read -r language; do
    for entry in "${windows[@]}"; do
        LANGUAGE="$language" LANG="$(regional_settings "$language")" LC_ALL= \
            "$tool" "${entry%%:*}" "$docs/$language-${entry#*:}-window.png"
    done
done < <(grep '^[a-z]' "$root/po/LINGUAS")
stop_desktop

if command -v optipng >/dev/null; then
    mapfile -t translated < <(grep '^[a-z]' "$root/po/LINGUAS" | sed "s|.*|$docs/&-*-window.png|")
    # shellcheck disable=SC2068 # the patterns are to be expanded
    optipng -quiet -o2 "$docs"/192dpi-*-window.png "$docs"/dark-*-window.png ${translated[@]}
fi
