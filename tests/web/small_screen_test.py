"""The page on phones' screens, in the arrangements made for them, in Chromium headless with
real touch input (the DevTools protocol's touch points) and real mouse input.

Run by ctest: small_screen_test.py --site DIR. Where the form's own arrangement would be drawn
below its own size, every control a finger uses answers a touch over at least 44 x 44 CSS
pixels inside the viewport; a turn of the phone mid-drag keeps the drag, the question and the
score; a cancelled touch answers nothing; the problem box shows its whole message and, on any
screen from 320 x 480, covers no control but the message panel, the message's text only from
the panel's bottom and each line of it whole (with a mouse, in the form's own arrangement,
none but the description); presses on the edge rows and columns the browser gives a control
count; every caption's ink reaches neither below its label's inside nor beyond its sides, and
a panel's lines keep an inner margin in from its sides. Each
screen of the table in screens.py gets its arrangement and gives a finger its room. The score
whole at the ends of its range is whole_numbers_test.py's.
"""

import math

import browser
import screens
from small_screen import CAPTION_INK, SCREENS, ScreenTest
from small_screen_problem_box import ProblemBoxTests


# Every control a finger uses, but the pictures, which are shown only during a question.
FINGER_CONTROLS = ["LB2", "Label2", "Label1", *[f"LB({k})" for k in range(10)]]

# The rectangles, in CSS pixels of the viewport, over which the browser gives a touch to each
# shown control: the control's box, less any part another element lies over or the viewport
# does not show, sampled at every whole pixel.
TOUCH_AREAS = """
const [names, step] = arguments;
const areas = {};
for (const name of names) {
    const element = document.getElementById(name);
    if (!element || !element.getClientRects().length) continue;
    const box = element.getBoundingClientRect();
    let left = Infinity, top = Infinity, right = -Infinity, bottom = -Infinity;
    for (let y = Math.floor(box.top); y <= Math.ceil(box.bottom); y += step)
        for (let x = Math.floor(box.left); x <= Math.ceil(box.right); x += step) {
            if (x < 0 || y < 0 || x >= innerWidth || y >= innerHeight) continue;
            const hit = document.elementFromPoint(x, y);
            if (!hit || hit.closest('[data-control]') !== element) continue;
            left = Math.min(left, x); top = Math.min(top, y);
            right = Math.max(right, x + 1); bottom = Math.max(bottom, y + 1);
        }
    areas[name] = [left, top, right - left, bottom - top];
}
return areas;
"""


class SmallScreenTest(ProblemBoxTests, ScreenTest):
    def areas(self, names, step=1):
        return self.driver.execute_script(TOUCH_AREAS, names, step)

    def test_every_control_a_finger_uses_answers_44_by_44_pixels(self):
        for width, height in SCREENS:
            with self.subTest(f"{width}x{height}"):
                page = self.open(width, height, "?seed=9")
                page.click("LB2", by="touch")
                pictures = [f"Im1({i})" for i in page.shown_pictures()]
                self.assertGreaterEqual(len(pictures), 2)
                page.click("Label1", by="touch")  # the description shown beside its toggle
                names = [*FINGER_CONTROLS, *pictures]
                areas = self.areas(names)
                for name in names:
                    with self.subTest(name):
                        self.assertIn(name, areas, "the control is not on the screen")
                        area = areas[name]
                        self.assertGreaterEqual(min(area[2], area[3]), 44, area)
                        self.assertTrue(0 <= area[0] and area[0] + area[2] <= width
                                        and 0 <= area[1] and area[1] + area[3] <= height)
                # Drawn larger than 32 pixels, from the picture's larger image.
                drawn = self.driver.execute_script(
                    "return document.querySelector('[id=\"Im1(0)\"] img').offsetWidth")
                self.assertGreater(drawn, 32)
                self.assertEqual(page.errors(), [])

    def test_each_screen_gets_its_arrangement_and_a_finger_its_room(self):
        for name, size, pointer, arrangement in screens.SCREENS:
            with self.subTest(name):
                page = screens.open_screen(self.driver, self.page, self.server.url + "?seed=3",
                                           size, pointer)
                measured = screens.measure(self.driver, page, pointer)
                print(f"{name}, {pointer}: {measured['arrangement']} at {measured['factor']:.2f},"
                      f" smallest target {measured['target']:.0f},"
                      f" pictures {measured['picture']:.0f} CSS px, span"
                      f" {measured['span'][0]:.3f} x {measured['span'][1]:.3f}, margin"
                      f" {measured['margin']:.1f}, Exit {measured['exit'][0]:.0f} px from"
                      f" {measured['exit'][1]}", flush=True)
                self.assertEqual(measured["arrangement"], arrangement)
                self.assertEqual(measured["outside"], [], "controls beyond the screen")
                if pointer == "finger":
                    # A tablet gives a finger more than a phone does.
                    least = 60 if min(size) >= 768 else 44
                    self.assertGreaterEqual(measured["target"], least)
                    self.assertGreaterEqual(measured["picture"], least)
                    self.assertGreaterEqual(measured["target"],
                                            screens.EARLIER_TARGETS[name] - 0.5)
                    # The board fills the screen, clear of its edges, "Exit" out of a stray
                    # tap's reach.
                    self.assertGreaterEqual(min(measured["span"]), 0.92, measured["span"])
                    self.assertGreaterEqual(measured["margin"], 8)
                    self.assertGreaterEqual(measured["exit"][0], 24, measured["exit"])
                self.assertEqual(page.errors(), [])

    def test_a_page_turned_after_sitting_idle_draws_as_a_fresh_one(self):
        lines = ("return Object.fromEntries([...document.querySelectorAll('.form .label')]"
                 "    .map(label => [label.id, label.innerHTML]))")

        def played(page):
            """Every label's lines at each step of a right and a wrong answer."""
            seen = [self.driver.execute_script(lines)]
            for right in (True, False):
                page.click("LB2", by="touch")
                count = len(page.shown_pictures())
                seen.append(self.driver.execute_script(lines))
                page.drag(count % 10 if right else count - 1, "LB4", by="touch")
                seen.append(self.driver.execute_script(lines))
            return seen

        # The same arrangement at another factor, and another arrangement.
        for before in ((1180, 820), (820, 1180)):
            with self.subTest(f"{before} to 844x390"):
                browser.new_tab(self.driver)
                page = self.open(*before, "?seed=8")
                # Idle long enough for every text the handlers may show to be measured ahead.
                self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1]; let idle = 0;"
                    "const wait = deadline => deadline.timeRemaining() > 40 && ++idle > 20"
                    "    ? done() : requestIdleCallback(wait); requestIdleCallback(wait);")
                browser.emulate_screen(self.driver, 844, 390)
                turned = played(page)
                browser.new_tab(self.driver)
                fresh = played(self.open(844, 390, "?seed=8"))
                for step, (after_turn, at_load) in enumerate(zip(turned, fresh)):
                    for label in at_load:
                        self.assertEqual(after_turn[label], at_load[label],
                                         f"{label}, step {step}")

    def test_whole_questions_by_touch_on_the_smallest_phones(self):
        for width, height in ((320, 568), (568, 320)):
            with self.subTest(f"{width}x{height}"):
                page = self.open(width, height, "?seed=4")
                for right, score in ((True, "1"), (False, "0")):
                    page.click("LB2", by="touch")
                    shown = page.shown_pictures()
                    for counted, picture in enumerate(shown, start=1):
                        page.click(f"Im1({picture})", by="touch")
                        self.assertEqual(page.caption("LB1"), str(counted))
                    count = len(shown)
                    page.drag(count % 10 if right else count - 1, "LB4", by="touch")
                    self.assertIn(page.caption("LB6"),
                                  browser.PRAISE if right else browser.ENCOURAGEMENT)
                    self.assertEqual(page.caption("LB3"), score)
                    self.assertEqual((page.caption("LB4"), page.caption("LB1")), ("?", "?"))

    def test_turning_the_phone_mid_drag_keeps_the_drag_the_question_and_the_score(self):
        # Each row: the screen before and after the turn, where the finger lets go after it,
        # and whether that answers the question.
        for before, after, release, answers in (
                ((390, 844), (844, 390), "LB4", True),
                ((844, 390), (390, 844), "LB4", True),
                ((360, 640), (640, 360), "LB6", False),
                ((412, 915), (1180, 820), "LB4", True)):
            with self.subTest(f"{before} to {after}, released over {release}"):
                page = self.open(*before, "?seed=6")
                page.click("LB2", by="touch")
                shown = page.shown_pictures()
                page.click(f"Im1({shown[0]})", by="touch")
                tile = f"LB({len(shown) % 10})"
                x, y = page.centre(tile)
                page.touch("touchStart", [(x, y, 1)])
                page.touch("touchMove", [(x + 5, y - 5, 1)])
                browser.emulate_screen(self.driver, *after)
                self.assertEqual(page.caption("LB1"), "1")
                self.assertEqual(page.shown_pictures(), shown[1:])
                x, y = page.centre(release)
                for step in (0.25, 0.5, 1):
                    page.touch("touchMove", [(x * step, y * step, 1)])
                    page.next_frame()
                copy = self.driver.execute_script(
                    "const c = document.querySelector('.dragged');"
                    "if (!c) return null; const r = c.getBoundingClientRect();"
                    "return [r.left, r.top, r.width, r.height]")
                self.assertIsNotNone(copy, "the tile is no longer carried")
                tile_box = page.state()["controls"][tile]["box"]
                self.assertAlmostEqual(copy[2], tile_box[2], delta=1)
                self.assertTrue(copy[0] <= x <= copy[0] + copy[2]
                                and copy[1] <= y <= copy[1] + copy[3],
                                "the carried tile is not under the finger")
                page.touch("touchEnd", [])
                self.assertEqual(page.state()["copies"], 0)
                self.assertEqual(page.caption("LB3"), "1" if answers else "?")
                self.assertEqual(page.caption("LB4"), "?")
                if not answers:
                    self.assertEqual(page.caption("LB1"), "1")
                    self.assertEqual(page.shown_pictures(), shown[1:])

    def test_a_touch_cancelled_over_the_answer_box_answers_nothing(self):
        for width, height in ((390, 844), (844, 390), (1180, 820)):
            with self.subTest(f"{width}x{height}"):
                page = self.open(width, height, "?seed=2")
                page.click("LB2", by="touch")
                shown = page.shown_pictures()
                x, y = page.centre(f"LB({len(shown) % 10})")
                to_x, to_y = page.centre("LB4")
                page.touch("touchStart", [(x, y, 1)])
                for step in (0.5, 1):
                    page.touch("touchMove", [(x + (to_x - x) * step, y + (to_y - y) * step, 1)])
                page.touch("touchCancel", [])
                page.next_frame()
                state = page.state()
                self.assertEqual(state["copies"], 0)
                self.assertEqual([state["controls"][n]["caption"] for n in ("LB4", "LB3", "LB6")],
                                 ["?", "?", browser.INSTRUCTION])
                self.assertEqual(page.shown_pictures(), shown)
                # The question goes on: the same tile, dragged again by another finger, answers
                # it. Pressed more than 4 pixels away, the press is not a double click's second.
                page.touch("touchStart", [(x + 8, y + 8, 2)])
                for step in (0.5, 1):
                    page.touch("touchMove", [(x + (to_x - x) * step, y + (to_y - y) * step, 2)])
                page.touch("touchEnd", [])
                self.assertEqual(page.caption("LB3"), "1")

    def edge_pixels(self, name):
        """The first and last whole pixel columns and rows that the browser gives to a
        control, each at the middle of the other direction."""
        left, top, width, height = self.page.state()["controls"][name]["box"]
        middle_x, middle_y = math.floor(left + width / 2), math.floor(top + height / 2)
        owner = ("const e = document.elementFromPoint(arguments[0], arguments[1]);"
                 "return !!e && e.closest('[data-control]') === "
                 "document.getElementById(arguments[2])")
        hits = lambda x, y: self.driver.execute_script(owner, x, y, name)
        columns = [x for x in range(math.floor(left) - 1, math.ceil(left + width) + 2)
                   if hits(x, middle_y)]
        rows = [y for y in range(math.floor(top) - 1, math.ceil(top + height) + 2)
                if hits(middle_x, y)]
        return {"left": (columns[0], middle_y), "right": (columns[-1], middle_y),
                "top": (middle_x, rows[0]), "bottom": (middle_x, rows[-1])}

    def test_presses_on_the_edge_rows_and_columns_of_a_control_count(self):
        for width, height, mobile in ((1280, 800, False), (1280, 657, False),
                                      (1024, 768, False), (390, 844, True)):
            by = "touch" if mobile else "mouse"
            page = self.open(width, height, "?seed=11", mobile)
            for edge in ("left", "right", "top", "bottom"):
                with self.subTest(f"{width}x{height}, the {edge} edge"):
                    page.press_and_release([self.edge_pixels("LB2")[edge]], by)
                    shown = page.shown_pictures()
                    self.assertTrue(shown, "Start did not count")
                    page.press_and_release([self.edge_pixels(f"Im1({shown[0]})")[edge]], by)
                    self.assertEqual(page.caption("LB1"), "1", "the picture did not count")
                    tile = len(shown) % 10
                    start = self.edge_pixels(f"LB({tile})")[edge]
                    end = page.centre("LB4")
                    page.press_and_release(
                        [(start[0] + (end[0] - start[0]) * step / 4,
                          start[1] + (end[1] - start[1]) * step / 4) for step in range(5)], by)
                    self.assertEqual(page.caption("LB4"), "?", "the tile did not answer")
                    self.assertEqual(page.shown_pictures(), [])
                    self.assertIn(page.caption("LB6"), browser.PRAISE)

    def assert_panel_margins(self, runs, where):
        """The message panel's and the description's lines keep their ink an eighth of their
        text's size, rounded up, in from the panel's sides: the page lays them out at its own
        size, then draws them at the form's scale."""
        lines = {}
        for run in runs:
            if run["label"] in ("LB6", "Label3"):
                lines.setdefault((run["label"], run["line"]), []).append(run)
        least = math.inf
        for (label, line), inked in lines.items():
            first = inked[0]
            inside, margin = first["inside"], math.ceil(first["font"] / 8) * first["scale"]
            left = min(run["ink"][0] for run in inked) - inside[0]
            right = inside[2] - max(run["ink"][2] for run in inked)
            least = min(least, left, right) if label == "LB6" else least
            self.assertGreaterEqual(min(left, right), margin - 0.5,
                                    f"{where}: {label}'s line {line} is {left:.1f} and"
                                    f" {right:.1f} px in from its sides, {inside}")
        return least

    def test_every_caption_lies_inside_its_label(self):
        rows = [(f"{width}x{height}", (width, height), True, "") for width, height in SCREENS]
        rows += [(f"{name}, {digits} digits", size, pointer == "finger", f"&digits={digits}")
                 for name, size, pointer, _ in screens.SCREENS for digits in ("arabic", "thai")]
        rows += [("laptop 1280x800", (1280, 800), False, ""),
                 ("window 792x573 at zoom 1", (792, 573), False, "&zoom=1")]
        for name, (width, height), mobile, digits in rows:
            with self.subTest(name):
                page = self.open(width, height, "?seed=3" + digits, mobile)
                margins = []
                for step in ("waiting", "asking", "with the description"):
                    if step == "asking":
                        page.click("LB2", by="touch" if mobile else "mouse")
                    if step == "with the description":
                        page.click("Label1", by="touch" if mobile else "mouse")
                    runs = self.driver.execute_script(CAPTION_INK)
                    margins.append(self.assert_panel_margins(runs, f"{name}, {step}"))
                    for run in runs:
                        left, _, right, bottom = run["ink"]
                        inside = run["inside"]
                        where = f'{run["label"]} "{run["text"]}" ({step}): {run["ink"]} in {inside}'
                        self.assertLessEqual(bottom, inside[3] + 0.5, where)
                        # A word wider than its label stands alone on its line, centred.
                        if right - left <= inside[2] - inside[0]:
                            self.assertTrue(inside[0] - 0.5 <= left and right <= inside[2] + 0.5,
                                            where)
                print(f"{name}: the welcome's and the instruction's least margin in the message"
                      f" panel {margins[0]:.1f} and {margins[1]:.1f} px", flush=True)


if __name__ == "__main__":
    browser.run(ScreenTest)
