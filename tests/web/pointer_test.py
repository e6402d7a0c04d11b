"""The table of pointer sequences that every runtime plays, played on the page in Chromium
headless with real mouse, touch and key input through the DevTools protocol.

Run by ctest: pointer_test.py --site DIR --table FILE. Each row of the table marked "web" is
played on a fresh page; then the score box shows the row's score, no copy of a tile is carried,
and Start and the question then asked, answered right with the mouse, score one more.
"""

import argparse
import shutil
import sys
import time
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site
from draws import mt19937_draws

TABLE = None

# The page's double click: a second press this soon and this close to the first.
DOUBLE_CLICK_SECONDS, DOUBLE_CLICK_PX = 0.5, 4
# The page before and after "resize": drawn fitted to it, the form takes another arrangement
# at the smaller size, and the answer box moves far from where it was.
SIZE, OTHER_SIZE = (1024, 768), (640, 360)
# Beyond the page's top left corner: the protocol takes points outside the viewport.
OUTSIDE = (-20, -20)
# (key, code, key code, text) of the keys a row presses, and the protocol's bits of the
# modifiers it holds with them ("Shift+Space").
KEYS = {"Enter": ("Enter", "Enter", 13, "\r"), "Space": (" ", "Space", 32, " "),
        "Tab": ("Tab", "Tab", 9, "")}
MODIFIERS = {"Alt": 1, "Ctrl": 2, "Meta": 4, "Shift": 8}


def web_rows(path):
    """The table's rows the page plays: (name, steps, score)."""
    rows = []
    with open(path, encoding="utf-8") as file:
        for line in file:
            if not line.strip() or line.startswith("#"):
                continue
            name, runtimes, steps, score = (field.strip() for field in line.split("|"))
            if "web" in runtimes.split():
                rows.append((name, [step.strip() for step in steps.split(";")], score))
    return rows


def problem_seed():
    """A seed whose first question draws a picture that the next two do not, whether the
    second is answered (two more draws, for the verdict's messages) or not; and that
    picture's number. A question draws its number of pictures, then its picture."""
    for seed in range(1, 10000):
        draws = mt19937_draws(seed)
        first, *later = [int(draw * 30 + 1) for draw in [next(draws) for _ in range(8)][1::2]]
        if first not in later:
            return seed, first
    raise AssertionError("no seed gives the draws wanted")


class Player:
    """Plays a row's steps on the page: each press on the same spot as the last waits out the
    double-click time unless the row says it comes at once."""

    def __init__(self, test, page):
        self.test, self.page, self.driver = test, page, page.driver
        self.at = None            # where the pointer is
        self.pressing = None      # "mouse", "pen" or "touch" while a press is under way
        self.last_press = None    # (x, y) of the last press
        self.soon = False         # the next press comes within the double-click time
        self.tiles = {}           # "right" and "wrong": the tiles of the question asked
        self.after_resize = None  # the answer box's centre at the other size

    def play(self, step):
        verb, _, argument = step.partition(" ")
        self.STEPS[verb](self, *([argument] if argument else []))

    # Where things are.

    def place(self, name):
        if name == "outside":
            return OUTSIDE
        if name == "box":
            box = self.problem_box()
            return box["x"] + box["width"] / 2, box["y"] + box["height"] / 2
        if name == "LB4-after-resize":
            return self.after_resize
        controls = self.page.state()["controls"] if name.startswith("LB") else {}
        if name.startswith(("LB4+", "LB4-")):
            left, top, width, height = controls["LB4"]["box"]
            off = int(name[4:])
            return left + width / 2, top + height + off if name[3] == "+" else top - off
        if name == "LB1-edge":
            left, top, width, height = controls["LB4"]["box"]
            return controls["LB1"]["box"][0] + 2, top + height / 2
        return self.page.centre(self.control(name))

    def problem_box(self):
        box = self.driver.find_elements("css selector", ".problem")
        self.test.assertTrue(box and box[0].is_displayed(), "the problem box is not shown")
        return box[0].rect

    def control(self, name):
        return f"LB({self.tiles[name]})" if name in self.tiles else name

    def resize_to(self, size):
        before = self.page.state()["controls"]["LB4"]["box"]
        browser.emulate_screen(self.driver, *size, mobile=False)
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: self.page.state()["controls"]["LB4"]["box"] != before)

    def learn_answer_box_after_resize(self):
        self.resize_to(OTHER_SIZE)
        self.after_resize = self.page.centre("LB4")
        self.resize_to(SIZE)

    # The steps.

    def start(self):
        shown = self.begin()
        self.test.assertGreaterEqual(shown, 2, "Start began no question")
        self.tiles = {"right": shown % 10, "wrong": shown - 1}

    def begin(self):
        """Start clicked; the number of pictures then shown."""
        self.click("LB2")
        return len(self.page.shown_pictures())

    def problem(self):
        """Start, with the seed's first question drawing the picture left out of the site."""
        self.click("LB2")
        self.test.assertEqual(self.page.shown_pictures(), [], "the first Start began a question")
        self.problem_box()

    def at_once(self):
        self.soon = True

    def down(self, name):
        """The pointer goes to a place to press there."""
        x, y = self.place(name)
        last, self.last_press = self.last_press, (x, y)
        if not self.soon and last and abs(x - last[0]) <= DOUBLE_CLICK_PX \
                and abs(y - last[1]) <= DOUBLE_CLICK_PX:
            time.sleep(DOUBLE_CLICK_SECONDS + 0.1)
        self.soon = False
        self.at = (x, y)
        return x, y

    def press(self, name):
        x, y = self.down(name)
        self.page.mouse("mouseMoved", x, y, None)
        self.page.mouse("mousePressed", x, y)
        self.pressing = "mouse"

    def touch(self, name):
        x, y = self.down(name)
        self.page.touch("touchStart", [(x, y, 1)])
        self.pressing = "touch"

    def pen(self, name):
        x, y = self.down(name)
        self.pen_event("mouseMoved", x, y, buttons=0)
        self.pen_event("mousePressed", x, y)
        self.pressing = "pen"

    def pen_event(self, kind, x, y, buttons=1):
        """A pen's contact as Chromium has it: the mouse's events, of the pointer type pen."""
        self.page.cdp("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "pointerType": "pen", "clickCount": 1,
            "button": "left" if buttons or kind == "mouseReleased" else "none",
            "buttons": buttons})

    def click(self, name):
        self.press(name)
        self.release()

    def tap(self, name):
        self.touch(name)
        self.release()

    def move(self, name):
        """In steps, as a hand carries a tile; the page has each before the next step."""
        start, end = self.at, self.place(name)
        for step in range(1, 5):
            self.at = x, y = (start[0] + (end[0] - start[0]) * step / 4,
                              start[1] + (end[1] - start[1]) * step / 4)
            if self.pressing == "pen":
                self.pen_event("mouseMoved", x, y)
            elif self.pressing == "mouse":
                # Naming the button held, as a real mouse's moves do: Chromium lets go of the
                # pointer's capture at a move with a button held and none named.
                self.page.cdp("Input.dispatchMouseEvent", {
                    "type": "mouseMoved", "x": x, "y": y, "button": "left", "buttons": 1})
            else:
                self.page.touch("touchMove", [(x, y, 1)])
            self.page.next_frame()

    def release(self, name=None):
        if name:
            self.move(name)
        if self.pressing == "mouse":
            self.page.mouse("mouseReleased", *self.at)
        elif self.pressing == "pen":
            self.pen_event("mouseReleased", *self.at, buttons=0)
        else:
            self.page.touch("touchEnd", [])
        self.pressing = None

    def resize(self):
        self.resize_to(OTHER_SIZE)

    def focus(self, name):
        wanted = self.control(name)
        for _ in range(40):
            if self.driver.execute_script("return document.activeElement.id") == wanted:
                return
            self.key("Tab")
        self.test.fail(f"Tab does not take the focus to {wanted}")

    def key(self, name):
        *held, name = name.split("+")
        key, code, number, text = KEYS[name]
        modifiers = sum(MODIFIERS[modifier] for modifier in held)
        for kind in ("keyDown", "keyUp"):
            self.page.cdp("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "windowsVirtualKeyCode": number,
                "modifiers": modifiers,
                **({"text": text} if text and kind == "keyDown" else {})})

    STEPS = {"start": start, "problem": problem, "at-once": at_once, "press": press,
             "touch": touch, "pen": pen, "click": click, "tap": tap, "move": move, "release": release,
             "resize": resize, "focus": focus, "key": key}


class PointerTest(browser.SiteTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        # A copy of the site without the first question's picture, for "problem".
        cls.seed, missing = problem_seed()
        cls.folder = served_site.copy_of_site(cls.site)
        served_site.change_pictures(cls.folder, lambda path, data:
                                None if path == f"icons/{missing}.ico" else data)
        cls.problem_server = served_site.Server(cls.folder)

    @classmethod
    def tearDownClass(cls):
        cls.problem_server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)
        super().tearDownClass()

    def open(self, steps):
        """A fresh page for a row's steps: fitted to the page where it resizes, so that the
        arrangement changes, and at one CSS pixel per pixel otherwise."""
        browser.new_tab(self.driver)
        browser.emulate_screen(self.driver, *SIZE, mobile=False)
        if "problem" in steps:
            self.page.open(f"{self.problem_server.url}?zoom=1&seed={self.seed}")
        else:
            self.page.open(self.server.url + ("" if "resize" in steps else "?zoom=1"))
        return Player(self, self.page)

    def test_each_sequence_leaves_its_score_and_a_board_that_plays_on(self):
        rows = web_rows(TABLE)
        self.assertTrue(rows, "no row of the table is played on the page")
        for name, steps, score in rows:
            with self.subTest(name):
                player = self.open(steps)
                if "LB4-after-resize" in " ".join(steps):
                    player.learn_answer_box_after_resize()
                for step in steps:
                    player.play(step)
                outcome = {"score": self.page.caption("LB3"),
                           "carried copies": self.page.state()["copies"]}
                # Start, and the question then asked (the row's own if it is still asked)
                # answered right with the mouse: the board still takes input.
                next_score = "Start began no question"
                if player.begin():
                    player.press(f"LB({len(self.page.shown_pictures()) % 10})")
                    player.release("LB4")
                    next_score = self.page.caption("LB3")
                outcome["score after a right answer next"] = next_score
                self.assertEqual(outcome, {
                    "score": score, "carried copies": 0,
                    "score after a right answer next": str(int(score.replace("?", "0")) + 1)})


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--table", required=True)
    arguments, rest = parser.parse_known_args()
    PointerTest.site, TABLE = arguments.site, arguments.table
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
