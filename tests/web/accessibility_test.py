"""The game's page as a screen reader and a keyboard find it, in Chromium headless.

Run by ctest: accessibility_test.py --site DIR --axe AXE_MIN_JS CLASS. The accessibility tree
the browser gives screen readers (DevTools' Accessibility.getFullAXTree) holds every control
with its role, name and state, and the live region holds each new message; a whole question
is played with WebDriver's keys alone, the focus ring showing at each step; axe-core, run
inside the page, finds nothing against the WCAG 2.1 A and AA rules (colour contrast aside:
the game's colours are its own).
"""

import argparse
import sys
import urllib.request

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
from browser import BANNER, CLOSE_DESCRIPTION, ENCOURAGEMENT, OPEN_DESCRIPTION, PRAISE, WELCOME

AXE = None
TILES = [str(n) for n in range(1, 11)]


class Tree:
    """The page's accessibility tree as the browser gives it to screen readers: the nodes it
    does not ignore, in reading order."""

    def __init__(self, driver):
        nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.by_id = {node["nodeId"]: node for node in nodes}
        root = next(node for node in nodes if node["role"]["value"] == "RootWebArea")
        self.nodes = []
        self.walk(root)

    def walk(self, node):
        if not node.get("ignored"):
            self.nodes.append(node)
        for child in node.get("childIds", []):
            if child in self.by_id:
                self.walk(self.by_id[child])

    @staticmethod
    def role(node):
        return node["role"]["value"]

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value", "")

    @staticmethod
    def states(node):
        return {p["name"]: p["value"].get("value") for p in node.get("properties", [])}

    def text(self, node):
        """The text a node holds, its static texts joined."""
        if self.role(node) == "StaticText":
            return self.name(node)
        return "".join(self.text(self.by_id[child]) for child in node.get("childIds", [])
                       if child in self.by_id)

    def find(self, role, name=None):
        return [n for n in self.nodes if self.role(n) == role and name in (None, self.name(n))]

    def one(self, role, name):
        found = self.find(role, name)
        if len(found) != 1:
            raise AssertionError(f"{len(found)} {role} nodes named {name!r}: "
                                 f"{[(self.role(n), self.name(n)) for n in self.nodes]}")
        return found[0]

    def live_regions(self):
        return [n for n in self.nodes if self.states(n).get("live") == "polite"]


class PageTest(browser.SiteTest):
    def setUp(self):
        self.page.open(self.server.url)

    def tree(self):
        return Tree(self.driver)

    def start(self):
        self.page.click("LB2")
        shown = self.page.shown_pictures()
        self.assertTrue(2 <= len(shown) <= 10)
        return len(shown)


class TreeTest(PageTest):
    def assert_controls(self, rows):
        """Each row: role, name, the states that must hold (None: must be absent), and for a
        labelled value the text it holds."""
        tree = self.tree()
        for role, name, states, text in rows:
            with self.subTest(role=role, name=name):
                node = tree.one(role, name)
                got = tree.states(node)
                for state, value in states.items():
                    self.assertEqual(got.get(state), value, state)
                if text is not None:
                    self.assertEqual(tree.text(node), text)

    def test_waiting_board(self):
        """While the board waits: Start, Exit and the toggle as buttons, the tiles disabled, the
        values and panels named in Thai, no picture, and the welcome in the live region."""
        self.assert_controls([
            ("button", "Start", {"disabled": None}, None),
            ("button", "Exit", {"disabled": None}, None),
            ("button", OPEN_DESCRIPTION, {"pressed": "false", "disabled": None}, None),
            *[("button", tile, {"disabled": True}, None) for tile in TILES],
            ("group", "คะแนน", {}, "?"),
            ("group", "นับได้", {}, "?"),
            ("group", "ช่องคำตอบ", {}, "?"),
            ("group", "รูปภาพ", {}, None),
            ("group", "คำอธิบาย", {}, None),
            ("button", BANNER, {"disabled": None}, None),
        ])
        tree = self.tree()
        self.assertEqual([tree.text(n) for n in tree.live_regions()], [WELCOME])
        self.assertFalse([n for n in tree.nodes if tree.name(n).startswith("รูปที่")])

    def test_tiles_are_read_in_order(self):
        tree = self.tree()
        names = [tree.name(n) for n in tree.find("button") if tree.name(n) in TILES]
        self.assertEqual(names, TILES)

    def test_question(self):
        """During a question: each picture a button named for its place, Start disabled, the
        tiles enabled; counting one renames the rest."""
        count = self.start()
        self.assert_controls([
            ("button", "Start", {"disabled": True}, None),
            *[("button", tile, {"disabled": None}, None) for tile in TILES],
            *[("button", f"รูปที่ {i} จาก {count}", {"disabled": None}, None)
              for i in range(1, count + 1)],
        ])
        self.page.click("Im1(0)")
        self.assert_controls([
            ("group", "นับได้", {}, "1"),
            *[("button", f"รูปที่ {i} จาก {count - 1}", {}, None) for i in range(1, count)],
        ])

    def test_carried_tile_is_read_once(self):
        """While a tile is carried, its copy under the pointer is not a second tile."""
        self.start()
        x, y = self.page.centre("LB(3)")
        self.page.mouse("mouseMoved", x, y, None)
        self.page.mouse("mousePressed", x, y)
        self.page.mouse("mouseMoved", x + 40, y - 40)
        self.page.next_frame()
        self.assertEqual(self.page.state()["copies"], 1)
        self.assertEqual(len(self.tree().find("button", "3")), 1)
        self.page.mouse("mouseReleased", x + 40, y - 40)

    def test_toggle_follows_the_description_panel(self):
        # The two clicks stand apart, so that they do not make a double click.
        x, y = self.page.centre("Label1")
        for offset, pressed, name in [(0, "true", CLOSE_DESCRIPTION),
                                      (20, "false", OPEN_DESCRIPTION)]:
            self.page.press_and_release([(x + offset, y)], "mouse")
            self.assert_controls([("button", name, {"pressed": pressed}, None)])

    def test_live_region_holds_each_verdict(self):
        for answer in ["right", "wrong"]:
            with self.subTest(answer):
                count = self.start()
                tile = count % 10 if answer == "right" else (count + 1) % 10
                self.page.drag(tile, "LB4")
                message = self.page.caption("LB6")
                self.assertIn(message, PRAISE if answer == "right" else ENCOURAGEMENT)
                tree = self.tree()
                self.assertEqual([tree.text(n) for n in tree.live_regions()], [message])
                self.assertEqual(tree.text(tree.one("group", "คะแนน")),
                                 self.page.caption("LB3"))

    def test_the_way_back_after_exit_is_a_named_button(self):
        self.page.click("Label2")
        tree = self.tree()
        self.assertEqual([tree.name(n) for n in tree.find("button")],
                         ["เล่นอีกครั้ง / Play again"])
        self.assertTrue(tree.states(tree.one("button", "เล่นอีกครั้ง / Play again"))["focused"])
        self.assertEqual(tree.name(tree.one("heading", "::: My Pabu :::")), "::: My Pabu :::")

    def test_page_speaks_thai_and_is_titled_before_the_game_loads(self):
        with urllib.request.urlopen(self.server.url + "index.html") as answer:
            html = answer.read().decode()
        self.assertIn('<html lang="th">', html)
        self.assertIn("<title>::: My Pabu :::</title>", html)
        self.assertEqual(self.driver.execute_script("return document.documentElement.lang"),
                         "th")


class KeyboardTest(PageTest):
    def key(self, key, expected):
        """Presses a key as WebDriver types it; the focus is then on the control expected,
        with its ring showing."""
        ActionChains(self.driver).send_keys(key).perform()
        self.assert_focus(expected)

    def assert_focus(self, expected):
        focus = self.driver.execute_script("""
            const element = document.activeElement, style = getComputedStyle(element);
            return {id: element.id, outline: style.outlineStyle,
                    width: parseFloat(style.outlineWidth)};""")
        self.assertEqual(focus["id"], expected)
        self.assertEqual(focus["outline"], "solid")
        self.assertGreaterEqual(focus["width"], 3)

    def test_whole_question_by_keys_alone(self):
        """Tab to Start, Space; Space on each picture counts it; Tab to the right tile, Enter:
        the point is scored and the focus is back on Start."""
        self.key(Keys.TAB, "LB2")
        self.key(Keys.SPACE, "Im1(0)")
        count = len(self.page.shown_pictures())
        for i in range(1, count):
            self.key(Keys.SPACE, f"Im1({i})")
        self.key(Keys.ENTER, "LB(1)")
        self.assertEqual(self.page.caption("LB1"), str(count))
        for n in range(2, count + 1):
            self.key(Keys.TAB, f"LB({n % 10})")
        self.key(Keys.ENTER, "LB2")
        self.assertEqual(self.page.caption("LB3"), "1")
        self.assertIn(self.page.caption("LB6"), PRAISE)
        self.assertEqual(self.page.shown_pictures(), [])
        self.assertEqual(self.page.errors(), [])

    def test_keys_move_the_focus(self):
        """Tab and Shift+Tab go round the controls that can take the focus; the arrows step
        within the pictures and within the tiles; Space on the toggle opens and closes the
        description and leaves the focus there."""
        shift_tab = "shift+tab"
        steps = [(Keys.TAB, "LB2"), (shift_tab, "Label2"), (shift_tab, "Label1"),
                 (Keys.SPACE, "Label1"), (Keys.ENTER, "Label1"), (Keys.TAB, "Label2"),
                 (Keys.TAB, "LB2"), (Keys.SPACE, "Im1(0)")]
        self.play(steps)
        self.assertEqual(self.page.caption("Label1"), OPEN_DESCRIPTION)
        count = len(self.page.shown_pictures())
        self.play([(Keys.ARROW_RIGHT, "Im1(1)"), (Keys.ARROW_LEFT, "Im1(0)"),
                   (Keys.ARROW_DOWN, "Im1(0)"), (shift_tab, "Label2"), (Keys.TAB, "Im1(0)"),
                   *[(Keys.TAB, f"Im1({i})") for i in range(1, count)],
                   (Keys.TAB, "LB(1)"), (Keys.ARROW_RIGHT, "LB(2)"), (Keys.ARROW_DOWN, "LB(7)"),
                   (Keys.ARROW_RIGHT, "LB(8)"), (Keys.ARROW_UP, "LB(3)"),
                   (Keys.ARROW_LEFT, "LB(2)"), (shift_tab, "LB(1)"),
                   (shift_tab, f"Im1({count - 1})")])
        self.assertEqual(self.page.caption("LB1"), "?")
        self.assertEqual(self.page.errors(), [])

    def play(self, steps):
        for key, focus in steps:
            if key == "shift+tab":
                ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
                    Keys.SHIFT).perform()
                self.assert_focus(focus)
            else:
                self.key(key, focus)

    def test_keys_on_the_pages_own_elements_are_theirs(self):
        """With the focus on a button of the page outside the form, as the problem box's,
        Enter presses that button and Tab is the browser's."""
        self.driver.execute_script("""
            const button = document.createElement('button');
            button.id = 'outside';
            button.textContent = 'OK';
            button.onclick = () => button.dataset.pressed = 'yes';
            document.body.appendChild(button);
            button.focus();""")
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        self.assertEqual(self.driver.execute_script(
            "return document.getElementById('outside').dataset.pressed"), "yes")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertNotEqual(self.driver.execute_script("return document.activeElement.id"),
                            "LB2")
        self.assertEqual(self.page.shown_pictures(), [])

    def test_screen_readers_press_plays_as_enter(self):
        """A screen reader presses a button with a click no pointer made: Start starts, a
        picture is counted, a tile answers as a drop does; a disabled tile does nothing."""
        press = "document.getElementById(arguments[0]).click()"
        self.driver.execute_script(press, "LB(3)")
        self.assertEqual(self.page.shown_pictures(), [])
        self.driver.execute_script(press, "LB2")
        count = len(self.page.shown_pictures())
        self.assertGreaterEqual(count, 2)
        self.driver.execute_script(press, "Im1(0)")
        self.assertEqual(self.page.caption("LB1"), "1")
        self.driver.execute_script(press, f"LB({count % 10})")
        self.assertEqual(self.page.caption("LB3"), "1")
        self.assertIn(self.page.caption("LB6"), PRAISE)

    def test_mouse_gives_no_focus(self):
        """With the mouse alone, as before: no control takes the focus, none shows a ring, and
        none can take it, so that a finger near a control does not land on it."""
        self.start()
        self.page.click("Im1(0)")
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('[data-control][tabindex]').length"), 0)


class AxeTest(PageTest):
    def violations(self):
        with open(AXE) as script:
            self.driver.execute_script(script.read())
        result = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a',
                                                               'wcag21aa']},
                               rules: {'color-contrast': {enabled: false}}})
               .then(result => done(result.violations.map(v => ({
                   id: v.id, nodes: v.nodes.map(n => n.target.join(' '))}))),
                     error => done([{id: 'axe failed: ' + error, nodes: []}]));""")
        return result

    def test_no_violation_while_waiting_during_a_question_and_after_exit(self):
        self.assertEqual(self.violations(), [])
        self.start()
        self.page.click("Im1(0)")
        self.page.click("Label1")
        self.assertEqual(self.violations(), [])
        self.page.click("Label2")
        self.assertEqual(self.violations(), [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--axe", required=True)
    arguments, rest = parser.parse_known_args()
    AXE = arguments.axe
    sys.argv = [sys.argv[0], *rest]
    browser.run(PageTest)
