#!/usr/bin/python3
"""Plays one question in the running program through AT-SPI alone, as a screen reader or a
switch would: every control that is shown has a name, the roles, the Thai names and the order
are the layout's, and the press actions of "Start", a picture, a tile and "Exit" play the
question. Then a second question with real keys alone, Tab and Space as a two-switch player
presses them, the focus followed through AT-SPI. Run by desktop_under_xvfb.sh."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The banner, which opens the adult's settings.
BANNER = "My Pabu: ตั้งค่าสำหรับผู้ใหญ่ / Settings for adults (Ctrl+Alt+S)"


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


# The values the labels were given, as a screen reader is told them.
revalued = []
pyatspi.Registry.registerEventListener(
    lambda event: revalued.append((event.source.name, event.source.description)),
    "object:property-change:accessible-description")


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


def pictures():
    return [a for a in shown(by_role(pyatspi.ROLE_PUSH_BUTTON)) if a.name.startswith("รูปที่")]


def shown_pictures():
    return len(pictures())


# The score, the counter and the answer box: labels named in Thai, their value as description.
def values():
    return {a.name: a.description for a in by_role(pyatspi.ROLE_LABEL)
            if a.name in ("คะแนน", "นับได้", "ช่องคำตอบ")}


def focused():
    found = [a for a in controls(window()) if has(a, pyatspi.STATE_FOCUSED)]
    return found[0].name if len(found) == 1 else None


# A real key, as the keyboard sends it, to the window that has the keyboard's focus.
def key(name, then):
    subprocess.run(["xdotool", "key", name], check=True)
    if not wait_for(10, lambda: focused() == then):
        fail(f"after {name} the focus is on {focused()!r}, not {then!r}")


def check_names():
    for accessible in shown(controls(window())):
        if not accessible.name:
            fail(f"a shown {accessible.getRoleName()} has no name")


if not wait_for(20, lambda: window() is not None):
    fail("the program's window never appeared through AT-SPI")
check_names()
if window().getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is a {window().getRoleName()}")
for name, role in {"รูปภาพ": pyatspi.ROLE_PANEL, "คำอธิบาย": pyatspi.ROLE_PANEL,
                   BANNER: pyatspi.ROLE_PUSH_BUTTON, "Exit": pyatspi.ROLE_PUSH_BUTTON,
                   "เปิดคำอธิบาย": pyatspi.ROLE_PUSH_BUTTON, "คะแนน": pyatspi.ROLE_LABEL,
                   "นับได้": pyatspi.ROLE_LABEL, "ช่องคำตอบ": pyatspi.ROLE_LABEL}.items():
    if len(by_role(role, name)) != 1:
        fail(f"no {role} named {name!r}")
if values() != {"คะแนน": "?", "นับได้": "?", "ช่องคำตอบ": "?"}:
    fail(f"the values are {values()}")
# The toggle is checked exactly while the description panel shows: pressed twice, it is
# back as it was.
toggle_states = [("เปิดคำอธิบาย", False), ("ปิดคำอธิบาย", True), ("เปิดคำอธิบาย", False)]
for step, (name, checked) in enumerate(toggle_states):
    if not wait_for(10, lambda: len(by_role(pyatspi.ROLE_PUSH_BUTTON, name)) == 1):
        fail(f"no toggle named {name!r}")
    toggle = button(name)
    if has(toggle, pyatspi.STATE_CHECKED) != checked:
        fail(f"the toggle {name!r} is {toggle.getState().getStates()}")
    if step < len(toggle_states) - 1:
        press(toggle)
start = button("Start")
tiles = [button(str(n)) for n in range(1, 11)]
if any(has(tile, pyatspi.STATE_SENSITIVE) for tile in tiles):
    fail("a tile is enabled before Start")
in_order = [a.name for a in by_role(pyatspi.ROLE_PUSH_BUTTON) if a.name in
            [str(n) for n in range(1, 11)]]
if in_order != [str(n) for n in range(1, 11)]:
    fail(f"the tiles are read in the order {in_order}")

press(button("3"))
if shown_pictures() or not has(start, pyatspi.STATE_SENSITIVE):
    fail("pressing a disabled tile changed the board")

press(start)
if not wait_for(10, lambda: shown_pictures() >= 2):
    fail("no pictures after pressing Start")
if has(start, pyatspi.STATE_SENSITIVE):
    fail("Start is still enabled during the question")
check_names()
count = shown_pictures()
names = [a.name for a in pictures()]
if names != [f"รูปที่ {i} จาก {count}" for i in range(1, count + 1)]:
    fail(f"the pictures are named {names}")

press(pictures()[0])
if not wait_for(10, lambda: values()["นับได้"] == "1" and shown_pictures() == count - 1):
    fail(f"pressing a picture did not count it: {values()}")

press(button(str(count)))
# The score shows "1"; the counter and the answer box show "?" again.
if not wait_for(10, lambda: values() == {"คะแนน": "1", "นับได้": "?", "ช่องคำตอบ": "?"}
                and shown_pictures() == 0 and has(start, pyatspi.STATE_SENSITIVE)):
    fail(f"pressing the tile {count} did not answer right: {values()}")
if not wait_for(10, lambda: ("คะแนน", "1") in revalued):
    fail(f"a screen reader was not told the new score: {revalued}")

# The second question by real keys alone: Tab to Start, Space on it and on every picture,
# Tab to the right tile, Space.
key("Tab", "Start")
subprocess.run(["xdotool", "key", "space"], check=True)
if not wait_for(10, lambda: shown_pictures() >= 2 and focused() is not None
                and focused().startswith("รูปที่ 1 จาก")):
    fail(f"Space on Start did not start a question with the focus on the first picture: "
         f"{focused()!r}")
second = shown_pictures()
for left in range(second - 1, 0, -1):
    key("space", f"รูปที่ 1 จาก {left}")
key("space", "1")
if values()["นับได้"] != str(second):
    fail(f"Space on each picture did not count them all: {values()}")
for tile in range(2, second + 1):
    key("Tab", str(tile))
key("space", "Start")
if values()["คะแนน"] != "2":
    fail(f"Space on the tile {second} did not answer right: {values()}")

press(button("Exit"))
print(f"through AT-SPI: every shown control named; {count} pictures counted and answered; "
      f"then {second} pictures counted and answered by Tab and Space")
