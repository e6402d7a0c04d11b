"""The page of random play: one fresh page played an action at a time through the DevTools
protocol, with a model of its board worked out from the actions alone, and the boards the page
recorded after each press and release checked against the model's.
"""

import math
import time
from dataclasses import dataclass, field

import browser
from browser import CLOSE_DESCRIPTION, OPEN_DESCRIPTION, WELCOME
from draws import mt19937_draws

FRAMES = {"Frame1", "Frame2"}
TILES = [f"LB({k})" for k in range(10)]
PICTURES = [f"Im1({i})" for i in range(10)]
BUTTONS = ("left", "right", "middle")
BUTTON_BITS = {"left": 1, "right": 2, "middle": 4}
# Two presses of one button on one control this close make a double click, to the page.
DOUBLE_CLICK_MS, DOUBLE_CLICK_PX = 500, 4
# A finger's release this close to the answer box, in CSS pixels, drops a tile on it.
FINGER_REACH = 20

# Installed in the page: once the form has handled each press and release, what the page then
# shows, read in one go: each control's state (shown, enabled, caption), the copies of a
# carried tile, how far the page is scrolled, whether the form is there.
RECORD = """(() => {
    window.boards = [];
    const read = () => {
        const controls = {};
        for (const e of document.querySelectorAll('[data-control]'))
            controls[e.id] = [e.getClientRects().length > 0, !e.classList.contains('disabled'),
                [...e.querySelectorAll('.line')].map(l => l.textContent).join('')];
        return [controls, document.querySelectorAll('.dragged').length, scrollX, scrollY,
                !!document.getElementById('Form1')];
    };
    for (const type of ['pointerdown', 'pointerup', 'pointercancel'])
        addEventListener(type, event => {
            boards.push([...read(), event.type]);
            if (window.wanted && boards.length >= wanted.count) wanted.resolve();
        });
    window.take = count => new Promise(resolve => {
        const give = () => {
            window.wanted = null;
            resolve(boards.splice(0, count));
        };
        window.wanted = {count, resolve: give};
        if (boards.length >= count) give();
        setTimeout(() => resolve(null), 5000);
    });
})()"""

# Every control's box on the page, a hidden one's measured shown for the moment: the page
# draws nothing in between.
BOXES = """(() => {
    const boxes = {};
    for (const e of document.querySelectorAll('[data-control]')) {
        const hidden = e.style.display === 'none';
        if (hidden) e.style.display = '';
        const b = e.getBoundingClientRect();
        boxes[e.id] = [b.left, b.top, b.right, b.bottom];
        if (hidden) e.style.display = 'none';
    }
    return boxes;
})()"""


@dataclass
class Action:
    """One gesture, as plain data so that a failing run can be replayed: by a mouse button
    or a finger (1 or 2), at a point of the page in CSS pixels."""
    gesture: str  # press, release, click, double, move
    by: str       # "left", "right", "middle", or "finger 1", "finger 2"
    at: tuple

    def describe(self):
        verb = {"press": "press", "release": "release", "click": "click",
                "double": "double-click", "move": "move"}[self.gesture]
        return f"{verb} {self.by} at ({self.at[0]:.1f}, {self.at[1]:.1f})"


@dataclass
class Problem:
    rule: str  # shrinking keeps only sequences that break the same one
    detail: str


def tile_value(k):
    return 10 if k == 0 else k


@dataclass
class Model:
    """The board as the rules have it, moved on by the pointer events each action sends, as
    the page receives them: a mouse's first button down is a press, its last button up the
    release, the buttons between them change nothing; a finger that goes down while another
    press is under way is ignored until it lifts. A press reaches the visible, enabled
    control under it (never a frame), and its release goes to the same control wherever it
    is. Every press on a tile grabs it, a double click's second too, though the release of
    that second press is no click. A tile carried onto the answer box, or by a finger to
    within FINGER_REACH of it, answers once, with its own value."""
    asking: bool = False
    asked: int = 0  # pictures shown at the question's start, the right answer
    shown: list = field(default_factory=lambda: [False] * 10)
    counted: int = 0
    right: int = 0
    wrong: int = 0
    message: str = WELCOME
    description: bool = False
    held: set = field(default_factory=set)  # mouse buttons held, or fingers down
    pressed: tuple = None                   # (pointer, control, button) of the press
    doubled: bool = False                   # the press is a double click's second
    last_press: tuple = None                # (control, button, time, x, y, second)
    dragged: int = None                     # the tile whose drag is under way
    praise: str = ""                        # the messages drawn for the coming verdict
    encouragement: str = ""
    note: str = ""

    def board(self):
        """What the page must show, as far as the rules go."""
        return (self.asking, tuple(self.shown), self.counted, self.right, self.wrong,
                self.message, self.description, self.dragged is not None)


class Session:
    """One fresh page, played an action at a time through the DevTools protocol, with the
    model of its board."""

    def __init__(self, driver, url, screen, seed):
        self.kind, width, height, mobile, query = screen
        browser.new_tab(driver)
        browser.emulate_screen(driver, width, height, mobile)
        browser.Page(driver).open(f"{url}?seed={seed}{query}")
        self.cdp = browser.DevTools(driver)
        self.cdp.evaluate(RECORD)
        self.size = (width, height)
        self.model = Model()
        self.draws = mt19937_draws(seed)  # the page's draws, from the seed in its address
        self.fingers = {}  # where each finger down is
        self.clock = time.time()  # the timestamps of the events, in seconds
        self.boxes = {name: tuple(box) for name, box in self.cdp.evaluate(BOXES).items()}
        self.sent = 0  # presses and releases sent: the page records a board after each
        self.due = []  # for each of them: the action, and the board due after it if last
        self.acted = 0

    def close(self):
        self.cdp.close()

    def verify(self):
        """Checks the boards the page recorded for the actions sent since the last call
        against the model's; the first action that broke a rule, with the problem."""
        count, due = len(self.due), self.due
        self.due = []
        if not count:
            return None
        result = self.cdp("Runtime.evaluate", {"expression": f"take({count})",
                                                "returnByValue": True, "awaitPromise": True})
        boards = result["result"].get("value")
        if boards is None:
            return due[0][0], Problem("input", "the page did not receive every press and "
                                      "release sent to it")
        for (action, board), shown in zip(due, boards):
            if board and (problem := self.check(board, shown)):
                return action, problem
        return None

    # Where things are.

    def contains(self, name, at):
        left, top, right, bottom = self.boxes[name]
        return left <= at[0] < right and top <= at[1] < bottom

    def visible(self, name):
        m = self.model
        if name in PICTURES:
            return m.shown[PICTURES.index(name)]
        return name != "Label3" or m.description

    def enabled(self, name):
        if name in TILES:
            return self.model.asking
        return name != "LB2" or not self.model.asking

    def under(self, at):
        """The visible control the page finds at a point: one inside a frame before it."""
        found = [name for name in self.boxes if self.visible(name) and self.contains(name, at)]
        inner = [name for name in found if name not in FRAMES]
        return (inner or found or [None])[0]

    def place(self, at):
        name = self.under(at)
        return f"on {name}" if name else "between controls"

    # The events, sent to the page and followed by the model.

    def act(self, action):
        """Sends the action's events to the page, without waiting, and moves the model on."""
        self.model.note = ""
        self.clock += 1.0
        sent_before = self.sent
        x, y = action.at
        steps = {"press": ["down"], "release": ["up"], "click": ["down", "up"],
                 "double": ["down", "up", "down", "up"], "move": ["move"]}[action.gesture]
        for step in steps:
            self.clock += 0.01
            if action.by in BUTTONS:
                self.mouse(step, action.by, x, y)
            else:
                self.finger(step, int(action.by[-1]), x, y)
        # The browser cancels touches that come faster than it answers them, a frame each:
        # the next action's touches wait for the answer to this one's last.
        if action.by not in BUTTONS:
            self.cdp.wait_for_last()
        # The page records its board after each press and release; the last one of the
        # action shows its effect. Moves and a mouse's chords change nothing to check.
        for n in range(sent_before, self.sent):
            self.due.append((self.acted, self.model.board() if n == self.sent - 1 else None))
        self.acted += 1

    def mouse(self, step, button, x, y):
        m = self.model
        if step == "down":
            first = not m.held
            m.held.add(button)
            self.cdp.send("Input.dispatchMouseEvent",
                          self.mouse_event("mousePressed", button, x, y))
            if first:  # another button's press is a move of the pointer, to the page
                self.sent += 1
                self.press("mouse", button, (x, y))
        elif step == "up":
            m.held.discard(button)
            self.cdp.send("Input.dispatchMouseEvent",
                          self.mouse_event("mouseReleased", button, x, y))
            if not m.held:
                self.sent += 1
                if m.pressed and m.pressed[0] == "mouse":
                    self.release((x, y))
        else:
            self.cdp.send("Input.dispatchMouseEvent", self.mouse_event("mouseMoved", None, x, y))

    def mouse_event(self, kind, button, x, y):
        return {"type": kind, "x": x, "y": y, "button": button or "none",
                "buttons": sum(BUTTON_BITS[b] for b in self.model.held), "clickCount": 1,
                "timestamp": self.clock}

    def finger(self, step, finger, x, y):
        m, fingers = self.model, self.fingers
        if fingers.get(finger, (x, y)) != (x, y):  # a finger is lifted where it is
            fingers[finger] = (x, y)
            self.cdp.send("Input.dispatchTouchEvent", self.touch_event("touchMove", fingers))
        if step == "down":
            fingers[finger] = (x, y)
            m.held.add(finger)
            self.cdp.send("Input.dispatchTouchEvent", self.touch_event("touchStart", fingers))
            self.sent += 1
            if not m.pressed:
                self.press(finger, "left", (x, y))
        elif step == "up":
            del fingers[finger]
            m.held.discard(finger)
            self.cdp.send("Input.dispatchTouchEvent",
                          self.touch_event("touchEnd", {finger: (x, y)}))
            self.sent += 1
            if m.pressed and m.pressed[0] == finger:
                self.release((x, y))

    def touch_event(self, kind, points):
        return {"type": kind, "timestamp": self.clock,
                "touchPoints": [{"x": x, "y": y, "id": id}
                                for id, (x, y) in sorted(points.items())]}

    def press(self, pointer, button, at):
        m = self.model
        control = self.under(at)
        if not control or control in FRAMES or not self.enabled(control):
            return
        now = self.clock * 1000
        last = m.last_press
        second = bool(last) and not last[5] and last[0] == control and last[1] == button and \
            now - last[2] <= DOUBLE_CLICK_MS and abs(at[0] - last[3]) <= DOUBLE_CLICK_PX and \
            abs(at[1] - last[4]) <= DOUBLE_CLICK_PX
        m.last_press = (control, button, now, at[0], at[1], second)
        m.pressed = (pointer, control, button)
        m.doubled = second and button == "left"
        if control in TILES:
            m.dragged = TILES.index(control)
            m.note = f"grabs the tile {tile_value(m.dragged)}" + \
                (" with a double click's second press" if m.doubled else "")

    def near(self, name, at):
        """Whether a point is within a finger's reach of a control's box."""
        left, top, right, bottom = self.boxes[name]
        return math.hypot(max(left - at[0], 0, at[0] - right),
                          max(top - at[1], 0, at[1] - bottom)) <= FINGER_REACH

    def release(self, at):
        m = self.model
        pointer, control, button = m.pressed
        click = button == "left" and self.contains(control, at) and not m.doubled
        m.pressed, m.doubled = None, False
        if control in TILES and m.dragged == TILES.index(control):
            m.dragged = None
            finger = isinstance(pointer, int)
            if self.under(at) == "LB4" or (finger and self.near("LB4", at)):
                self.answer(tile_value(TILES.index(control)))
        if not click:
            return
        if control == "LB2":
            m.asking, m.message = True, browser.INSTRUCTION
            m.asked = int(next(self.draws) * 9 + 1) + 1
            next(self.draws)  # the picture file
            m.shown = [i < m.asked for i in range(10)]
            m.note = f"starts a question with {m.asked} pictures"
        elif control in PICTURES:
            m.shown[PICTURES.index(control)] = False
            m.counted += 1
            m.note = f"counts {control}"
        elif control == "Label1":
            m.description = not m.description
            m.note = "opens the description" if m.description else "closes the description"

    def answer(self, value):
        m = self.model
        praise = browser.PRAISE[int(next(self.draws) * 10)]
        encouragement = browser.ENCOURAGEMENT[int(next(self.draws) * 10)]
        right = value == m.asked
        if right:
            m.right += 1
        else:
            m.wrong += 1
        m.message = praise if right else encouragement
        m.asking, m.shown, m.counted = False, [False] * 10, 0
        m.note = f"answers {value} where {m.asked} are asked: {'right' if right else 'wrong'}"

    # The rules, checked against what the page shows.

    @staticmethod
    def check(board, shown_board):
        """The first rule the page's board breaks against the model's board, if any."""
        asking, pictures, counted, right, wrong, message, description, dragging = board
        controls, copies, scroll_x, scroll_y, form, event = shown_board
        if event == "pointercancel":
            return Problem("input", "the browser cancelled a press")
        shown = lambda name: controls[name][0]
        enabled = lambda name: controls[name][1]
        caption = lambda name: controls[name][2]
        if not form:
            return Problem("exit", "the form is gone")
        tiles_on = sum(enabled(t) for t in TILES)
        if enabled("LB2") and tiles_on:
            return Problem("state", f"Start and {tiles_on} tiles are enabled together")
        if not enabled("LB2") and tiles_on < 10:
            return Problem("state", f"Start is disabled and only {tiles_on} tiles are enabled")
        if enabled("LB2") == asking:
            return Problem("state", "Start is enabled during a question" if asking
                           else "Start is disabled while waiting")
        for i, picture in enumerate(PICTURES):
            if shown(picture) != pictures[i]:
                return Problem("pictures", f"{picture} is {'shown' if shown(picture) else 'hidden'}"
                               f" where it should be {'shown' if pictures[i] else 'hidden'}")
        wanted = [
            ("answer box", "LB4", "?"),
            ("counter", "LB1", str(counted) if counted else "?"),
            ("score", "LB3", str(right - wrong) if right + wrong else "?"),
            ("description", "Label1", CLOSE_DESCRIPTION if description else OPEN_DESCRIPTION),
            ("message", "LB6", message),
        ]
        for rule, name, text in wanted:
            if caption(name) != text:
                return Problem(rule, f'{name} shows "{caption(name)}" where "{text}" is due')
        if shown("Label3") != description:
            return Problem("description", f"Label3 is {'shown' if shown('Label3') else 'hidden'}"
                           f" where it should be {'shown' if description else 'hidden'}")
        if copies != dragging:
            return Problem("drag", f"{copies} copies of a tile on the page, where "
                           f"{'one is' if dragging else 'none is'} due")
        if (scroll_x, scroll_y) != (0, 0):
            return Problem("scroll", f"the page is scrolled to ({scroll_x}, {scroll_y})")
        return None
