#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A user's session with the shipped Windows program under Wine, through its
# real windows on an X display (DISPLAY, with no window manager): it types
# each bridge's example values with xdotool, presses Calculate and reads the
# result boxes through the clipboard (xclip); then an empty box brings
# "Input error", a text that is not a number the unexpected-error dialog, and
# its Abort ends the program. Prints PASS or FAIL for each step.
#
#   wine-session.sh FOLDER [comma]
#
# FOLDER holds quorvane.exe; "comma" sets the regional settings' decimal
# separator to "," and the thousands separator to "." first (German style),
# else "." and ",". Wine runs at 120 dpi, the density the layouts were drawn
# for, so the boxes stand where the layouts put them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$1
style=${2:-point}
wine=("$here/wine-run.sh")
failures=0

if [[ $style == comma ]]; then
    decimal=, thousand=.
else
    decimal=. thousand=,
fi
"${wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 120 /f >/dev/null
"${wine[@]}" reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$decimal" /f >/dev/null
"${wine[@]}" reg add 'HKCU\Control Panel\International' /v sThousand /t REG_SZ /d "$thousand" /f >/dev/null

check() { # what, expected, actual
    if [[ $2 == "$3" ]]; then
        echo "PASS: $1: $3"
    else
        echo "FAIL: $1: \"$3\", expected \"$2\""
        failures=$((failures + 1))
    fi
}

# A window's origin on the screen, and the height of what stands above the
# layout's controls (the main window's menu bar).
main=
x0=0 y0=0 above=0
place() { # window [above]
    eval "$(xdotool getwindowgeometry --shell "$1")"
    x0=$X y0=$Y above=${2:-0}
}
use_main() {
    [[ -n $main ]] || main=$(xdotool search --sync --onlyvisible --name '^Quorvane$' | head -1)
    place "$main" 24
}
use_bridge() { # the bridge window: the other window of that title, once it stands still
    local found geometry settled=
    for _ in $(seq 50); do
        # A window that goes while it is looked at is an X error for xdotool:
        # look again.
        found=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | grep -vx "$main" | tail -1 || true)
        if [[ -n $found ]] && geometry=$(xdotool getwindowgeometry --shell "$found" 2>/dev/null); then
            # A window is placed again once it is first active.
            [[ $geometry == "$settled" ]] && break
            settled=$geometry
        fi
        sleep 0.3
    done
    [[ -n $settled && $geometry == "$settled" ]] || { echo "FAIL: no bridge window"; exit 1; }
    eval "$settled"
    x0=$X y0=$Y above=0
}
click() { # x y width height, as the layout has them
    xdotool mousemove --sync $((x0 + $1 + $3 / 2)) $((y0 + above + $2 + $4 / 2)) click 1
    sleep 0.2
}
declare -A box
set_box() { # name text
    # shellcheck disable=SC2086
    click ${box[$1]}
    xdotool key --clearmodifiers ctrl+a BackSpace
    [[ -z $2 ]] || xdotool type --delay 20 "$2"
}
read_box() { # name
    printf '' | xclip -selection clipboard
    # shellcheck disable=SC2086
    click ${box[$1]}
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}
number() { # a number written with "." as the decimal separator, in the session's style
    tr . "$decimal" <<<"$1"
}

# The controls of a window where its layout places them: its boxes and
# buttons, each "x y width height" (the line after the widget's name).
layouts=$(cd "$here/../../windows/bridges" && pwd)
load_layout() { # layout file name without .ui
    box=()
    local name geometry
    while read -r name geometry; do
        box[$name]=$geometry
    done < <(sed -n '/<widget class="\(QLineEdit\|QPushButton\|CalculateButton\)" name="/{
        s/.* name="\([A-Za-z0-9]*\)".*/\1/; h; n
        s/.*<x>\([0-9]*\)<\/x><y>\([0-9]*\)<\/y><width>\([0-9]*\)<\/width><height>\([0-9]*\)<\/height>.*/\1 \2 \3 \4/
        H; x; s/\n/ /; p
    }' "$layouts/$1.ui")
    [[ -n ${box[btCalc]:-} ]] || { echo "FAIL: no layout read from $1.ui"; exit 1; }
}

"${wine[@]}" "$folder/quorvane.exe" >/dev/null 2>&1 &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

# The main window's menu bar: the first control of the layout stands below it.
use_main
load_layout bridges
set_box edR1 2
set_box edR2 3
set_box edR3 4
click ${box[btCalc]}
check "Wheatstone R1 = 2, R2 = 3, R3 = 4: R4" 6 "$(read_box edR4)"
set_box edR1 4
set_box edR2 1
set_box edR3 "$(number 1.5)"
click ${box[btCalc]}
check "Wheatstone R1 = 4, R2 = 1, R3 = $(number 1.5): R4" "$(number 0.375)" "$(read_box edR4)"

# A bridge window from the Bridge menu, by the keyboard: F10, then the item.
open_bridge() { # position in the menu (Wheatstone 0), layout, inputs...
    local position=$1 layout=$2
    shift 2
    use_main
    # Without a window manager the main window gets the keyboard back when
    # it is clicked (here on its heading).
    click 238 10 422 29
    xdotool key F10 Down
    for ((i = 0; i < position; i++)); do xdotool key Down; done
    xdotool key Return
    use_bridge
    load_layout "$layout"
    while (($#)); do
        set_box "$1" "$(number "$2")"
        shift 2
    done
    click ${box[btCalc]}
}
close_bridge() {
    click ${box[btClose]}
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name '^Quorvane$' | grep -qvx "$main" || return 0
        sleep 0.2
    done
}

# Each bridge window's example, by its item in the Bridge menu: the values
# typed, then "--", then the result boxes with what they must show.
declare -A example=(
    [mBridgeMaxwell]="edR2 1 edR3 1 edR1 2 edC1 1 -- edL4 1000 edR4 0.5"
    [mBridgeHay]="edF 1000 edR1 1 edR2 1 edR3 1 edC1 1 -- edL4 24.705 edR4 0.975"
    [mBridgeSchering]="edR2 1 edC3 1 edR1 2 edC1 0.5 -- edC4 2 edR4 0.5"
    [mBridgeWien]="edR1 10 edR3 10 edC1 0.01 edC3 0.01 edR2 1 edR4 1 -- edF 1591.549"
)
# Every window of the Bridge menu, in the menu's order as the main window's
# layout has it: the first item is the main window's own bridge, the last
# ends the program; each window's layout is named after its item.
position=0
for item in $(sed -n '/<widget class="QMenu" name="mBridge">/,/<\/widget>/s/.*<addaction name="\(mBridge[A-Za-z]*\)".*/\1/p' \
    "$layouts/bridges.ui" | sed '1d;$d'); do
    position=$((position + 1))
    bridge=${item#mBridge}
    if [[ -z ${example[$item]:-} ]]; then
        check "$bridge: an example" given none
        continue
    fi
    read -ra values <<<"${example[$item]% -- *}"
    open_bridge $position "${bridge,,}" "${values[@]}"
    read -ra results <<<"${example[$item]#* -- }"
    for ((i = 0; i < ${#results[@]}; i += 2)); do
        check "$bridge: ${results[i]#ed}" "$(number "${results[i + 1]}")" "$(read_box "${results[i]}")"
    done
    close_bridge
done
((position > 0)) || check "the Bridge menu's windows" listed none

# A dialog that opens after an action: a window of that title that was not
# there before, found within ten seconds; it is given the keyboard.
dialog=
await_dialog() { # title, then the action's command
    local title=$1 before found
    shift
    before=$(xdotool search --onlyvisible --name "^$title\$" || true)
    "$@"
    dialog=
    for _ in $(seq 50); do
        found=$(xdotool search --onlyvisible --name "^$title\$" | grep -vxF "${before:-none}" | tail -1 || true)
        if [[ -n $found ]]; then
            dialog=$found
            xdotool windowfocus --sync "$dialog"
            return 0
        fi
        sleep 0.2
    done
}
closed() { # whether the dialog's window is gone within ten seconds
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^$1\$" | grep -qxF "$dialog" || return 0
        sleep 0.2
    done
    return 1
}

# An empty box: the "Input error" dialog, closed with Enter.
use_main
load_layout bridges
set_box edR2 ""
await_dialog "Input error" click ${box[btCalc]}
check "empty R2: dialog" "Input error" "${dialog:+Input error}"
if [[ -n $dialog ]]; then
    xdotool key Return
    check "Input error closed by Enter" closed "$(closed "Input error" && echo closed || echo open)"
fi

# Not a number: the unexpected-error dialog, whose Abort ends the program.
use_main
set_box edR2 abc
await_dialog quorvane click ${box[btCalc]}
check "text \"abc\": unexpected-error dialog" shown "${dialog:+shown}"
# Abort: the last of the buttons in the dialog's bottom right corner.
if [[ -n $dialog ]]; then
    eval "$(xdotool getwindowgeometry --shell "$dialog")"
    xdotool mousemove --sync $((X + WIDTH - 62)) $((Y + HEIGHT - 29)) click 1
fi
ended=running
for _ in $(seq 50); do
    if ! kill -0 $program 2>/dev/null; then
        ended=ended
        break
    fi
    sleep 0.2
done
check "Abort" ended "$ended"
trap - EXIT

((failures == 0))
