#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the circuit pictures that the windows embed (resources/pictures/*.jpg) and the
# application icon (resources/icons/hicolor/*/apps/org.quorvane.Quorvane.{png,svg}).
#
# Usage: tools/make-pictures.sh [BUILD_DIR]
#   BUILD_DIR  CMake build directory to configure and build drawcircuits in;
#              relative paths are taken from the repository root. Default: build-pics.
#
# The pictures are drawn by tools/circuits/drawcircuits with Qt's offscreen platform, so no
# display is needed. Their lettering uses DejaVu Sans (Debian: fonts-dejavu-core), Chinese
# characters Noto Sans CJK SC (Debian: fonts-noto-cjk); with another
# font the output still works but differs from the committed files. The icon has no lettering.
# Commit the JPEGs, PNGs and the SVG afterwards: the build does not redraw them.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-build-pics}"
case "$build" in
    /*) ;;
    *) build="$root/$build" ;;
esac

generator=()
if [[ ! -f "$build/CMakeCache.txt" ]] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi

cmake -S "$root" -B "$build" "${generator[@]}"
# The regenerate-pictures target builds drawcircuits and runs it on both folders.
cmake --build "$build" --target regenerate-pictures
