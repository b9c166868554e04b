#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window tests that do not depend on where a window stands, on a real
# Wayland compositor: weston with Qt's Wayland plugin.  weston runs nested in
# a private Xvfb: its headless backend has no seat, so no window would ever
# get the keyboard and be activated.  Then, from the protocol log, every
# window but the main one must be given its parent (xdg_toplevel.set_parent),
# so that the compositor keeps bridge windows and dialogs above the window
# they came from.
#
#   wayland-check.sh [BUILD]     BUILD defaults to build/
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}

for command in Xvfb weston; do
    if ! command -v "$command" >/dev/null; then
        echo "wayland-check: $command is missing (Debian: xvfb weston qt6-wayland)" >&2
        exit 1
    fi
done

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=""
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
cleanup() {
    [[ -n "$compositor" ]] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    stop_xvfb
    rm -rf "$runtime"
}
trap cleanup EXIT

start_xvfb 1920x1200 "" "$runtime/xvfb.log"
XDG_RUNTIME_DIR="$runtime" weston --backend=x11-backend.so \
    --socket=quorvane --width=1900 --height=1150 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
    [[ -S $runtime/quorvane ]] && break
    sleep 0.1
done
if [[ ! -S $runtime/quorvane ]]; then
    echo "wayland-check: weston did not start" >&2
    cat "$runtime/weston.log" >&2
    exit 1
fi

on_wayland() {
    # In English, as CTest runs the same tests.
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=quorvane QT_QPA_PLATFORM=wayland \
        LANG=C LC_ALL=C LANGUAGE= QTEST_FUNCTION_TIMEOUT=60000 "$@"
}

failures=0
for test in tst_acbridges tst_accessibility tst_palettes tst_application; do
    if on_wayland "$build/tests/$test" >"$runtime/$test.log" 2>&1; then
        echo "PASS  $test on weston"
    else
        echo "FAIL  $test on weston"
        grep -E '^(FAIL|QFATAL)' -A2 "$runtime/$test.log" || tail -n 20 "$runtime/$test.log"
        failures=$((failures + 1))
    fi
done

# One main window a row, each with its bridge window, that window's "Input
# error" dialog and its unexpected-error dialog.
WAYLAND_DEBUG=client on_wayland "$build/tests/tst_acbridges" shouldStandAboveTheWindowItCameFrom \
    >"$runtime/protocol.log" 2>&1 || true
read -r windows parented < <(awk '
    /get_toplevel\(new id xdg_toplevel@/ {
        match($0, /xdg_toplevel@[0-9]+/); id = substr($0, RSTART, RLENGTH)
        windows++; open[id] = 1
    }
    /xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@/ {
        match($0, /xdg_toplevel@[0-9]+/); id = substr($0, RSTART, RLENGTH)
        if (open[id] == 1) { parented++; open[id] = 2 }
    }
    /xdg_toplevel@[0-9]+\.destroy\(\)/ {
        match($0, /xdg_toplevel@[0-9]+/); delete open[substr($0, RSTART, RLENGTH)]
    }
    END { print windows + 0, parented + 0 }' "$runtime/protocol.log")
# As many rows as the test has: one for each bridge window.
rows=$(QT_QPA_PLATFORM=offscreen "$build/tests/tst_acbridges" -datatags 2>/dev/null |
    grep -c " shouldStandAboveTheWindowItCameFrom ")
if ((windows == 4 * rows && parented == 3 * rows)); then
    echo "PASS  set_parent for every bridge window and dialog ($parented of $windows windows)"
else
    echo "FAIL  set_parent for every bridge window and dialog: $parented of $windows windows," \
        "expected $((3 * rows)) of $((4 * rows))"
    failures=$((failures + 1))
fi

if ((failures)); then
    echo "wayland-check: $failures failed"
    exit 1
fi
echo "wayland-check: all passed"
