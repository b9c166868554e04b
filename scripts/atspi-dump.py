#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a screen reader finds in the program's windows over AT-SPI.

Run it in the desktop session of a running Quorvane started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 (Debian: at-spi2-core, python3-pyatspi).
It lists every object of the main window, then opens each bridge window that
the "Bridge" menu lists, lists it and closes it again; at the end it counts
the edit boxes and pictures without a name, the labels that label a box and
the focusable objects without a name.
"""

import subprocess
import sys
import time

import pyatspi

EDIT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT}


def application():
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and "quorvane" in app.name:
                return app
        time.sleep(0.1)
    sys.exit("quorvane is not on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def relations(node):
    names = []
    for relation in node.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType())
        for i in range(relation.getNTargets()):
            names.append("%s %r" % (kind, relation.getTarget(i).name))
    return names


class Counts:
    def __init__(self):
        self.edits = self.unnamed_edits = self.labelled_edits = 0
        self.images = self.unnamed_images = 0
        self.labels = self.labelling_labels = 0
        self.focusable = self.unnamed_focusable = 0


def dump(window, counts):
    print("== window %r (%s)" % (window.name, window.getRoleName()))
    for node in walk(window):
        if node is window:
            continue
        role = node.getRole()
        states = node.getState()
        flags = [
            flag
            for flag, state in (
                ("focusable", pyatspi.STATE_FOCUSABLE),
                ("editable", pyatspi.STATE_EDITABLE),
                ("read-only", pyatspi.STATE_READ_ONLY),
            )
            if states.contains(state)
        ]
        related = relations(node)
        line = "  %-12s name=%r" % (node.getRoleName(), node.name)
        if node.description:
            line += " description=%r" % node.description
        if flags:
            line += " [" + ", ".join(flags) + "]"
        if related:
            line += " {" + "; ".join(related) + "}"
        print(line)
        if role in EDIT_ROLES:
            counts.edits += 1
            counts.unnamed_edits += not node.name
            counts.labelled_edits += any(r.startswith("labelled by") for r in related)
        if role == pyatspi.ROLE_IMAGE:
            counts.images += 1
            counts.unnamed_images += not node.name
        if role == pyatspi.ROLE_LABEL:
            counts.labels += 1
            counts.labelling_labels += any(r.startswith("label for") for r in related)
        if states.contains(pyatspi.STATE_FOCUSABLE) and role != pyatspi.ROLE_MENU_ITEM:
            counts.focusable += 1
            counts.unnamed_focusable += not node.name


def find(root, role, name):
    for node in walk(root):
        if node.getRole() == role and node.name == name:
            return node
    return None


def windows(app):
    return [w for w in app if w is not None]


def bridge_windows(main_window):
    """The items of the "Bridge" menu that open a window: all but the first,
    the main window's own bridge, and the last, "Exit"."""
    for node in walk(main_window):
        items = [child.name for child in node
                 if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM]
        if node.name == "Bridge" and items:
            return items[1:-1]
    sys.exit("no \"Bridge\" menu")


def press(node):
    actions = node.queryAction()
    actions.doAction(0)


def main():
    app = application()
    counts = Counts()
    main_window = windows(app)[0]
    dump(main_window, counts)
    for bridge in bridge_windows(main_window):
        item = find(main_window, pyatspi.ROLE_MENU_ITEM, bridge)
        # Showing the window modally may hold the answer back until it is
        # closed, so the item is chosen from another process.
        chooser = subprocess.Popen(
            [sys.executable, __file__, "--choose", bridge], stdout=subprocess.DEVNULL
        )
        dialog = None
        for _ in range(100):
            dialog = next(
                (w for w in windows(app) if w.getRole() == pyatspi.ROLE_DIALOG
                 and w.getState().contains(pyatspi.STATE_SHOWING)), None)
            if dialog is not None:
                break
            time.sleep(0.1)
        if dialog is None:
            sys.exit("no window opened for %r (%s)" % (bridge, item))
        time.sleep(0.3)
        dump(dialog, counts)
        press(find(dialog, pyatspi.ROLE_PUSH_BUTTON, "Close"))
        chooser.wait(timeout=30)
        time.sleep(0.3)
    print("== summary")
    print("  edit boxes: %d, without a name: %d, labelled by a label: %d"
          % (counts.edits, counts.unnamed_edits, counts.labelled_edits))
    print("  pictures: %d, without a name: %d" % (counts.images, counts.unnamed_images))
    print("  labels: %d, labelling a box: %d" % (counts.labels, counts.labelling_labels))
    print("  focusable objects: %d, without a name: %d"
          % (counts.focusable, counts.unnamed_focusable))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--choose":
        app = application()
        press(find(windows(app)[0], pyatspi.ROLE_MENU_ITEM, sys.argv[2]))
    else:
        main()
