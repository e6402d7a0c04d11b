"""The game's page at the size and in the layout of the desktop's window, played with real
pointer input through WebDriver, for the tests of the page beside the desktop program.

Each of those tests is run by ctest: SCRIPT --site DIR --desktop-grab PROGRAM [CLASS]. The
figures are written out here, not read from the program: a page that drifts from the window
fails.
"""

import argparse
import os
import sys
import time
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site
from browser import INSTRUCTION, OPEN_DESCRIPTION, WELCOME

SITE = None
DESKTOP_GRAB = None

# Every control in page pixels (left, top, width, height), its container, and for labels the
# caption, the font size in CSS pixels and whether it is bold; hidden and disabled at start.
TILE_PLACES = [(296, 416), (8, 336), (80, 336), (152, 336), (224, 336),
               (296, 336), (8, 416), (80, 416), (152, 416), (224, 416)]
LAYOUT = [
    ("Frame2", "Form1", (568, 0, 225, 489), None),
    ("Label3", "Frame2", (576, 72, 209, 409), (OPEN_DESCRIPTION, 16, True)),
    ("Label1", "Frame2", (576, 16, 209, 41), (OPEN_DESCRIPTION, 32, False)),
    ("Frame1", "Form1", (80, 72, 409, 73), None),
    *[(f"Im1({i})", "Frame1", (88 + 40 * i, 96, 34, 34), None) for i in range(10)],
    ("LB6", "Form1", (8, 152, 553, 177), (WELCOME, 32, True)),
    ("LB3", "Form1", (456, 8, 105, 57), ("?", 48, True)),
    ("Label2", "Form1", (368, 416, 193, 73), ("Exit", 64, True)),
    *[(f"LB({k})", "Form1", (*TILE_PLACES[k], 65, 73), (str(k or 10), 64, True))
      for k in range(10)],
    ("LB4", "Form1", (8, 72, 65, 73), ("?", 64, True)),
    ("LB2", "Form1", (368, 336, 193, 73), ("Start", 64, True)),
    ("LB1", "Form1", (496, 72, 65, 73), ("?", 64, True)),
    ("Image1", "Form1", (8, 8, 443, 59), None),
]
PLACES = {name: place for name, _, place, _ in LAYOUT}
HIDDEN_AT_START = {"Label3", *[f"Im1({i})" for i in range(10)]}
DISABLED_AT_START = {f"LB({k})" for k in range(10)}


def chromium(width=1024, height=768):
    """A fresh Chromium headless showing the page at this size."""
    driver = browser.chromium()
    show_at(driver, width, height)
    return driver


def show_at(driver, width, height):
    """The browser's window shows pages at this size, one CSS pixel to a device pixel."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


class Page:
    """The game's page in a browser, with the player's actions on it."""

    def __init__(self, driver, url):
        self.driver = driver
        self.last_click = None
        # The form at one CSS pixel per pixel, as the window shows it on the desktop.
        if "zoom=1" not in url:
            url += ("&" if "?" in url else "?") + "zoom=1"
        driver.get(url)
        WebDriverWait(driver, browser.PATIENCE).until(lambda d: d.execute_script(browser.OPENED))

    def element(self, name):
        return self.driver.find_element("id", name)

    def caption(self, name):
        """The caption as its lines show it, joined."""
        return "".join(self.lines(name))

    def lines(self, name):
        return self.driver.execute_script(
            "return [...document.getElementById(arguments[0]).querySelectorAll('.line')]"
            ".map(l => l.textContent)", name)

    def line_places(self, name):
        """Each line's left and top in the label, its border included."""
        return self.driver.execute_script(
            "const label = document.getElementById(arguments[0]);"
            "return [...label.querySelectorAll('.line')]"
            ".map(l => [l.offsetLeft + label.clientLeft, l.offsetTop + label.clientTop])", name)

    def shown(self, name):
        return self.driver.execute_script(
            "const e = document.getElementById(arguments[0]);"
            "return !!e && e.getClientRects().length > 0", name)

    def enabled(self, name):
        return not self.driver.execute_script(
            "return document.getElementById(arguments[0]).classList.contains('disabled')", name)

    def shown_pictures(self):
        return [i for i in range(10) if self.shown(f"Im1({i})")]

    def rect(self, name):
        return tuple(round(v) for v in self.driver.execute_script(
            "const r = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height]", name))

    def centre(self, name):
        left, top, width, height = PLACES[name]
        return left + width // 2, top + height // 2

    def click(self, name):
        self.click_at(*self.centre(name))

    def click_at(self, x, y, button=MouseButton.LEFT):
        """A single click: a click on the same control right after another would make a
        double click, so it waits for the double-click time to pass."""
        if self.last_click == (x, y):
            time.sleep(0.6)
        self.last_click = (x, y)
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(x, y).pointer_down(button).pointer_up(button)
        actions.perform()

    def tap(self, name, kind):
        """A click with a finger or a pen."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(*self.centre(name)).pointer_down().pointer_up()
        actions.perform()

    def double_click(self, name):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*self.centre(name))
        for _ in range(2):
            actions.pointer_action.pointer_down().pointer_up()
        actions.perform()
        self.last_click = self.centre(name)

    def drag(self, tile, to, button=MouseButton.LEFT, kind=interaction.POINTER_MOUSE):
        """Presses on a tile, carries it in steps to a point (x, y) and releases it there."""
        actions = ActionBuilder(self.driver, mouse=PointerInput(kind, kind))
        start = self.centre(f"LB({tile})")
        actions.pointer_action.move_to_location(*start).pointer_down(button)
        for step in (1, 2, 3):
            actions.pointer_action.move_to_location(
                start[0] + (to[0] - start[0]) * step // 3, start[1] + (to[1] - start[1]) * step // 3)
        actions.pointer_action.pointer_up(button)
        actions.perform()

    def answer(self, tile):
        self.drag(tile, self.centre("LB4"))

    def waiting(self):
        return (all(not self.enabled(f"LB({k})") for k in range(10)) and self.enabled("LB2")
                and not self.shown_pictures() and self.caption("LB4") == "?"
                and self.caption("LB1") == "?")

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


class BrowserTest(unittest.TestCase):
    """The site served, and one browser for the tests of the class."""

    site = None  # the site's folder; SITE unless a class serves a copy

    @classmethod
    def setUpClass(cls):
        cls.server = served_site.Server(cls.site or SITE)
        cls.url = cls.server.url
        cls.driver = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def open(self, query=""):
        return Page(self.driver, self.url + query)

    def play_question(self, page, right):
        """Starts a question and answers it by dragging a tile onto the answer box, right or
        wrong: the right answer is the number of pictures shown."""
        page.click("LB2")
        shown = page.shown_pictures()
        self.assertTrue(2 <= len(shown) <= 10)
        self.assertEqual(shown, list(range(len(shown))))
        self.assertFalse(page.enabled("LB2"))
        self.assertTrue(all(page.enabled(f"LB({k})") for k in range(10)))
        self.assertEqual(page.caption("LB6"), INSTRUCTION)
        count = len(shown)
        page.answer(count % 10 if right else count - 1)


def run():
    """Runs the tests of the calling script on the site named by --site, with the desktop's
    window grabbed by the program named by --desktop-grab; the rest of the command line goes to
    unittest."""
    global SITE, DESKTOP_GRAB
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--desktop-grab", required=True)
    arguments, rest = parser.parse_known_args()
    SITE = os.path.abspath(arguments.site)
    DESKTOP_GRAB = arguments.desktop_grab
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
