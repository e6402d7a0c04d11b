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
shows whole at the ends of its range, in both digits, on a phone and on a larger screen.
"""

import math
import shutil

import browser
import served_site
import screens


# Phones upright and sideways; each (width, height) and the arrangement it is drawn in.
PHONES = [(320, 568), (360, 640), (390, 844), (412, 915)]
SCREENS = [*PHONES, *[(height, width) for width, height in PHONES]]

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

# Each shown label's caption, line by line: the ink of each run of text (from the canvas's
# measure in the run's own font, placed on the run's baseline), its line's index, and the
# label's inside, both in CSS pixels of the viewport, with the label's font size in its own
# CSS pixels and the scale it is drawn at.
CAPTION_INK = """
const found = [];
const canvas = document.createElement('canvas').getContext('2d');
for (const label of document.querySelectorAll('.form .label')) {
    if (!label.getClientRects().length) continue;
    const outer = label.getBoundingClientRect();
    const scale = outer.width / label.offsetWidth;
    const left = outer.left + label.clientLeft * scale, top = outer.top + label.clientTop * scale;
    const inside = [left, top, left + label.clientWidth * scale,
                    top + label.clientHeight * scale];
    const font = parseFloat(getComputedStyle(label).fontSize);
    const runs = [...label.querySelectorAll('.line')]
        .flatMap((line, index) => [...line.querySelectorAll('span')].map(run => [index, run]));
    for (const [line, run] of runs) {
        if (!run.textContent.trim()) continue;
        canvas.font = getComputedStyle(run).font;
        const measure = canvas.measureText(run.textContent.trimEnd());
        const box = run.getBoundingClientRect();
        const baseline = box.top + measure.fontBoundingBoxAscent * scale;
        found.push({label: label.id, line: line, font: font, scale: scale, text: run.textContent,
                    inside: inside,
                    ink: [box.left + (measure.actualBoundingBoxLeft < 0
                                      ? -measure.actualBoundingBoxLeft * scale : 0),
                          baseline - measure.actualBoundingBoxAscent * scale,
                          box.left + measure.actualBoundingBoxRight * scale,
                          baseline + measure.actualBoundingBoxDescent * scale]});
    }
}
return found;
"""

# The problem box shown, or null: its box and textContent, for its title and its text the
# size each needs (scrollWidth, scrollHeight) and the size it shows (clientWidth,
# clientHeight), where each of its three parts lies, and the message panel with the lines of
# its text; places in CSS pixels of the viewport.
PROBLEM_BOX = """
const box = document.querySelector('.problem');
if (!box || getComputedStyle(box).display === 'none') return null;
const rect = e => {
    const r = e.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
};
const found = {box: rect(box), said: box.textContent, parts: {},
               panel: rect(document.getElementById('LB6')),
               lines: [...document.querySelectorAll('#LB6 .line')].map(rect)};
for (const [name, selector] of [['title', '.title'], ['text', '.text'], ['button', 'button']]) {
    const part = box.querySelector(selector);
    found.parts[name] = rect(part);
    found[name] = [[part.scrollWidth, part.scrollHeight], [part.clientWidth, part.clientHeight]];
}
return found;
"""


def overlap(a, b):
    """Whether two boxes (left, top, width, height) share a pixel."""
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2]
            and a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


class ScreenTest(browser.SiteTest):
    def setUp(self):
        browser.new_tab(self.driver)

    def open(self, width, height, query="", mobile=True, server=None):
        browser.emulate_screen(self.driver, width, height, mobile)
        return self.page.open((server or self.server).url + query)


class SmallScreenTest(ScreenTest):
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

    def shown_box(self, width, height):
        """The problem box, checked whole and on the screen: its title and its text each
        needing no more room than they show, its three parts inside it."""
        box = self.driver.execute_script(PROBLEM_BOX)
        self.assertIsNotNone(box, "no problem box")
        where = f"the box at {box['box']}"
        self.assertIn("Press Start to try again.", box["said"])
        self.assertIn("Close", box["said"])
        for part in ("title", "text"):
            needed, shown = box[part]
            self.assertLessEqual(needed[0], shown[0], f"{where}: its {part} is cut")
            self.assertLessEqual(needed[1], shown[1], f"{where}: its {part} is cut")
        left, top, box_width, box_height = box["box"]
        for name, (x, y, w, h) in box["parts"].items():
            self.assertTrue(left <= x and x + w <= left + box_width + 0.5
                            and top <= y and y + h <= top + box_height + 0.5,
                            f"{where}: its {name} at {(x, y, w, h)} is cut off")
        self.assertTrue(0 <= left and left + box_width <= width
                        and 0 <= top and top + box_height <= height, where)
        return box

    def assert_message_in_sight(self, box):
        """The box lies over the message's text only from the panel's bottom, where no room
        holds it beside the text, and covers each line of it it lies over whole: no part of
        one shows beside the box or above it."""
        left, top, width, height = box["box"]
        panel = box["panel"]
        if any(overlap(box["box"], line) for line in box["lines"]):
            self.assertTrue(panel[1] - 1 <= top and top + height <= panel[1] + panel[3] + 1,
                            f"the box at {box['box']} covers the message's text beyond its "
                            f"panel at {panel}")
        lines = {}
        for run in self.driver.execute_script(CAPTION_INK):
            if run["label"] == "LB6":
                lines.setdefault(run["line"], []).append(run)
        for line, runs in lines.items():
            inside = runs[0]["inside"]
            ink = [max(min(run["ink"][0] for run in runs), inside[0]),
                   max(min(run["ink"][1] for run in runs), inside[1]),
                   min(max(run["ink"][2] for run in runs), inside[2]),
                   min(max(run["ink"][3] for run in runs), inside[3])]
            if overlap(box["box"], (ink[0], ink[1], ink[2] - ink[0], ink[3] - ink[1])):
                self.assertTrue(left - 0.5 <= ink[0] and ink[2] <= left + width + 0.5
                                and top - 0.5 <= ink[1] and ink[3] <= top + height + 0.5,
                                f"the box at {box['box']} leaves part of the message's line "
                                f"{line}, its ink at {ink}, showing beside it")

    def test_the_problem_box_is_whole_and_covers_no_control(self):
        folder = served_site.copy_of_site(self.site)
        self.addCleanup(shutil.rmtree, folder, True)
        served_site.change_pictures(folder, lambda path, data: None if path.startswith("icons/")
                                else data)
        server = served_site.Server(folder)
        self.addCleanup(server.stop)
        # Phones, the smallest (320 x 480) held both ways, tablets, and every screen of the
        # table with its pointer; on the smaller screens after them, whole, the box may have to
        # lie over a control. In a finger's arrangement it may lie over the message panel, in
        # the form's own over the description panel, as on the desktop.
        fingers = [*SCREENS, (320, 480), (480, 320), (1180, 820), (820, 1180), (1024, 768)]
        screens_checked = [(width, height, True, "LB6") for width, height in fingers]
        screens_checked += [(width, height, pointer == "finger",
                             "Label3" if arrangement == "own" else "LB6")
                            for _, (width, height), pointer, arrangement in screens.SCREENS
                            if (width, height) not in fingers]
        for width, height, finger, coverable in [*screens_checked, (320, 240, True, None),
                                                 (240, 320, True, None)]:
            by = "touch" if finger else "mouse"
            with self.subTest(f"{width}x{height} by {by}"):
                page = self.open(width, height, mobile=finger, server=server)
                page.click("LB2", by=by)
                box = self.shown_box(width, height)
                if coverable is None:
                    continue
                controls = page.state()["controls"]
                for name, control in controls.items():
                    if control["shown"] and name not in ("Frame1", "Frame2", coverable):
                        self.assertFalse(overlap(box["box"], control["box"]),
                                         f"the box at {box['box']} covers {name}")
                if coverable == "LB6":
                    self.assert_message_in_sight(box)
                # A press on Start reaches Start, and draws again.
                page.click("LB2", by=by)
                self.assertTrue(page.state()["controls"]["LB2"]["enabled"])
                self.assertEqual(page.state()["controls"]["LB4"]["caption"], "?")

    def test_the_problem_box_makes_way_for_a_longer_message(self):
        folder = served_site.copy_of_site(self.site)
        self.addCleanup(shutil.rmtree, folder, True)
        odd = {f"icons/{number}.ico" for number in range(1, 31, 2)}
        served_site.change_pictures(folder, lambda path, data: None if path in odd else data)
        server = served_site.Server(folder)
        self.addCleanup(server.stop)
        for width, height in ((320, 568), (568, 320), (360, 640)):
            with self.subTest(f"{width}x{height}"):
                page = self.open(width, height, "?seed=1", server=server)
                failed = asked = False
                for _ in range(40):
                    page.click("LB2", by="touch")
                    if page.shown_pictures():
                        asked = failed
                        if asked:
                            break
                        page.drag(0, "LB6", by="touch")  # a drop beside: still asking
                        page.drag(len(page.shown_pictures()) % 10, "LB4", by="touch")
                    else:
                        failed = True
                self.assertTrue(asked, "no question after a picture that failed")
                self.assertEqual(page.caption("LB6"), browser.INSTRUCTION)
                self.assert_message_in_sight(self.shown_box(width, height))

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


# Answers played by a screen reader's presses, the quickest input the page has: "Start", then
# a tile, which the press lets go of over the answer box. The right tile is the number of
# pictures shown, from the first; a wrong one is any other.
# Answers, right or wrong, up to a number of them or for about as many milliseconds as the
# chunk may take, but at least one; how many it played.
PLAY = """
const [right, times, milliseconds] = arguments;
const press = id => document.getElementById(id).click();
const end = performance.now() + milliseconds;
let played = 0;
do {
    press('LB2');
    let shown = 0;
    while (shown < 10 && document.getElementById(`Im1(${shown})`).style.display !== 'none')
        ++shown;
    press(`LB(${(right ? shown : shown % 9 + 1) % 10})`);
} while (++played < times && performance.now() < end);
return played;
"""
CHUNK_MILLISECONDS = 1000

# A label's lines, and the face, weight and size in CSS pixels of the label and of each line.
LINES_AND_FONTS = """
const font = e => { const s = getComputedStyle(e);
                    return [s.fontFamily, s.fontWeight, parseFloat(s.fontSize)]; };
const label = document.getElementById(arguments[0]);
const lines = [...label.querySelectorAll('.line')];
return [lines.map(l => l.textContent), font(label), lines.map(font)];
"""

THAI_DIGITS = str.maketrans("0123456789", "๐๑๒๓๔๕๖๗๘๙")


class WholeNumbersTest(ScreenTest):
    """The score at the ends of its range, each score coming of answers played from the start:
    -32768 from -32767, then held there by one more wrong answer. Each test plays some 33,000
    answers, and is a test of its own in ctest (tests/web/CMakeLists.txt)."""

    # The form's own arrangement, then upright and sideways on a phone.
    SCREENS = [(1024, 768, False), (390, 844, True), (844, 390, True)]
    # For each end: whether its answers are right, and its steps: the answers played, the
    # score they come to and whether it is looked at on every screen.
    ENDS = {"lowest": (False, [(1000, -1000, True), (31767, -32767, False), (1, -32768, True),
                               (1, -32768, True)]),
            "highest": (True, [(1000, 1000, True), (31767, 32767, True)])}

    def play(self, right, times):
        """The answers in chunks of about a second of the page's time each: every chunk plays
        at least one, and has browser.PATIENCE to end, however busy the machine."""
        done = 0
        while done < times:
            done += self.driver.execute_script(PLAY, right, times - done, CHUNK_MILLISECONDS)

    def assert_whole(self, score):
        """On every screen, the score whole on one line, its ink inside the box, in the box's
        face and weight and no larger, centred both ways where drawn smaller; the counter's
        and the answer box's "?" at their own size."""
        for width, height, mobile in self.SCREENS:
            browser.emulate_screen(self.driver, width, height, mobile)
            inks = self.driver.execute_script(CAPTION_INK)
            for name, text in {"LB3": score, "LB1": "?", "LB4": "?"}.items():
                where = f"{name} showing {text} at {width}x{height}"
                lines, own, drawn = self.driver.execute_script(LINES_AND_FONTS, name)
                self.assertEqual(lines, [text], where)
                self.assertEqual(drawn[0][:2], own[:2], where)
                self.assertLessEqual(drawn[0][2], own[2], where)
                if text == "?":
                    self.assertEqual(drawn[0][2], own[2], where)
                for run in (run for run in inks if run["label"] == name):
                    left, top, right, bottom = run["ink"]
                    inside = run["inside"]
                    self.assertTrue(inside[0] - 0.5 <= left and right <= inside[2] + 0.5
                                    and inside[1] - 0.5 <= top and bottom <= inside[3] + 0.5,
                                    f"{where}: {run['ink']} in {inside}")
                runs = [run for run in inks if run["label"] == name]
                if drawn[0][2] < own[2] and runs:
                    # Drawn smaller, the number stands in the middle of its box both ways.
                    ink = [min(r["ink"][0] for r in runs), min(r["ink"][1] for r in runs),
                           max(r["ink"][2] for r in runs), max(r["ink"][3] for r in runs)]
                    inside = runs[0]["inside"]
                    for axis in (0, 1):
                        self.assertLessEqual(
                            abs(ink[axis] + ink[axis + 2] - inside[axis] - inside[axis + 2]) / 2,
                            1.5, f"{where}: {ink} off the middle of {inside}")
        browser.emulate_screen(self.driver, *self.SCREENS[0])

    def play_to(self, end, digits):
        right, steps = self.ENDS[end]
        width, height, mobile = self.SCREENS[0]
        page = self.open(width, height, f"?digits={digits}", mobile)
        for answers, score, looked_at in steps:
            self.play(right, answers)
            shown = str(score).translate(THAI_DIGITS if digits == "thai" else {})
            self.assertEqual(page.caption("LB3"), shown)
            if looked_at:
                self.assert_whole(shown)
        self.assertEqual(page.errors(), [])

    def test_the_lowest_scores_in_arabic_digits(self):
        self.play_to("lowest", "arabic")

    def test_the_lowest_scores_in_thai_digits(self):
        self.play_to("lowest", "thai")

    def test_the_highest_scores_in_arabic_digits(self):
        self.play_to("highest", "arabic")

    def test_the_highest_scores_in_thai_digits(self):
        self.play_to("highest", "thai")


if __name__ == "__main__":
    browser.run(ScreenTest)
