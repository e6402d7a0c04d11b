"""The score shown whole at the ends of its range, in Arabic and Thai digits, on a phone and on
a larger screen, in Chromium headless.

Run by ctest: whole_numbers_test.py --site DIR WholeNumbersTest.test_NAME.
"""

import browser
from small_screen import CAPTION_INK, ScreenTest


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
