"""The problem box on phones' screens, and on any screen from 320 x 480: its whole message
shown, no control covered but the message panel, and the message's text only from the panel's
bottom, each line of it whole (with a mouse, in the form's own arrangement, none but the
description)."""

import shutil

import browser
import served_site
import screens
from small_screen import CAPTION_INK, SCREENS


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


class ProblemBoxTests:
    """The problem box's tests of a ScreenTest, for SmallScreenTest."""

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
