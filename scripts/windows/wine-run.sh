#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, in Quorvane's own Wine
# prefix (64-bit, made on first use), with Qt's variables passed on and the
# DLL folders of QUORVANE_WINE_DLL_PATH (Unix folders, colon-separated) on
# the program's PATH. CTest runs the Windows tests through it.
#
#   wine-run.sh PROGRAM [ARGUMENT...]
set -euo pipefail

export WINEPREFIX=${WINEPREFIX:-${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No browser engine or .NET runtime to offer, no desktop menu entries made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

# Wine hands a program the Unix variables QT_... only under the names
# WINEQT_..., so that a Linux desktop's Qt settings stay out of Windows
# programs; these are the test's own.
while IFS= read -r name; do
    export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)

if [[ -n "${QUORVANE_WINE_DLL_PATH:-}" ]]; then
    path=
    IFS=: read -ra folders <<<"$QUORVANE_WINE_DLL_PATH"
    for folder in "${folders[@]}"; do
        path+="${path:+;}Z:${folder//\//\\}"
    done
    export WINEPATH="$path${WINEPATH:+;$WINEPATH}"
fi

exec /usr/lib/wine/wine64 "$@"
