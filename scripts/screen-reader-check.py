#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays key sequences through Quorvane's windows and checks what Orca said.

Started by scripts/screen-reader-check.sh inside its private desktop, with the
file the speech server writes every spoken text to and the program's process
id.  Each step presses keys with xdotool, waits until Orca falls silent and
looks for its phrases in what was spoken since the step began.  A phrase is
heard when it occurs in the spoken text, compared without regard to case,
spaces and the punctuation Orca adds.  Prints a PASS or FAIL line for each
phrase with what was heard; the exit status is the number of failures.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi

SPOKEN_FILE = sys.argv[1]
PROGRAM_PID = int(sys.argv[2])


def key(*names):
    return [("key", name) for name in names]


def type_text(text):
    return [("type", text)]


def with_alt(letter):
    """Alt held down while the letter is pressed, as a hand does it.  (A
    chord of no time at all, as `xdotool key alt+b` sends it, is now and then
    taken for Alt pressed alone while a screen reader listens: Qt hands each
    key to the screen reader first and delivers it once that has answered.)"""
    return [("keydown", "alt"), ("keyheld", letter), ("keyup", "alt")]


def click(name):
    """A click on the control of the active window with this accessible
    name, as with a mouse: the way to a box that Tab does not reach."""
    return [("click", name)]


def menu(*moves):
    """F10 highlights the menu bar; the arrows walk the menus."""
    return key("F10", *moves)


# The steps: what is done, the keys, and the phrases that must be heard.
# The main window starts with kilohms, microfarads, millihenries, 3 decimals
# and "Keep input values" on; R1 gets the focus.
FIRST_STEPS = [
    ("main window opens", [], ["Wheatstone bridge frame", "Resistance R1, kilohms"]),
    ("R1 = 10000, Tab to R2", type_text("10000") + key("Tab"), ["Resistance R2, kilohms"]),
    ("R2 = 10000, Tab to R3", type_text("10000") + key("Tab"), ["Resistance R3, kilohms"]),
    ("R3 = 4.5, Tab to Calculate", type_text("4.5") + key("Tab"), ["Calculate"]),
    ("Space on Calculate", key("space"), ["Resistance R4: 4.5 kilohms"]),
    ("back to R1", key("shift+Tab", "shift+Tab", "shift+Tab"),
     ["Resistance R1, kilohms text 10000"]),
    ("menu bar and back", menu() + key("Escape"), ["Resistance R1, kilohms text 10000"]),
    # Qt names the role of a menu "popup menu".
    ("Options, Resistance unit", menu("Right", "Down"), ["Resistance unit popup menu"]),
    ("its first item", key("Right"), ["kilohms", "checked"]),
    ("its second item", key("Down"), ["ohms", "not checked"]),
    ("choose ohms", key("Return"), ["Resistance R1, ohms text 10000000"]),
    ("choose kilohms again", menu("Right", "Down", "Right", "Return"),
     ["Resistance R1, kilohms text 10000"]),
    ("Keep input values", menu("Right", "Down", "Down", "Down", "Down", "Down"),
     ["Keep input values", "checked"]),
    ("Capacitance unit items", key("Up", "Up", "Up", "Right"), ["microfarads", "checked"]),
    ("nanofarads", key("Down"), ["nanofarads", "not checked"]),
    ("close the menus", key("Escape", "Escape", "Escape"),
     ["Resistance R1, kilohms text 10000"]),
]

# Each bridge window, by its item in the "Bridge" menu: what must be heard
# besides its name once it is opened, the steps in it, and what must be
# heard once it is closed with Alt+F4.  It is opened through the menu from
# F10 unless its own steps open it ("open").
BRIDGE_STEPS = {
    # Maxwell: R4 = R2 R3 / R1 and L4 = C1 R2 R3.
    "Maxwell bridge": {
        # Alt and a menu's letter, then an item's letter, with names spoken
        # without the letters' marks.
        "open": [
            ("Alt+B opens Bridge", with_alt("b"), ["Wheatstone bridge"]),
            ("M opens the Maxwell bridge", key("m"),
             ["Maxwell bridge dialog", "Frequency f, hertz"]),
        ],
        "steps": [
            ("Maxwell R2", key("Tab"), ["Resistance R2, kilohms"]),
            ("Maxwell R3", type_text("1") + key("Tab"), ["Resistance R3, kilohms"]),
            ("Maxwell R1", type_text("1") + key("Tab"), ["Resistance R1, kilohms"]),
            ("Maxwell C1", type_text("2") + key("Tab"), ["Capacitance C1, microfarads"]),
            ("Maxwell Calculate", type_text("1") + key("Tab", "space"),
             ["Resistance R4: 0.5 kilohms", "Inductance L4: 1000 millihenries"]),
        ],
        "closed": ["Wheatstone bridge frame", "Resistance R1, kilohms text 10000"],
    },
    "Hay bridge": {
        "opened": ["Frequency f, hertz"],
        "steps": [
            ("Hay R2", type_text("1000") + key("Tab"), ["Resistance R2, kilohms"]),
            ("Hay R3", type_text("1") + key("Tab"), ["Resistance R3, kilohms"]),
            ("Hay R1", type_text("1") + key("Tab"), ["Resistance R1, kilohms"]),
            ("Hay C1", type_text("1") + key("Tab"), ["Capacitance C1, microfarads"]),
            ("Hay Calculate", type_text("1") + key("Tab", "space"),
             ["Resistance R4: 0.975 kilohms", "Inductance L4: 24.705 millihenries"]),
            ("Hay formula for R4", click("Formula for R4") + key("KP_Enter"),
             ["R4 equals omega squared times C1 squared times R1 times R2 times R3, divided by "
              "the sum of 1 and the product of omega squared, R1 squared and C1 squared"]),
        ],
        "closed": ["Wheatstone bridge frame"],
    },
    # Schering: C4 = R1 C3 / R2 and R4 = C1 R2 / C3.
    "Schering bridge": {
        "opened": ["Frequency f, hertz"],
        "steps": [
            ("Schering R2", key("Tab"), ["Resistance R2, kilohms"]),
            ("Schering C3", type_text("1") + key("Tab"), ["Capacitance C3, microfarads"]),
            ("Schering R1", type_text("1") + key("Tab"), ["Resistance R1, kilohms"]),
            ("Schering C1", type_text("2") + key("Tab"), ["Capacitance C1, microfarads"]),
            ("Schering Calculate", type_text("1") + key("Tab", "space"),
             ["Capacitance C4: 2 microfarads", "Resistance R4: 1 kilohm"]),
        ],
        "closed": ["Wheatstone bridge frame"],
    },
    "Wien bridge": {
        "opened": ["Resistance R2, kilohms"],
        "steps": [
            ("Wien R4", type_text("2") + key("Tab"), ["Resistance R4, kilohms"]),
            ("Wien C1", type_text("1") + key("Tab"), ["Capacitance C1, microfarads"]),
            ("Wien C3", type_text("1") + key("Tab"), ["Capacitance C3, microfarads"]),
            ("Wien R1", type_text("1") + key("Tab"), ["Resistance R1, kilohms"]),
            ("Wien R3", type_text("1") + key("Tab"), ["Resistance R3, kilohms"]),
            ("Wien Calculate", type_text("1") + key("Tab", "space"),
             ["Frequency f: 159.155 hertz"]),
            # The formula as written, f = 1 / [2 pi sqrt(R1 R3 C1 C3)], with its
            # denominator grouped: Orca speaks nothing for a box a click gives
            # the focus, and tells what has the focus on "Where am I" (keypad
            # Enter).
            ("Wien formula", click("Formula") + key("KP_Enter"),
             ["f equals 1 divided by the product of 2 pi and the square root of the product "
              "of R1, R3, C1 and C3"]),
        ],
        "closed": ["Wheatstone bridge frame", "Resistance R1, kilohms"],
    },
}

LAST_STEPS = [
    # A result in exponent form is heard with its sign: 10000 * 1E-6 / 10000;
    # Enter in the box calculates, and the results are heard there too.
    ("R3 = 0.000001, Enter", key("Tab", "Tab", "ctrl+a") + type_text("0.000001") +
     key("Return"), ["Resistance R4: 1.00 times ten to the minus 6 kilohms"]),
    ("back to R1 again", key("shift+Tab", "shift+Tab"),
     ["Resistance R1, kilohms text 10000"]),
    # A negative value and a missing one.
    ("R1 = -1, Tab to R2", key("ctrl+a") + type_text("-1") + key("Tab"),
     ["Resistance R2, kilohms"]),
    ("back to R1 with -1", key("shift+Tab"), ["Resistance R1, kilohms text -1"]),
    ("R1 emptied, Calculate", key("ctrl+a", "BackSpace", "Tab", "Tab", "Tab", "space"),
     ["Input error", "Missing parameter value!"]),
    ("dismiss the error", key("Return"), ["Resistance R1, kilohms"]),
]


def bridge_windows():
    """The items of the program's "Bridge" menu that open a window: all but
    the first, the main window's own bridge, and the last, "Exit"."""
    for _ in range(100):
        for app in program():
            for node in descendants(app):
                items = [child.name for child in node
                         if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM]
                if node.name == "Bridge" and items:
                    return items[1:-1]
        time.sleep(0.1)
    return []


def steps_through(bridges):
    """The steps through the main window, each bridge window of the menu
    (opened from F10 with Down onto "Bridge" and one Down per item before
    it, where its steps do not open it) and the main window again; and the
    bridges without steps here, or here but not in the menu."""
    steps = list(FIRST_STEPS)
    for index, name in enumerate(bridges):
        if name not in BRIDGE_STEPS:
            continue
        bridge = BRIDGE_STEPS[name]
        steps += bridge.get("open") or [
            ("open the " + name, menu(*["Down"] * (index + 2), "Return"),
             [name + " dialog"] + bridge["opened"])]
        steps += bridge["steps"]
        steps.append(("close the " + name, key("alt+F4"), bridge["closed"]))
    unchecked = [name for name in bridges if name not in BRIDGE_STEPS]
    unchecked += [name for name in BRIDGE_STEPS if name not in bridges]
    return steps + LAST_STEPS, unchecked


def spoken_size():
    return os.path.getsize(SPOKEN_FILE)


def read_from(offset):
    with open(SPOKEN_FILE, "rb") as spoken:
        spoken.seek(offset)
        return spoken.read().decode("utf-8", "replace")


def wait_for_speech(offset, phrases, quiet=1.0, longest=10.0):
    """Waits until the step's phrases have been heard and nothing new was
    spoken for `quiet` seconds; a window that opens may take longer to be
    spoken than the key that opened it, so silence alone is not the end.
    Gives up after `longest` seconds, or after 3 * `quiet` of silence once
    nothing is expected."""
    start = time.monotonic()
    last_size, last_change = spoken_size(), time.monotonic()
    while time.monotonic() - start < longest:
        time.sleep(0.1)
        size = spoken_size()
        if size != last_size:
            last_size, last_change = size, time.monotonic()
            continue
        silent = time.monotonic() - last_change
        if silent >= quiet and size > offset and \
                all(heard(phrase, read_from(offset)) for phrase in phrases):
            break
        if not phrases and silent >= 3 * quiet:
            break
    return read_from(offset)


def normal(text):
    text = text.lower().replace("\n", " ")
    text = re.sub(r"[\s.]+", " ", text)
    return text.strip()


def heard(phrase, text):
    return normal(phrase).rstrip(":") in normal(text) if phrase.endswith(":") \
        else re.search(r"(?<![\w-])" + re.escape(normal(phrase)) + r"(?![\w])", normal(text))


def program():
    """The program's applications on the accessibility bus."""
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and "quorvane" in app.name]


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def centre_of(name):
    """The screen position of the middle of the control named `name` in the
    program's active window."""
    for app in program():
        for window in app:
            if window is None or not window.getState().contains(pyatspi.STATE_ACTIVE):
                continue
            for node in descendants(window):
                if node.name == name and node.getState().contains(pyatspi.STATE_SHOWING):
                    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    return box.x + box.width // 2, box.y + box.height // 2
    raise LookupError("no control named %r in the active window" % name)


def press(actions):
    for kind, what in actions:
        if kind == "key":
            subprocess.run(["xdotool", "key", "--clearmodifiers", what], check=True)
        elif kind in ("keydown", "keyup"):
            subprocess.run(["xdotool", kind, what], check=True)
        elif kind == "keyheld":  # with the modifiers held down as they are
            subprocess.run(["xdotool", "key", what], check=True)
        elif kind == "click":
            x, y = centre_of(what)
            subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                           check=True)
        else:
            subprocess.run(["xdotool", "type", "--delay", "60", "--", what], check=True)
        time.sleep(0.25)


def running():
    try:
        os.kill(PROGRAM_PID, 0)
        return True
    except OSError:
        return False


def main():
    failures = 0
    started = time.monotonic()
    steps, unchecked = steps_through(bridge_windows())
    for name in unchecked:
        print("FAIL  %r: in the \"Bridge\" menu or here, not in both" % name)
        failures += 1
    for number, (what, actions, phrases) in enumerate(steps):
        if not running():
            print("FAIL  the program ended before step %r" % what)
            return failures + 1
        offset = spoken_size()
        if number == 0:
            # The window appears on its own.
            time.sleep(2)
            offset = 0
        try:
            press(actions)
        except LookupError as error:
            print("FAIL  %-28s %s" % (what, error))
            failures += len(phrases)
            continue
        text = wait_for_speech(offset, phrases)
        said = " | ".join(line.strip() for line in text.splitlines() if line.strip())
        for phrase in phrases:
            # A "not" must not be taken for the bare state.
            ok = heard(phrase, text)
            if phrase == "checked" and ok:
                ok = re.search(r"(?<!not )checked", normal(text)) is not None
            print("%s  %-28s %-36r heard: %s" % ("PASS" if ok else "FAIL", what, phrase, said))
            failures += 0 if ok else 1
    print("%d of %d phrases not heard (%.0f s)" % (
        failures, sum(len(step[2]) for step in steps), time.monotonic() - started))
    return failures


if __name__ == "__main__":
    sys.exit(min(main(), 100))
