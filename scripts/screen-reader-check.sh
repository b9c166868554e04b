#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to Quorvane through a real screen reader: starts a private headless
# desktop (Xvfb, a D-Bus session bus, the AT-SPI bus, openbox), a speech
# server whose only voice writes every spoken text to a file, and Orca; then
# starts the program, plays key sequences through its windows and
# compares what Orca said with the phrases a listener must hear
# (scripts/screen-reader-check.py).  Prints each phrase as PASS or FAIL and
# exits non-zero if one is missing.
#
#   screen-reader-check.sh [program]     default: build/main/quorvane
#
# Debian: orca speech-dispatcher espeak-ng at-spi2-core dbus-x11 xvfb openbox
# xdotool python3-pyatspi (scripts/setup.sh installs them).  QUORVANE_SR_KEEP=1 keeps the
# folder with the logs of the run.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [[ "${1:-}" == --in-session ]]; then
    # Inside the private D-Bus session: everything else starts here.
    work=$2
    program=$3
    pids=()
    stop_all() {
        local pid
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
            pid=${pids[i]}
            kill "$pid" 2>/dev/null || true
        done
        wait 2>/dev/null || true
    }
    trap stop_all EXIT

    wait_for() { # seconds, description, command...
        local tries=$(($1 * 10)) what=$2
        shift 2
        until "$@" >/dev/null 2>&1; do
            if ((--tries <= 0)); then
                echo "screen-reader-check: $what did not start" >&2
                return 1
            fi
            sleep 0.1
        done
    }

    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/log/at-spi.log" 2>&1 &
    pids+=($!)
    wait_for 20 "the AT-SPI bus" dbus-send --session --print-reply --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress

    openbox --sm-disable >"$work/log/openbox.log" 2>&1 &
    pids+=($!)

    # The speech server comes first: Orca gives up on speech without it.
    speech-dispatcher --run-single --config-dir "$work/speechd" --timeout 0 \
        --communication-method unix_socket --socket-path "$SPEECHD_SOCKET" \
        --log-dir "$work/log" --log-level 3 >"$work/log/speechd.out" 2>&1 &
    pids+=($!)
    wait_for 20 "speech-dispatcher" test -S "$SPEECHD_SOCKET"
    spd-say --wait "ready" >/dev/null 2>&1 || true
    wait_for 20 "the speech output file" grep -q ready "$work/spoken.txt"

    orca --replace --debug-file="$work/log/orca-debug.txt" >"$work/log/orca.log" 2>&1 &
    pids+=($!)
    # Orca says "Screen reader on." once it listens.
    wait_for 60 "Orca" grep -qi "screen reader on" "$work/spoken.txt"
    sleep 1

    QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
        "$program" >"$work/log/quorvane.log" 2>&1 &
    pids+=($!)
    status=0
    /usr/bin/python3 "$root/scripts/screen-reader-check.py" "$work/spoken.txt" "$!" || status=$?
    exit "$status"
fi

program=$(realpath "${1:-$root/build/main/quorvane}")
if [[ ! -x "$program" ]]; then
    echo "screen-reader-check: no program at $program (build it first)" >&2
    exit 1
fi
for tool in Xvfb dbus-run-session openbox speech-dispatcher spd-say orca xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "screen-reader-check: $tool is missing (scripts/setup.sh installs it)" >&2
        exit 1
    fi
done

# Orca runs once per user: a second check, or --replace, would end the first
# one's Orca halfway.  Checks started side by side take turns.
exec 9>"${TMPDIR:-/tmp}/quorvane-screen-reader-check.$(id -u).lock"
if ! flock -n 9; then
    echo "screen-reader-check: waiting for another screen-reader check to end" >&2
    flock 9
fi

work=$(mktemp -d)
# shellcheck source=scripts/xvfb.sh
source "$root/scripts/xvfb.sh"
finish() {
    stop_xvfb
    if [[ -n "${QUORVANE_SR_KEEP:-}" ]]; then
        echo "screen-reader-check: logs in $work" >&2
    else
        rm -rf "$work"
    fi
}
trap finish EXIT
mkdir -p "$work"/{home,config,data,cache,run,log,speechd/modules}
chmod 700 "$work/run"

# A home of its own: no settings of the user's, no first-run questions.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/run
export GSETTINGS_BACKEND=memory NO_AT_BRIDGE=0 LANG=C.UTF-8 LC_ALL=C.UTF-8
export SPEECHD_SOCKET=$work/run/speechd.sock
export SPEECHD_ADDRESS=unix_socket:$SPEECHD_SOCKET
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS LANGUAGE

# The one voice: each text, as the speech server hands it on, one line.
cat >"$work/speechd/speechd.conf" <<CONF
LogLevel 3
# No sound card here: the module only writes, and ALSA's null device takes
# the sound it is never given.
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultModule filelog
AddModule "filelog" "sd_generic" "filelog.conf"
LanguageDefaultModule "en" "filelog"
DefaultLanguage "en"
CONF
cat >"$work/speechd/modules/filelog.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' '\$DATA' >> $work/spoken.txt"
GenericMaxChunkLength 100000
GenericDelimiters ""
GenericPunctNone ""
GenericPunctSome ""
GenericPunctMost ""
GenericPunctAll ""
GenericStripPunctChars ""
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
DefaultVoice "en"
CONF
touch "$work/spoken.txt"

# Orca's own settings: speech on, nothing asked at start.
mkdir -p "$XDG_DATA_HOME/orca"

start_xvfb 1280x1024 "" "$work/log/xvfb.log"

timeout 240 dbus-run-session -- "$0" --in-session "$work" "$program"
