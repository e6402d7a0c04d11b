#!/usr/bin/python3
"""Plays one question in the running program through AT-SPI alone, as a screen reader or a
switch would: every control that is shown has a name, and the press actions of "Start", a
picture, a tile and "Exit" play the question. Run by desktop_under_xvfb.sh."""
import sys
import time

import pyatspi
from gi.repository import GLib


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


# Events arrive through the main loop, which runs while a condition is polled.
def wait_for(seconds, condition):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        if condition():
            return True
        time.sleep(0.1)
    return False


# The names the labels were given, as a screen reader is told them.
renamed = []
pyatspi.Registry.registerEventListener(
    lambda event: renamed.append(event.source.name), "object:property-change:accessible-name")


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "mypabu" and app.childCount:
            return app[0]
    return None


def controls(root):
    found = []
    for child in root:
        found.append(child)
        found.extend(controls(child))
    return found


def has(accessible, state):
    return accessible.getState().contains(state)


def shown(accessibles):
    return [a for a in accessibles if has(a, pyatspi.STATE_SHOWING)]


def by_role(role, name=None):
    return [a for a in controls(window()) if a.getRole() == role and name in (None, a.name)]


def button(name):
    found = by_role(pyatspi.ROLE_PUSH_BUTTON, name)
    if len(found) != 1:
        fail(f"{len(found)} buttons named {name!r}")
    return found[0]


def press(accessible):
    action = accessible.queryAction()
    names = [action.getName(i).lower() for i in range(action.nActions)]
    if "press" not in names:
        fail(f"{accessible.name!r} has no press action: {names}")
    action.doAction(names.index("press"))


def shown_pictures():
    return len(shown(by_role(pyatspi.ROLE_PUSH_BUTTON, "picture")))


def label_names():
    return sorted(a.name for a in by_role(pyatspi.ROLE_LABEL) if has(a, pyatspi.STATE_SHOWING))


def check_names():
    for accessible in shown(controls(window())):
        if not accessible.name:
            fail(f"a shown {accessible.getRoleName()} has no name")


if not wait_for(20, lambda: window() is not None):
    fail("the program's window never appeared through AT-SPI")
check_names()
if window().getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is a {window().getRoleName()}")
for name, role in {"pictures": pyatspi.ROLE_PANEL, "description": pyatspi.ROLE_PANEL,
                   "My Pabu": pyatspi.ROLE_IMAGE, "Exit": pyatspi.ROLE_PUSH_BUTTON}.items():
    if len(by_role(role, name)) != 1:
        fail(f"no {role} named {name!r}")
start = button("Start")
tiles = [button(str(n)) for n in range(1, 11)]
if any(has(tile, pyatspi.STATE_SENSITIVE) for tile in tiles):
    fail("a tile is enabled before Start")

press(button("3"))
if shown_pictures() or not has(start, pyatspi.STATE_SENSITIVE):
    fail("pressing a disabled tile changed the board")

press(start)
if not wait_for(10, lambda: shown_pictures() >= 2):
    fail("no pictures after pressing Start")
if has(start, pyatspi.STATE_SENSITIVE):
    fail("Start is still enabled during the question")
check_names()
pictures = shown_pictures()

press(shown(by_role(pyatspi.ROLE_PUSH_BUTTON, "picture"))[0])
if not wait_for(10, lambda: "1" in label_names() and shown_pictures() == pictures - 1):
    fail(f"pressing a picture did not count it: {label_names()}")

press(button(str(pictures)))
# The score shows "1"; the counter and the answer box show "?" again.
if not wait_for(10, lambda: label_names().count("1") == 1 and label_names().count("?") == 2
                and shown_pictures() == 0 and has(start, pyatspi.STATE_SENSITIVE)):
    fail(f"pressing the tile {pictures} did not answer right: {label_names()}")
if not wait_for(10, lambda: "1" in renamed):
    fail(f"a screen reader was not told the new score: {renamed}")

press(button("Exit"))
print(f"through AT-SPI: every shown control named; {pictures} pictures counted and answered")
