# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server for the scripts that need one, sourced by them:
#
#   start_xvfb WIDTHxHEIGHT [DPI [LOG]]   starts Xvfb on a display no other
#                                         server uses, exports DISPLAY and, with
#                                         a DPI, gives Qt that density through
#                                         Xft.dpi (xrdb); LOG takes its output
#   stop_xvfb                             ends it (the caller's EXIT trap too)
#   start_desktop WIDTHxHEIGHT DPI        start_xvfb, then the openbox window
#                                         manager on it, which frames the
#                                         windows as a desktop does
#   stop_desktop                          ends both
#
# -noreset: a desktop's X server does not start afresh whenever its last
# client leaves, so this one does not either.

xvfb_pid=""
openbox_pid=""

end_process() { # pid, or nothing
    if [[ -n "$1" ]]; then
        kill "$1" 2>/dev/null || true
        wait "$1" 2>/dev/null || true
    fi
}

start_xvfb() {
    local size=$1 dpi=${2:-} log=${3:-/dev/null} numbers
    numbers=$(mktemp)
    # Xvfb writes the number of the display it found free to descriptor 3.
    Xvfb -displayfd 3 -screen 0 "${size}x24" ${dpi:+-dpi "$dpi"} -nolisten tcp -noreset \
        3>"$numbers" >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$numbers" ]] && break
        sleep 0.1
    done
    if [[ ! -s "$numbers" ]]; then
        rm -f "$numbers"
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=:$(head -n1 "$numbers")
    export DISPLAY
    rm -f "$numbers"
    if [[ -n "$dpi" ]]; then
        echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    fi
}

stop_xvfb() {
    end_process "$xvfb_pid"
    xvfb_pid=""
}

start_desktop() {
    start_xvfb "$1" "$2"
    openbox >/dev/null 2>&1 &
    openbox_pid=$!
    # Time for openbox to manage the screen before the first window maps.
    sleep 1
}

stop_desktop() {
    end_process "$openbox_pid"
    openbox_pid=""
    stop_xvfb
}
