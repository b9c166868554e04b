#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, in Quorvane's own Wine
# prefix (64-bit, made on first use), with Qt's variables passed on. CTest
# runs the Windows tests through it.
#
#   wine-run.sh [--dll-path FOLDER:...] [--font-dir FOLDER] PROGRAM [ARGUMENT...]
#
# --dll-path: Unix folders put on the program's PATH, where Windows looks for
# DLLs (QUORVANE_WINE_DLL_PATH as well); --font-dir: the fonts of Qt's
# offscreen platform, unless the caller gave QT_QPA_FONTDIR.
set -euo pipefail

while (($#)); do
    case $1 in
    --dll-path) QUORVANE_WINE_DLL_PATH=$2${QUORVANE_WINE_DLL_PATH:+:$QUORVANE_WINE_DLL_PATH} ;;
    --font-dir) export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$2} ;;
    *) break ;;
    esac
    shift 2
done

export WINEPREFIX=${WINEPREFIX:-${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
# No browser engine or .NET runtime to offer, no desktop menu entries made.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

# Qt on Windows writes its messages and Qt Test its log to the debugger
# unless a console or a redirection is seen; Wine's pipes are not seen as
# one.
export QT_FORCE_STDERR_LOGGING=${QT_FORCE_STDERR_LOGGING:-1}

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
