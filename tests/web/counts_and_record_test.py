"""The page with "?counts=A-B", and the session's record it keeps for the visit.

Run by ctest: counts_and_record_test.py --site DIR --desktop-grab PROGRAM CountsAndRecordTest.
"""

import desktop_page
from desktop_page import BrowserTest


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


if __name__ == "__main__":
    desktop_page.run()
