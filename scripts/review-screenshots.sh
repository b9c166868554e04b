#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes what a native speaker reviews of a translation: every window, menu and
# dialog in each language of po/LINGUAS, with that language's regional
# settings, at 120 and 192 dpi, under Xvfb with the openbox window manager,
# into OUTPUT_DIR/<dpi>dpi/<language>/.
#
# Usage: scripts/review-screenshots.sh OUTPUT_DIR [BUILD_DIR]
#   BUILD_DIR       configured build directory (default: build)
# Needs the Debian packages xvfb, openbox and x11-xserver-utils.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [[ $# -lt 1 ]]; then
    echo "usage: scripts/review-screenshots.sh OUTPUT_DIR [BUILD_DIR]" >&2
    exit 2
fi
out="$1"
build="${2:-build}"
case "$build" in
    /*) ;;
    *) build="$root/$build" ;;
esac

for command in Xvfb openbox xrdb; do
    if ! command -v "$command" >/dev/null; then
        echo "review-screenshots: $command is missing (Debian: xvfb openbox x11-xserver-utils)" >&2
        exit 1
    fi
done

cmake --build "$build" --target reviewshots
tool="$build/tools/screenshots/reviewshots"

# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
trap stop_desktop EXIT

# The regional settings of each language's main country.
regional_settings() {
    case "$1" in
        *_*) echo "$1.UTF-8" ;;
        *) echo "$1_${1^^}.UTF-8" ;;
    esac
}

for dpi in 120 192; do
    start_desktop 1920x1200 "$dpi"
    while read -r language; do
        LANGUAGE="$language" LANG="$(regional_settings "$language")" LC_ALL= \
            "$tool" "$out/${dpi}dpi/$language"
        echo "$out/${dpi}dpi/$language: $(ls "$out/${dpi}dpi/$language" | wc -l) pictures"
    done < <(grep '^[a-z]' "$root/po/LINGUAS")
    stop_desktop
done
