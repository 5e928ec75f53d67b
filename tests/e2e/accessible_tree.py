"""Walks a program's window as a screen reader does (AT-SPI) and checks the
role and announced name of every control; with --invalid-width it then types
an invalid data width and a valid one and checks that the field's description
says it is invalid only while it is.

Usage: accessible_tree.py PROGRAM_NAME WINDOW_TITLE EXPECTED_FILE [WIDTH_MNEMONIC]
EXPECTED_FILE: one control a line, "role<TAB>announced name"; WIDTH_MNEMONIC:
the letter that Alt takes to the data width, when that is to be checked.
"""
import subprocess
import sys
import time

import pyatspi

program, title, expected_file = sys.argv[1:4]
width_mnemonic = sys.argv[4] if len(sys.argv) > 4 else None


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(find, what):
    for _ in range(100):
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("no " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == program:
            return child
    return None


def window():
    app = application()
    if app is None:
        return None
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child.name == title:
            return child
    return None


def announced(accessible):
    """The name a screen reader speaks: Qt names a combo box by its value and
    gives the label that names it as a relation."""
    if accessible.getRoleName() == "combo box":
        for relation in accessible.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name
    return accessible.name


def controls(accessible):
    """(role, announced name) of every named control under the window, depth
    first; a combo box's list and line edit belong to the box."""
    found = []
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if announced(child):
            found.append(child)
        if child.getRoleName() != "combo box":
            found.extend(controls(child))
    return found


def described(field):
    return field.description


top = wait_for(window, "window " + title)
expected = [tuple(line.rstrip("\n").split("\t")) for line in open(expected_file) if line.strip()]
seen = [(c.getRoleName(), announced(c)) for c in controls(top)]
if sorted(seen) != sorted(expected):
    fail("controls differ:\n  expected %s\n  found    %s" % (sorted(expected), sorted(seen)))


if width_mnemonic:
    width = next(c for c in controls(top) if c.getRoleName() == "combo box" and announced(c) == "Data Width:")
    if described(width):
        fail("a valid width is described as %r" % described(width))
    # The label's mnemonic moves to the data width and selects its text; 99 is too wide.
    subprocess.run(["xdotool", "key", "--delay", "20", "alt+" + width_mnemonic, "9", "9"], check=True)
    wait_for(lambda: True if described(width) == "invalid value" else None, "description of the invalid width")
    subprocess.run(["xdotool", "key", "--delay", "20", "BackSpace", "BackSpace", "1", "6"], check=True)
    wait_for(lambda: True if described(width) == "" else None, "cleared description of the valid width")
print("passed")
