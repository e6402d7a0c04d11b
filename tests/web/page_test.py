"""The game's page in Chromium headless, played with real pointer input through WebDriver.

Run by ctest: page_test.py --site DIR --desktop-grab PROGRAM. The figures are written out
here, not read from the program: a page that drifts from the window fails.
"""

import argparse
import io
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
import wave

import websocket
from PIL import Image, ImageChops, ImageStat
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site
from browser import CLOSE_DESCRIPTION, ENCOURAGEMENT, INSTRUCTION, OPEN_DESCRIPTION, PRAISE, WELCOME

SITE = None
DESKTOP_GRAB = None
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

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
# The controls reach 793 pixels to the right and 489 down; the restored window is 792 x 573.
EXTENT = (793, 489)


def chromium(width=1024, height=768):
    """A fresh Chromium headless showing the page at this size."""
    driver = browser.chromium()
    show_at(driver, width, height)
    return driver


def show_at(driver, width, height):
    """The browser's window shows pages at this size, one CSS pixel to a device pixel."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def mt19937_draws(seed):
    """The game's draws for a seed: std::mt19937's output, 24 bits of it as a float."""
    state = [seed & 0xFFFFFFFF]
    for i in range(1, 624):
        previous = state[-1]
        state.append((1812433253 * (previous ^ (previous >> 30)) + i) & 0xFFFFFFFF)
    index = 624
    while True:
        if index == 624:
            for i in range(624):
                y = (state[i] & 0x80000000) | (state[(i + 1) % 624] & 0x7FFFFFFF)
                state[i] = state[(i + 397) % 624] ^ (y >> 1) ^ (0x9908B0DF if y & 1 else 0)
            index = 0
        y = state[index]
        index += 1
        y ^= y >> 11
        y ^= (y << 7) & 0x9D2C5680
        y ^= (y << 15) & 0xEFC60000
        y ^= y >> 18
        yield (y >> 8) / 16777216


def first_seed(wanted):
    """The first seed whose first four draws (a question and its answer) are as wanted."""
    for seed in range(1, 100000):
        draws = mt19937_draws(seed)
        if wanted([next(draws) for _ in range(4)]):
            return seed
    raise AssertionError("no seed gives the draws wanted")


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


class PageTest(BrowserTest):
    # The page as it opens.

    def test_loads_with_no_console_error(self):
        page = self.open()
        self.assertEqual(page.errors(), [])
        self.assertEqual(self.driver.title, "::: My Pabu :::")
        icon = self.driver.execute_script("return document.getElementById('icon').href")
        self.assertTrue(icon.endswith("/assets/window.ico"), icon)
        # The face no text of the first board is drawn in comes once the board is shown.
        faces = WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "const faces = [...document.fonts].map(f => [f.family, f.weight, f.status]);"
            "return faces.length === 5 && faces.every(f => f[2] !== 'loading') && faces"))
        self.assertEqual(sorted(faces), [["MS Sans Serif", "400", "loaded"],
                                         ["MS Sans Serif", "700", "loaded"],
                                         ["MS Sans Serif Thai", "400", "loaded"],
                                         ["MS Sans Serif Thai", "700", "loaded"],
                                         ["Times New Roman", "700", "loaded"]])

    def test_what_the_first_question_needs_is_asked_for_with_the_page(self):
        """The program, each face of the first board and the file of every picture the
        program shows are each asked for once, by the page's own preload links, before the
        program's code is in; the face no text of the first board is drawn in, once, after."""
        self.open()
        fetched = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e =>"
            "    [new URL(e.name).pathname.slice(1), e.initiatorType, e.startTime, e.responseEnd])")
        faces = [path for path, _, _, _ in fetched if path.startswith("fonts/")]
        self.assertEqual(len(faces), 5, faces)
        program = min(end for path, _, _, end in fetched if path == "mypabu.js")
        later = "fonts/DejaVuSans.woff2"
        for path in ["mypabu.wasm", "mypabu.js", "pictures.pack", *faces]:
            with self.subTest(path):
                asked = [(kind, start) for name, kind, start, _ in fetched if name == path]
                self.assertEqual(len(asked), 1, asked)
                self.assertEqual(asked[0][0] == "link", path != later)
                self.assertEqual(asked[0][1] < program, path != later)
        pictures = self.driver.execute_script("return Module.picturePaths()")
        self.assertEqual(len(pictures), 32)
        self.assertEqual(sorted(path for path, _ in served_site.site_pictures(self.site or SITE)),
                         sorted(pictures), "the file holds every picture the program shows")

    def test_controls_stand_where_the_layout_puts_them(self):
        seed = first_seed(lambda draws: int(draws[0] * 9 + 1) == 9)
        page = self.open(f"?seed={seed}")
        page.click("LB2")
        self.assertEqual(len(page.shown_pictures()), 10)
        page.click("Label1")
        for name, container, place, label in LAYOUT:
            with self.subTest(name):
                self.assertEqual(page.rect(name), place)
                self.assertEqual(self.driver.execute_script(
                    "return document.getElementById(arguments[0]).parentElement.id", name),
                    container)
                if label:
                    caption, size, bold = label
                    if name != "Label1":
                        self.assertEqual(page.caption(name),
                                         INSTRUCTION if name == "LB6" else caption)
                    style = self.driver.execute_script(
                        "const s = getComputedStyle(document.getElementById(arguments[0]));"
                        "return [s.fontSize, s.fontWeight]", name)
                    self.assertEqual(style, [f"{size}px", "700" if bold else "400"])
        page = self.open()
        for name, _, _, label in LAYOUT:
            with self.subTest(f"{name} at start"):
                self.assertEqual(page.shown(name), name not in HIDDEN_AT_START)
                if label:
                    self.assertEqual(page.enabled(name), name not in DISABLED_AT_START)
                    self.assertEqual(page.caption(name), label[0])

    def test_captions_wrap_into_centred_lines_inside_their_label(self):
        self.open()
        lines = self.driver.execute_script(
            "const p = document.getElementById('LB6').getBoundingClientRect();"
            "return [...document.querySelectorAll('#LB6 .line')].map(l => {"
            "  const r = document.createRange(), last = l.lastChild.firstChild;"
            "  r.setStart(l.firstChild.firstChild, 0);"
            "  r.setEnd(last, last.data.trimEnd().length);"
            "  const b = r.getBoundingClientRect();"
            "  return [l.textContent, b.left - p.left, p.right - b.right, b.top - p.top]; })")
        self.assertGreaterEqual(len(lines), 2)
        self.assertEqual("".join(text for text, *_ in lines), WELCOME)
        for text, left, right, top in lines:
            with self.subTest(text):
                self.assertGreater(left, 1)
                self.assertGreater(right, 1)
                self.assertLessEqual(abs(left - right), 2)
        self.assertLessEqual(lines[0][3], 2, "laid out from the top edge")

    # Playing.

    def test_whole_questions_move_the_score_and_show_the_verdict(self):
        page = self.open()
        for answers, score in ([True], "1"), ([True, True, False], "1"), ([False, False], "-2"):
            with self.subTest(answers=answers):
                page = self.open()
                for right in answers:
                    self.play_question(page, right)
                    self.assertIn(page.caption("LB6"), PRAISE if right else ENCOURAGEMENT)
                    self.assertTrue(page.waiting())
                self.assertEqual(page.caption("LB3"), score)
        self.assertEqual(page.errors(), [])

    def test_counting_hides_each_picture_clicked(self):
        page = self.open()
        page.click("LB2")
        shown = page.shown_pictures()
        for clicked, picture in enumerate(shown, start=1):
            page.click(f"Im1({picture})")
            self.assertEqual(page.caption("LB1"), str(clicked))
            self.assertFalse(page.shown(f"Im1({picture})"))
        page.click_at(*page.centre(f"Im1({shown[0]})"))  # where a hidden picture was
        self.assertEqual(page.caption("LB1"), str(len(shown)))
        page.answer(len(shown) % 10)
        self.assertEqual(page.caption("LB3"), "1")

    def test_drops_elsewhere_change_nothing(self):
        elsewhere = {
            "the tile itself": (40, 372),
            "another tile": (112, 452),
            "a picture": (105, 113),
            "the picture frame, between pictures": (125, 113),
            "Start": (464, 372),
            "the message panel": (284, 240),
            "the description toggle": (680, 36),
            "the empty window": (400, 540),
            "the page beyond the form": (1000, 700),
        }
        for where, point in elsewhere.items():
            with self.subTest(where):
                page = self.open()
                page.click("LB2")
                count = len(page.shown_pictures())
                page.click("Im1(0)")
                page.drag(count % 10, point)
                self.assertEqual(page.caption("LB3"), "?")
                self.assertEqual(page.caption("LB1"), "1")
                self.assertEqual(page.caption("LB6"), INSTRUCTION)
                self.assertEqual(len(page.shown_pictures()), count - 1)
                self.assertTrue(page.enabled("LB(1)"))
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelectorAll('.dragged').length"), 0)
                page.answer(count % 10)
                self.assertEqual(page.caption("LB3"), "1")

    def test_any_button_touch_and_pen_play(self):
        for name, button, kind in (("right button", MouseButton.RIGHT, interaction.POINTER_MOUSE),
                                   ("middle button", MouseButton.MIDDLE,
                                    interaction.POINTER_MOUSE),
                                   ("touch", MouseButton.LEFT, interaction.POINTER_TOUCH),
                                   ("pen", MouseButton.LEFT, interaction.POINTER_PEN)):
            with self.subTest(name):
                page = self.open()
                page.tap("LB2", kind)
                self.assertEqual(page.caption("LB6"), INSTRUCTION)
                count = len(page.shown_pictures())
                page.tap("Im1(0)", kind)
                self.assertEqual(page.caption("LB1"), "1")
                page.drag(count % 10, page.centre("LB4"), button, kind)
                self.assertEqual(page.caption("LB3"), "1")
                self.assertTrue(page.waiting())

    def test_disabled_tiles_and_hidden_pictures_get_nothing(self):
        page = self.open()
        page.drag(3, page.centre("LB4"))
        self.assertEqual(page.caption("LB3"), "?")
        self.assertEqual(page.caption("LB6"), WELCOME)
        page.click_at(*page.centre("Im1(0)"))
        self.assertEqual(page.caption("LB1"), "?")
        page.click("LB2")
        self.assertEqual(page.caption("LB6"), INSTRUCTION)
        page.click("LB2")  # disabled now: a second click starts nothing
        self.assertEqual(page.caption("LB6"), INSTRUCTION)

    def test_the_copy_of_a_dragged_tile_follows_the_pointer(self):
        page = self.open()
        page.click("LB2")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(40, 372).pointer_down().move_to_location(
            200, 250)
        actions.perform()
        copy = self.driver.execute_script(
            "const c = document.querySelector('.dragged'); const r = c.getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, c.textContent]")
        self.assertEqual([round(v) for v in copy[:4]], [168, 214, 65, 73])
        self.assertEqual(copy[4], "1")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*page.centre("LB4")).pointer_up()
        actions.perform()
        self.assertNotEqual(page.caption("LB3"), "?")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('.dragged').length"), 0)

    def test_description_toggle_works_in_both_states(self):
        page = self.open()
        for board in ("waiting", "asking"):
            with self.subTest(board):
                page.click("Label1")
                self.assertEqual(page.caption("Label1"), CLOSE_DESCRIPTION)
                self.assertTrue(page.shown("Label3"))
                page.click("Label1")
                self.assertEqual(page.caption("Label1"), OPEN_DESCRIPTION)
                self.assertFalse(page.shown("Label3"))
                page.click("LB2")

    def test_a_double_click_does_one_thing(self):
        page = self.open()
        page.double_click("Label1")
        self.assertTrue(page.shown("Label3"))
        self.assertEqual(page.caption("Label1"), CLOSE_DESCRIPTION)
        page.double_click("LB2")
        self.assertEqual(page.caption("LB6"), INSTRUCTION)
        count = len(page.shown_pictures())
        page.double_click("Im1(0)")
        self.assertEqual(page.caption("LB1"), "1")
        self.assertEqual(len(page.shown_pictures()), count - 1)
        # Every press on a tile drags it, a double click's second too: its release over the
        # answer box answers, once.
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*page.centre(f"LB({count % 10})"))
        actions.pointer_action.pointer_down().pointer_up().pointer_down()
        actions.pointer_action.move_to_location(*page.centre("LB4")).pointer_up()
        actions.perform()
        self.assertEqual(page.caption("LB3"), "1", "the second press drags the tile")
        self.assertIn(page.caption("LB6"), PRAISE)
        self.assertTrue(page.waiting())
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('.dragged').length"), 0)
        self.play_question(page, right=True)
        self.assertEqual(page.caption("LB3"), "2")

    def test_exit_ends_the_game_and_the_way_back_brings_a_fresh_one(self):
        """Exit leaves the title and one button, "Play again" in Thai and English, at least
        88 x 44 CSS pixels, with the focus; clicked, or reached by Tab and pressed by Enter, it
        brings a fresh game, as a new visit does, and a question is played in it."""
        for board, press in (("waiting", "click"), ("asking", "keys")):
            with self.subTest(board):
                page = self.open()
                if board == "asking":
                    page.click("LB2")
                page.click("Label2")
                self.assertIsNone(self.driver.execute_script(
                    "return document.getElementById('Form1')"))
                self.assertEqual(self.driver.find_element("css selector", ".ended h1").text,
                                 "::: My Pabu :::")
                again = self.driver.find_element("css selector", ".ended button")
                self.assertEqual(again.text, "เล่นอีกครั้ง / Play again")
                self.assertTrue(self.driver.execute_script(
                    "return document.activeElement === arguments[0]", again))
                left, top, width, height = self.driver.execute_script(
                    "const r = arguments[0].getBoundingClientRect();"
                    "return [r.left, r.top, r.width, r.height]", again)
                self.assertGreaterEqual(width, 88)
                self.assertGreaterEqual(height, 44)
                page.click_at(464, 372)
                page.click_at(40, 372)
                self.assertEqual(page.errors(), [])
                if press == "click":
                    page.click_at(int(left + width / 2), int(top + height / 2))
                else:
                    self.driver.execute_script("document.activeElement.blur()")
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
                    self.assertTrue(self.driver.execute_script(
                        "return document.activeElement === arguments[0]", again))
                    ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                page = Page(self.driver, self.driver.current_url)
                self.assertEqual(page.caption("LB3"), "?")
                self.assertEqual(page.caption("LB6"), WELCOME)
                self.play_question(page, right=True)
                self.assertEqual(page.caption("LB3"), "1")
                self.assertEqual(page.errors(), [])

    def test_exit_closes_a_window_the_page_may_close(self):
        """A window opened by a script, as an installed app's is, closes at Exit."""
        self.open()
        opener = self.driver.current_window_handle
        self.driver.execute_script("window.open(arguments[0], 'game')", self.url)
        game = next(h for h in self.driver.window_handles if h != opener)
        self.driver.switch_to.window(game)
        show_at(self.driver, 1024, 768)
        page = Page(self.driver, self.url)
        page.click("Label2")
        WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: game not in d.window_handles)
        self.driver.switch_to.window(opener)

    # Pictures.

    def test_pictures_show_at_their_own_size(self):
        page = self.open()
        page.click("LB2")
        for i in page.shown_pictures():
            size = self.driver.execute_script(
                "const p = document.querySelector(arguments[0] + ' img');"
                "return [p.complete, p.naturalWidth, p.naturalHeight, p.width, p.height]",
                f"[id='Im1({i})']")
            self.assertEqual(size, [True, 32, 32, 32, 32])
        banner = self.driver.execute_script(
            "const p = document.querySelector('[id=Image1] img');"
            "return [p.naturalWidth, p.naturalHeight]")
        self.assertEqual(banner, [443, 59])


class WrappingTest(BrowserTest):
    def test_messages_wrap_as_in_the_window(self):
        """Each text the message panel can show, split into the same lines as the desktop's."""
        output = subprocess.run([DESKTOP_GRAB, "--lines"], check=True, capture_output=True,
                                text=True).stdout
        desktop = {entry["text"]: entry for entry in map(json.loads, output.splitlines())}
        self.assertEqual(len(desktop), 22)
        page = self.open()
        self.assert_laid_out_alike(page, desktop[WELCOME])
        page.click("LB2")
        self.assert_laid_out_alike(page, desktop[INSTRUCTION])
        for messages, draw, right in ((PRAISE, 2, True), (ENCOURAGEMENT, 3, False)):
            for index, message in enumerate(messages):
                with self.subTest(message):
                    seed = first_seed(lambda d: int(d[draw] * 10) == index)
                    page = self.open(f"?seed={seed}")
                    self.play_question(page, right)
                    self.assertEqual(page.caption("LB6"), message)
                    self.assert_laid_out_alike(page, desktop[message])

    def assert_laid_out_alike(self, page, desktop):
        """The same lines, at the same tops, and centred alike: the browser and the desktop
        shape the same faces, and their hinting of the Latin face (the "Start" of the welcome
        text) puts a line's ink within two pixels."""
        self.assertEqual(page.lines("LB6"), desktop["lines"])
        for (left, top), (desktop_left, desktop_top) in zip(page.line_places("LB6"),
                                                            desktop["places"]):
            self.assertEqual(top, desktop_top)
            self.assertLessEqual(abs(left - desktop_left), 2)


# Damaged question pictures, each made from a sound one, and what the page must make of them:
# the desktop's reason where the desktop cannot read the file, or None where it draws it.
UNREADABLE = "it is not a picture this program can read (Unable to read image data)"
DAMAGED_PICTURES = [
    ("only its directory", lambda data: data[:6 + 16 * data[4]], UNREADABLE),
    ("cut inside its first image", lambda data: data[:first_image_end(data) // 2], UNREADABLE),
    ("not a picture at all", lambda data: b"not a picture",
     "it is not a picture this program can read (Unsupported image format)"),
    ("an image count of 65,535", lambda data: data[:4] + b"\xff\xff" + data[6:], None),
    ("its largest image cut short", lambda data: cut_largest_image(data), None),
]


def cut_largest_image(data):
    """An icon file whose largest image, the last one stored, loses its second half."""
    count = int.from_bytes(data[4:6], "little")
    sizes = [(data[6 + 16 * i] or 256, int.from_bytes(data[14 + 16 * i:18 + 16 * i], "little"))
             for i in range(count)]
    return data[:len(data) - max(sizes)[1] // 2]


def first_image_end(data):
    """Where an icon file's first image ends."""
    return int.from_bytes(data[14:18], "little") + int.from_bytes(data[18:22], "little")


def damage_entry(data, path):
    """A pack with 32 bytes changed inside the picture of one path, its list as it was."""
    start = data.index(b"\n\n") + 2
    for line in data[:start - 2].split(b"\n")[1:-1]:
        size, _, name = line.split(b" ", 2)
        if name.decode() == path:
            middle = start + int(size) // 2
            return (data[:middle] + bytes(byte ^ 0x55 for byte in data[middle:middle + 32])
                    + data[middle + 32:])
        start += int(size)
    raise KeyError(path)


def change_listed_size(data, path):
    """A pack whose list gives one picture another size: every picture after it misplaced."""
    line = data.index(f" {path}\n".encode())
    line = data.rindex(b"\n", 0, line) + 1
    return data[:line] + (b"1" if data[line:line + 1] != b"1" else b"2") + data[line + 1:]


# The pack of a copy of the site (by folder) changed on the server, or answered by it with a
# fault; how its problem is retried; and what the box says, N being the first question's
# picture.
FIRST_PICTURE = "icons/30.ico"  # the first question's of seed 1
PACK_CHANGES = {
    "pack-gone": lambda data: None,
    "pack-short": lambda data: data[:len(data) // 2],
    "pack-entry": lambda data: damage_entry(data, FIRST_PICTURE),
    "pack-list": lambda data: change_listed_size(data, "icons/9.ico"),
    "pack-banner": lambda data: damage_entry(data, "assets/banner.png"),
}
SERVER_FAULTS = [("pack-404", "missing"), ("pack-500", "500"), ("pack-cut", "cut")]
UNREADABLE_DATA = "it is not a picture this program can read (Unable to read image data)"
PACK_FAULTS = [
    ("pack-gone", "Start", "The file {pack} could not be loaded: the file does not exist."),
    ("pack-404", "button", "The file {pack} could not be loaded: the file does not exist."),
    ("pack-500", "Start",
     "The file {pack} could not be loaded: the server answered 500 Internal Server Error."),
    ("pack-cut", "button", "The file {pack} could not be loaded: it was cut short: "),
    ("pack-short", "Start", "The file {pack} could not be loaded: it was cut short: "),
    ("pack-entry", "button", "The picture icons/N.ico in {pack} could not be loaded: "
                             + UNREADABLE_DATA + "."),
    ("pack-list", "Start", "The file {pack} could not be loaded: its list of pictures is damaged."),
    ("pack-banner", "button", "The picture assets/banner.png in {pack} could not be loaded: "
                              + UNREADABLE_DATA + "."),
]


class BrokenPicturesTest(BrowserTest):
    """A copy of the site with one question picture missing, one damaged and one holding
    several sizes; and in its folders, a copy for each kind of damaged picture, every question
    picture damaged alike, and one whose server fails to send them."""

    @classmethod
    def setUpClass(cls):
        # A seed whose first four questions draw pictures a, b, c, d: b is made missing and
        # c damaged, and a and d are neither.
        for seed in range(1, 1000):
            draws = mt19937_draws(seed)
            icons = []
            for question in range(4):
                next(draws)
                icons.append(int(next(draws) * 30 + 1))
                if question in (0, 3):  # answered: two more draws
                    next(draws)
                    next(draws)
            a, b, c, d = icons
            if len({b, c} | {a, d}) == len({a, d}) + 2 and b != c:
                break
        cls.seed, cls.missing, cls.damaged = seed, b, c
        cls.folder = tempfile.mkdtemp(prefix="mypabu-site-")
        shutil.copytree(SITE, cls.folder, dirs_exist_ok=True)

        def three_sizes(data):
            """The picture in a file of three sizes, the 32 x 32 one in the middle."""
            out, images = io.BytesIO(), served_site.decoded_images(data)
            images[max(images)].resize((64, 64)).save(
                out, format="ICO", sizes=[(16, 16), (32, 32), (64, 64)])
            return out.getvalue()

        # Picture b missing, c damaged, and the first question's in a file of three sizes.
        changes = {f"icons/{b}.ico": lambda data: None,
                   f"icons/{c}.ico": lambda data: b"not a picture",
                   f"icons/{a}.ico": three_sizes}
        served_site.change_pictures(cls.folder, lambda path, data: changes.get(path, bytes)(data))
        for name, damage, _ in DAMAGED_PICTURES:
            site = os.path.join(cls.folder, name.replace(" ", "-"))
            shutil.copytree(SITE, site)
            served_site.change_pictures(site, lambda path, data: damage(data)
                                    if path.startswith("icons/") else data)
        shutil.copytree(SITE, os.path.join(cls.folder, "failing"))
        shutil.copytree(SITE, os.path.join(cls.folder, "refetched"))
        for folder, _, _ in PACK_FAULTS:
            site = os.path.join(cls.folder, folder)
            shutil.copytree(SITE, site)
            pack = os.path.join(site, "pictures.pack")
            os.remove(pack + ".br")
            os.remove(pack + ".gz")
            if folder in PACK_CHANGES:
                with open(pack, "rb") as file:
                    data = PACK_CHANGES[folder](file.read())
                os.remove(pack)
                if data is not None:
                    with open(pack, "wb") as file:
                        file.write(data)
        cls.site = cls.folder
        super().setUpClass()
        cls.server.faults["failing/pictures.pack"] = "500"

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_a_picture_that_fails_leaves_a_playable_board(self):
        page = self.open(f"?seed={self.seed}")
        page.click("LB2")
        self.assertEqual(self.driver.execute_script(
            "const p = document.querySelector('[id=\"Im1(0)\"] img');"
            "return [p.naturalWidth, p.naturalHeight, p.width]"), [32, 32, 32],
            "the 32 x 32 image of the file")
        page.answer(len(page.shown_pictures()) % 10)
        self.assertEqual(page.caption("LB3"), "1")
        verdict = page.caption("LB6")
        for number, reason in ((self.missing, "the pack does not hold it"),
                               (self.damaged, "it is not a picture this program can read"
                                              " (Unsupported image format)")):
            with self.subTest(number=number):
                page.click("LB2")
                box = self.driver.find_element("css selector", ".problem")
                self.assertTrue(box.is_displayed())
                self.assertIn(f"The picture icons/{number}.ico in {self.url}pictures.pack could not"
                              f" be loaded: {reason}.", box.text)
                self.assertIn("Press Start to try again.", box.text)
                self.assertTrue(page.waiting())
                self.assertEqual(page.caption("LB3"), "1")
                self.assertEqual(page.caption("LB6"), verdict)
                r = box.rect
                for name, (left, top, width, height) in PLACES.items():
                    if page.shown(name):
                        self.assertFalse(r["x"] < left + width and left < r["x"] + r["width"]
                                         and r["y"] < top + height and top < r["y"] + r["height"],
                                         f"the box covers {name}")
        self.play_question(page, right=False)
        self.assertEqual(page.caption("LB3"), "0")

    def first_picture(self):
        """The first picture of the question, as the screen shows it."""
        shot = self.driver.find_element("id", "Im1(0)").screenshot_as_png
        return Image.open(io.BytesIO(shot)).convert("RGB")

    def start(self, folder, ratio):
        """The first question of seed 1 in that copy of the site; the number of its picture."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1024, "height": 768, "deviceScaleFactor": ratio, "mobile": False})
        self.addCleanup(show_at, self.driver, 1024, 768)
        page = self.open(f"{folder}{'/' if folder else ''}?seed=1")
        draws = mt19937_draws(1)
        next(draws)
        page.click("LB2")
        return page, int(next(draws) * 30 + 1)

    def test_each_damaged_picture_is_reported_or_drawn_as_on_the_desktop(self):
        cases = [(name.replace(" ", "-"), reason) for name, _, reason in DAMAGED_PICTURES]
        cases.append(("failing", "the server answered 500 Internal Server Error"))
        for folder, reason in cases:
            for ratio in (1, 2):
                with self.subTest(folder, ratio=ratio):
                    page, number = self.start(folder, ratio)
                    box = self.driver.find_elements("css selector", ".problem")
                    if reason is None:
                        self.assertFalse(box and box[0].is_displayed(), box and box[0].text)
                        drawn = self.first_picture()
                        self.start("", ratio)
                        difference = ImageStat.Stat(
                            ImageChops.difference(drawn, self.first_picture())).mean
                        # Where the largest is cut short, from the next image down: in the
                        # page's file, beside the largest, the 32 x 32 one, drawn larger.
                        self.assertLessEqual(max(difference), 0 if ratio == 1 else 12, difference)
                    elif folder == "failing":
                        self.assertTrue(box and box[0].is_displayed())
                        self.assertIn(f"The file {self.url}failing/pictures.pack could not be "
                                      f"loaded: {reason}.", box[0].text)
                        self.assertNotIn("icons/", box[0].text, "the pack alone is named")
                        self.assertTrue(page.waiting())
                    else:
                        self.assertTrue(box and box[0].is_displayed())
                        self.assertIn(f"The picture icons/{number}.ico in {self.url}{folder}/"
                                      f"pictures.pack could not be loaded: {reason}.", box[0].text)
                        self.assertTrue(page.waiting())

    def test_a_pack_that_fails_is_named_and_fetched_again(self):
        """Each failure of the pictures' pack, said at the Start that needs it (or, for the
        banner, once the form is shown) naming the file that failed alone, or the one picture
        of it that is damaged; once the file is back, the next Start after a Start or after the
        box's button draws the question."""
        pack = lambda folder: f"{self.url}{folder}/pictures.pack"
        for folder, retry, said in PACK_FAULTS:
            with self.subTest(folder, retry=retry):
                site = os.path.join(self.folder, folder)
                self.server.faults.update({f"{folder}/pictures.pack": fault
                                           for name, fault in SERVER_FAULTS if name == folder})
                page, number = self.start(folder, 1)
                box = self.driver.find_element("css selector", ".problem")
                self.assertTrue(box.is_displayed())
                text = box.text.replace(str(number) + ".ico", "N.ico")
                self.assertIn(said.format(pack=pack(folder)), text)
                # Only the file that failed: no picture of a pack that failed whole, and no
                # other picture beside the one damaged.
                self.assertNotIn("icons/" if said.startswith("The file") else "icons/1", text)

                for name, _ in SERVER_FAULTS:
                    self.server.faults.pop(f"{name}/pictures.pack", None)
                shutil.copy(os.path.join(SITE, "pictures.pack"), site)
                if retry == "Start":
                    page.click("LB2")
                else:
                    box.find_element("css selector", "button").click()
                WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: d.execute_script(
                    "return [...Module.pictures.values()].every(picture => picture.url)"))
                if page.shown_pictures():  # the banner's: a question had been drawn
                    page.answer(len(page.shown_pictures()) % 10)
                page.click("LB2")
                self.assertTrue(2 <= len(page.shown_pictures()) <= 10)
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelector('[id=\"Image1\"] img').naturalWidth"), 443)


    def test_a_slow_or_stalled_fetch_again_mends_the_pictures(self):
        """The pack fails at the load; fetched again, it comes slowly (10 s in all, half a
        second between its pieces), or stalls, and is asked for again meanwhile, once the
        server is mended: either way the pictures are mended, for the next Start. A fetch
        again is let go once nothing has come for the watchdog's 8 s, never sooner."""
        pack = "refetched/pictures.pack"
        whole = "return [...Module.pictures.values()].every(picture => picture.url)"
        # Every answer from this server: the worker an earlier page of the class registered at
        # the site's root would keep the pack the first time it came whole.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBypassServiceWorker",
                        {"bypass": False})
        shown_box = lambda: WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: next((box for box in d.find_elements("css selector", ".problem")
                            if box.is_displayed()), None))
        for fault in ("throttled", "stall"):
            with self.subTest(fault):
                self.server.faults[pack] = "500"
                page, _ = self.start("refetched", 1)
                box = shown_box()
                self.server.faults[pack] = fault
                asked = self.server.requests.count("/" + pack)
                box.find_element("css selector", "button").click()
                if fault == "stall":
                    WebDriverWait(self.driver, browser.PATIENCE).until(
                        lambda d: self.server.requests.count("/" + pack) > asked)
                    # The server mended; the stalled answer still hangs.
                    self.server.faults.pop(pack)
                    page.click("LB2")
                    shown_box().find_element("css selector", "button").click()
                WebDriverWait(self.driver, browser.PATIENCE).until(
                    lambda d: d.execute_script(whole))
                self.server.faults.pop(pack, None)
                page.click("LB2")
                self.assertTrue(2 <= len(page.shown_pictures()) <= 10)
                self.assertFalse(self.driver.find_element("css selector", ".problem")
                                 .is_displayed())


class CountsAndRecordTest(BrowserTest):
    """The page with "?counts=A-B", and the session's record it keeps for the visit."""

    def test_a_range_narrows_the_draw_and_a_bad_one_plays_the_whole_game(self):
        self.driver.get_log("browser")  # what earlier pages said
        for query, least, most in (("?counts=2-3", 2, 3), ("?counts=10-10", 10, 10)):
            with self.subTest(query):
                page = self.open(query)
                counts = set()
                for _ in range(12):
                    page.click("LB2")
                    counts.add(len(page.shown_pictures()))
                    page.answer(1)
                self.assertTrue(counts <= set(range(least, most + 1)), counts)
                self.assertEqual(page.errors(), [])
        page = self.open("?counts=1-3")
        warned = [entry["message"] for entry in self.driver.get_log("browser")
                  if "?counts takes A-B" in entry["message"]]
        self.assertEqual(len(warned), 1, warned)
        self.assertIn("1-3", warned[0])
        counts = set()
        for _ in range(40):
            page.click("LB2")
            counts.add(len(page.shown_pictures()))
            page.answer(1)
        self.assertTrue(counts <= set(range(2, 11)) and max(counts) > 3, counts)

    def test_the_record_holds_a_row_for_each_answer(self):
        page = self.open("?counts=2-2")
        page.click("LB2")
        page.click("Im1(0)")
        page.answer(2)  # right, one picture counted
        page.click("LB2")
        page.answer(5)  # wrong
        page.click("LB2")
        page.answer(2)  # right, uncounted
        text = self.driver.execute_script("return Module.recordText()")
        self.assertTrue(text.startswith("question,started,count,tapped,answer,right,"
                                        "seconds,score\n"), text)
        rows = [row.split(",") for row in text.splitlines()[1:]]
        self.assertEqual([row[:1] + row[2:6] + row[7:] for row in rows],
                         [["1", "2", "1", "2", "1", "1"], ["2", "2", "0", "5", "0", "0"],
                          ["3", "2", "0", "2", "1", "1"]])
        for row in rows:
            self.assertRegex(row[1], r"^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$")
            self.assertRegex(row[6], r"^\d+\.\d$")


class ThaiDigitsTest(BrowserTest):
    """The page with "?digits=thai": the numbers in Thai digits, the game as it was."""

    THAI_TILES = ["๑๐", "๑", "๒", "๓", "๔", "๕", "๖", "๗", "๘", "๙"]

    def test_tiles_counter_and_score_show_thai_digits_and_answer_their_number(self):
        page = self.open("?digits=thai")
        self.assertEqual([page.caption(f"LB({k})") for k in range(10)], self.THAI_TILES)
        # Each tile's number stays whole on one line, drawn in the Thai face.
        for k in range(10):
            with self.subTest(f"LB({k})"):
                self.assertEqual(len(page.lines(f"LB({k})")), 1)
                self.assertEqual(self.driver.execute_script(
                    "return getComputedStyle(document.querySelector("
                    "'[id=\"' + arguments[0] + '\"] .thai')).fontFamily", f"LB({k})"),
                    '"MS Sans Serif Thai", "MS Sans Serif", sans-serif')
        # (score after the answer, whether it is right)
        for right, score in ((True, "๑"), (False, "๐"), (False, "-๑"), (True, "๐")):
            with self.subTest(right=right, score=score):
                page.click("LB2")
                shown = page.shown_pictures()
                page.click(f"Im1({shown[0]})")
                page.click(f"Im1({shown[1]})")
                self.assertEqual(page.caption("LB1"), "๒")
                count = len(shown)
                page.answer(count % 10 if right else count - 1)
                self.assertIn(page.caption("LB6"), PRAISE if right else ENCOURAGEMENT)
                self.assertEqual(page.caption("LB3"), score)
                self.assertTrue(page.waiting())
        self.assertEqual(page.errors(), [])

    def test_placeholders_keep_their_face_and_size(self):
        """The "?" of the counter, the score and the answer box is drawn as with Arabic digits;
        only a number in Thai digits takes the Thai face."""
        script = ("return [...document.querySelectorAll(arguments[0].map("
                  "n => '[id=\"' + n + '\"] .line span').join(','))]"
                  ".map(s => getComputedStyle(s).font)")
        boxes = ["LB1", "LB3", "LB4"]
        self.open()
        arabic = self.driver.execute_script(script, boxes)
        page = self.open("?digits=thai")
        self.assertEqual(self.driver.execute_script(script, boxes), arabic)
        page.click("LB2")
        page.click(f"Im1({page.shown_pictures()[0]})")
        self.assertEqual(page.caption("LB1"), "๑")
        counter, tile = self.driver.execute_script(script, ["LB1", "LB(1)"])
        self.assertEqual(counter, tile)
        self.assertNotEqual(counter, arabic[0])

    def test_other_values_show_arabic_digits(self):
        for query in ("?digits=arabic", "?digits=lao", "?digits="):
            with self.subTest(query):
                page = self.open(query)
                self.assertEqual(page.caption("LB(0)"), "10")
                self.play_question(page, right=True)
                self.assertEqual(page.caption("LB3"), "1")


class DesktopLikenessTest(unittest.TestCase):
    """A screenshot of the page and a grab of the desktop window, both 792 x 573, agree
    control by control: borders, backgrounds, pictures and the colours of the text."""

    def grabs(self, query="", desktop_arguments=(), start=False):
        """The page's screenshot and the desktop's grab, as images."""
        folder = tempfile.mkdtemp(prefix="mypabu-grab-")
        self.addCleanup(shutil.rmtree, folder, True)
        desktop_file, page_file = os.path.join(folder, "desktop.png"), os.path.join(folder, "page.png")
        subprocess.run([DESKTOP_GRAB, desktop_file, *map(str, desktop_arguments)], check=True)
        server = served_site.Server(SITE)
        # The controls reach one pixel beyond the window's 792: a page one pixel wider holds
        # them at one CSS pixel per pixel, and its screenshot is cut to the window's size.
        driver = chromium(793, 573)
        try:
            page = Page(driver, server.url + query)
            if start:
                page.click("LB2")
            driver.save_screenshot(page_file)
        finally:
            driver.quit()
            server.stop()
        images = (Image.open(page_file).convert("RGB").crop((0, 0, 792, 573)),
                  Image.open(desktop_file).convert("RGB"))
        for image in images:
            self.assertEqual(image.size, (792, 573))
        return images

    def compare_points(self, page, desktop, name, points, tolerance=0):
        """The same colour at each point; a tolerance for the edges of a picture, blended with
        what is behind it by each side's own rounding."""
        for where, point in points.items():
            with self.subTest(f"{name}, {where}"):
                if tolerance:
                    difference = max(abs(a - b) for a, b in
                                     zip(page.getpixel(point), desktop.getpixel(point)))
                    self.assertLessEqual(difference, tolerance, (page.getpixel(point),
                                                                 desktop.getpixel(point)))
                else:
                    self.assertEqual(page.getpixel(point), desktop.getpixel(point))

    def compare_edges(self, page, desktop, names):
        """Borders at the corners, and the background inside."""
        for name in names:
            left, top, width, height = PLACES[name]
            right, bottom = min(left + width, 792) - 1, top + height - 1
            self.compare_points(page, desktop, name, {
                "top-left corner": (left, top), "inside the corner": (left + 1, top + 1),
                "bottom-right corner": (right, bottom), "background": (left + 4, bottom - 4)})

    def compare_text(self, page, desktop, shown):
        """Each colour appears inside the label on both."""
        for name, colour in shown:
            left, top, width, height = PLACES[name]
            box = (left + 2, top + 2, left + width - 2, top + height - 2)
            for image, which in ((page, "page"), (desktop, "desktop")):
                with self.subTest(f"{name}: text in {colour} on the {which}"):
                    self.assertIn(colour, {c for _, c in image.crop(box).getcolors(1 << 16)})

    def test_as_the_window_opens(self):
        page, desktop = self.grabs()
        self.compare_edges(page, desktop, [name for name, *_ in LAYOUT
                                           if name not in HIDDEN_AT_START])
        for name in ("Frame1", "Frame2"):
            self.compare_points(page, desktop, name, {"centre": self.centre(name)})
        left, top, _, _ = PLACES["Image1"]
        self.compare_points(page, desktop, "Image1",
                            {f"banner {x}, {y}": (left + x, top + y)
                             for x in range(0, 443, 37) for y in range(0, 59, 11)})
        self.compare_points(page, desktop, "the window",
                            {str(point): point for point in ((10, 560), (700, 500), (791, 200))})
        self.compare_text(page, desktop, (
            ("LB6", (0, 255, 0)), ("LB3", (255, 128, 0)), ("Label1", (0, 0, 255)),
            ("LB2", (0, 0, 128)), ("LB(1)", (128, 128, 128)), ("LB(1)", (255, 255, 255)),
            ("Label2", (192, 192, 255)), ("LB4", (255, 255, 0)), ("LB1", (255, 0, 0))))

    def test_in_a_question(self):
        seed = first_seed(lambda draws: int(draws[0] * 9 + 1) == 7)
        draws = mt19937_draws(seed)
        pictures, icon = int(next(draws) * 9 + 1) + 1, int(next(draws) * 30 + 1)
        page, desktop = self.grabs(f"?seed={seed}", (pictures, icon), start=True)
        for i in range(10):
            left, top, width, height = PLACES[f"Im1({i})"]
            self.compare_points(page, desktop, f"Im1({i})",
                                {f"{x}, {y}": (left + x, top + y)
                                 for x in range(width) for y in range(height)}, tolerance=2)
        self.compare_edges(page, desktop, ["LB(1)", "LB(0)", "LB2"])
        self.compare_text(page, desktop, (
            ("LB(1)", (192, 255, 192)), ("LB(0)", (192, 255, 192)), ("LB2", (128, 128, 128)),
            ("LB2", (255, 255, 255)), ("LB6", (0, 255, 0))))

    def assert_ink_alike(self, page, desktop, shown):
        """The ink of each label's text, found by its colour, covers the same box on both
        within a pixel: the same face and size, at the same place."""
        for name, colour in shown:
            left, top, width, height = PLACES[name]
            boxes = []
            for image in (page, desktop):
                inked = [(x, y) for x in range(left + 1, left + width - 1)
                         for y in range(top + 1, top + height - 1)
                         if image.getpixel((x, y)) == colour]
                self.assertTrue(inked, f"no text in {name}")
                xs, ys = [x for x, _ in inked], [y for _, y in inked]
                boxes.append((min(xs), min(ys), max(xs), max(ys)))
            with self.subTest(f"{name}: ink of {colour}"):
                for got, expected in zip(*boxes):
                    self.assertLessEqual(abs(got - expected), 1, boxes)

    def test_thai_text_stands_where_the_desktop_draws_it(self):
        """Guards against runs of Thai script set lower on the page than on the desktop, as
        when a Thai face's own line height moved its line's baseline."""
        page, desktop = self.grabs()
        self.assert_ink_alike(page, desktop, (("LB6", (0, 255, 0)), ("Label1", (0, 0, 255))))

    def test_thai_digits_as_on_the_desktop(self):
        """The tiles' Thai digits in the same face, at the same size and place and in the same
        colour (grey, disabled) as the desktop draws them."""
        page, desktop = self.grabs("?digits=thai", ("--digits=thai",))
        self.compare_edges(page, desktop, [f"LB({k})" for k in range(10)])
        self.assert_ink_alike(page, desktop, [(f"LB({k})", (128, 128, 128)) for k in range(10)])

    @staticmethod
    def centre(name):
        left, top, width, height = PLACES[name]
        return left + width // 2, top + height // 2


class WebAudioGraph:
    """The page's Web Audio graph as the DevTools protocol's WebAudio domain reports it, over a
    connection of its own to the browser's tab."""

    def __init__(self, driver):
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json") as answer:
            tab = next(t for t in json.load(answer) if t["type"] == "page")
        self.socket = websocket.create_connection(
            tab["webSocketDebuggerUrl"], suppress_origin=True, timeout=browser.PATIENCE)
        self.events = []
        self.sent = 0
        self.command("WebAudio.enable")

    def close(self):
        self.socket.close()

    def command(self, method):
        self.sent += 1
        self.socket.send(json.dumps({"id": self.sent, "method": method, "params": {}}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.sent:
                return message
            self.events.append(message)

    def reported(self, method, kept=lambda params: True, at_least=0):
        """The events of this kind (those kept of them) reported so far: at least as many as
        told, waited for as long as it takes, then any more that come within half a second."""
        found = lambda: [e["params"] for e in self.events
                         if e.get("method") == "WebAudio." + method and kept(e["params"])]
        self.socket.settimeout(browser.PATIENCE)
        while len(found()) < at_least:
            self.events.append(json.loads(self.socket.recv()))
        self.socket.settimeout(0.5)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(browser.PATIENCE)
        return found()

    def sources(self, at_least):
        """How many buffer sources were made, one for each cue played: at least as many as
        told, and any more that come."""
        return len(self.reported(
            "audioNodeCreated", lambda params: params["node"]["nodeType"] == "AudioBufferSource",
            at_least))


class SoundTest(BrowserTest):
    def setUp(self):
        self.driver.get("about:blank")
        self.graph = WebAudioGraph(self.driver)

    def tearDown(self):
        self.graph.close()

    def count_and_answer_twice(self, page, sound):
        """A picture counted and a right answer, then a wrong one; the cues made after each,
        waited for with sound."""
        made = []
        page.click("LB2")
        page.click("Im1(0)")
        made.append(self.graph.sources(1 if sound else 0))
        # The clicked picture is hidden; the tile LB(0) shows 10.
        page.answer((len(page.shown_pictures()) + 1) % 10)
        made.append(self.graph.sources(2 if sound else 0))
        page.click("LB2")
        page.answer(1)  # never right: a question shows two pictures at least
        made.append(self.graph.sources(3 if sound else 0))
        self.assertTrue(page.waiting())
        return made

    def test_cues_play_with_sound(self):
        page = self.open("?sound=1")
        contexts = self.graph.reported("contextCreated", at_least=1)
        self.assertEqual(len(contexts), 1)
        self.assertEqual(self.count_and_answer_twice(page, sound=True), [1, 2, 3])
        # The first click resumed the context the browser had started suspended.
        states = [p["context"]["contextState"] for p in self.graph.reported("contextChanged")]
        self.assertIn("running", states)
        self.assertEqual(page.errors(), [])

    def test_the_cues_are_the_samples_of_the_desktops_files(self):
        page = self.open("?sound=1")
        for cue, name in enumerate(["count", "right", "wrong"]):
            with self.subTest(name):
                with wave.open(os.path.join(ASSETS, "sounds", f"{name}.wav")) as stored:
                    self.assertEqual((stored.getnchannels(), stored.getsampwidth()), (1, 2))
                    rate = stored.getframerate()
                    samples = list(struct.unpack(f"<{stored.getnframes()}h",
                                                 stored.readframes(stored.getnframes())))
                self.assertEqual(self.driver.execute_script(
                    "return [Module.cueSampleRate, Array.from(Module.cueSamples(arguments[0]))]",
                    cue), [rate, samples])

    def test_no_audio_context_without_sound(self):
        page = self.open()
        self.assertEqual(self.count_and_answer_twice(page, sound=False), [0, 0, 0])
        self.assertEqual(self.graph.reported("contextCreated"), [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--desktop-grab", required=True)
    arguments, rest = parser.parse_known_args()
    SITE = os.path.abspath(arguments.site)
    DESKTOP_GRAB = arguments.desktop_grab
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
