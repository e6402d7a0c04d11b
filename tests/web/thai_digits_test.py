"""The page with "?digits=thai": the numbers in Thai digits, the game as it was.

Run by ctest: thai_digits_test.py --site DIR --desktop-grab PROGRAM ThaiDigitsTest.
"""

import desktop_page
from browser import ENCOURAGEMENT, PRAISE
from desktop_page import BrowserTest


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


if __name__ == "__main__":
    desktop_page.run()
