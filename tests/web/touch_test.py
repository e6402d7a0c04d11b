"""The game played by touch on phones and tablets, in Chromium headless with real touch input
(the DevTools protocol's touch points).

Run by ctest: touch_test.py --site DIR. At a phone's size in landscape and in portrait and at
a tablet's: a finger drags a tile as the mouse does, its copy under the finger; a tap counts
a picture and presses "Start", "Exit", the way back after it and the toggle; a second finger during a press changes
nothing, so one press gives at most one drop; a long press does only what the press does.
"""

import time

import browser


OPEN_DESCRIPTION = "เปิดคำอธิบาย"
CLOSE_DESCRIPTION = "ปิดคำอธิบาย"

SCREENS = {
    "phone in landscape": (844, 390),
    "phone in portrait": (390, 844),
    "tablet": (1180, 820),
}


class TouchTest(browser.SiteTest):
    def on_every_screen(self, play):
        """Plays on the page opened fresh at each screen size, with no menu and no error."""
        for name, (width, height) in SCREENS.items():
            with self.subTest(name):
                browser.new_tab(self.driver)
                browser.emulate_screen(self.driver, width, height)
                self.page.open(self.server.url)
                self.count_menus()
                play(self.page)
                self.assertEqual(self.driver.execute_script("return menusLeft"), 0)
                self.assertEqual(self.page.errors(), [])

    def count_menus(self):
        """Counts the browser's menus the page lets open, from now on."""
        self.driver.execute_script("""
            window.menusLeft = 0;
            addEventListener('contextmenu', e => e.defaultPrevented || ++menusLeft);""")

    def start(self):
        page = self.page
        page.click("LB2", by="touch")
        shown = page.shown_pictures()
        self.assertTrue(2 <= len(shown) <= 10)
        self.assertEqual(page.caption("LB6"), browser.INSTRUCTION)
        return len(shown)

    def assert_waiting(self):
        controls = self.page.state()["controls"]
        self.assertTrue(controls["LB2"]["enabled"])
        self.assertFalse(any(controls[f"LB({k})"]["enabled"] for k in range(10)))
        self.assertEqual(self.page.shown_pictures(), [])
        self.assertEqual((controls["LB4"]["caption"], controls["LB1"]["caption"]), ("?", "?"))
        self.assertEqual(self.page.state()["copies"], 0)

    def assert_asking(self, count, counted=None):
        state = self.page.state()
        self.assertEqual(state["controls"]["LB6"]["caption"], browser.INSTRUCTION)
        self.assertEqual(state["controls"]["LB1"]["caption"], counted or "?")
        self.assertEqual(len(self.page.shown_pictures()), count - int(counted or 0))
        self.assertTrue(state["controls"]["LB(1)"]["enabled"])
        self.assertEqual(state["copies"], 0)

    def test_whole_questions_by_touch_right_and_wrong(self):
        def play(page):
            for right, score in ((True, "1"), (False, "0"), (False, "-1"), (True, "0")):
                count = self.start()
                for counted, picture in enumerate(page.shown_pictures(), start=1):
                    page.click(f"Im1({picture})", by="touch")
                    self.assertEqual(page.caption("LB1"), str(counted))
                page.drag(count % 10 if right else count - 1, "LB4", by="touch")
                self.assertIn(page.caption("LB6"),
                              browser.PRAISE if right else browser.ENCOURAGEMENT)
                self.assertEqual(page.caption("LB3"), score)
                self.assert_waiting()

        self.on_every_screen(play)

    def test_the_carried_tile_stays_under_the_finger(self):
        def play(page):
            count = self.start()
            tile = f"LB({count % 10})"
            left, top, width, height = page.state()["controls"][tile]["box"]
            grab = (left + width / 4, top + height / 3)
            # The copy stands on the form's grid: a pixel of it is `scale` pixels of the page.
            scale = self.driver.execute_script(
                "const form = document.getElementById('Form1');"
                "return form.getBoundingClientRect().width / form.offsetWidth")
            page.touch("touchStart", [(*grab, 1)])
            for to in (page.centre("LB6"), page.centre("Label1"), page.centre("LB4")):
                page.touch("touchMove", [(*to, 1)])
                page.next_frame()
                copy = self.driver.execute_script(
                    "const c = document.querySelectorAll('.dragged');"
                    "const r = c[0].getBoundingClientRect();"
                    "return [c.length, r.left, r.top, r.width, r.height, c[0].textContent]")
                self.assertEqual(copy[0], 1)
                self.assertAlmostEqual(copy[1], to[0] - width / 4, delta=max(1.5, scale))
                self.assertAlmostEqual(copy[2], to[1] - height / 3, delta=max(1.5, scale))
                self.assertAlmostEqual(copy[3], width, delta=0.5)
                self.assertAlmostEqual(copy[4], height, delta=0.5)
                self.assertEqual(copy[5], str(count % 10 or 10))
            page.touch("touchEnd", [])
            self.assertEqual(page.caption("LB3"), "1", "dropped on the answer box, not the copy")
            self.assert_waiting()

        self.on_every_screen(play)

    def test_a_tap_presses_the_toggle_start_and_exit(self):
        def play(page):
            page.click("Label1", by="touch")
            self.assertEqual(page.caption("Label1"), CLOSE_DESCRIPTION)
            self.assertTrue(page.state()["controls"]["Label3"]["shown"])
            time.sleep(0.6)  # two taps closer than this on one control are a double click
            page.click("Label1", by="touch")
            self.assertEqual(page.caption("Label1"), OPEN_DESCRIPTION)
            self.assertFalse(page.state()["controls"]["Label3"]["shown"])
            self.start()
            page.click("Label2", by="touch")
            self.assertFalse(page.state()["formShown"])
            # The way back took no click from the tap on Exit; tapped itself, it brings a
            # fresh game.
            left, top, width, height = self.driver.execute_script(
                "const r = document.querySelector('.ended button').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height]")
            self.assertEqual(self.driver.execute_script("return menusLeft"), 0)
            page.press_and_release([(left + width / 2, top + height / 2)], "touch")
            page.shown()
            self.count_menus()
            self.assertEqual(page.caption("LB3"), "?")

        self.on_every_screen(play)

    def fingers(self, *steps):
        """Two fingers, each step what each does, in order, first finger first: ("down",
        control), ("move", control), "up", or None for nothing."""
        down = {}
        for step in steps:
            for finger, action in enumerate(step, start=1):
                if action == "up":
                    self.page.touch("touchEnd", [(*down.pop(finger), finger)])
                elif action:
                    kind, control = action
                    down[finger] = self.page.centre(control)
                    self.page.touch("touchStart" if kind == "down" else "touchMove",
                                    [(x, y, id) for id, (x, y) in sorted(down.items())])

    def test_a_second_finger_during_a_press_changes_nothing(self):
        def play(page):
            count = self.start()
            right, wrong = f"LB({count % 10})", f"LB({count - 1})"
            # The second finger taps a picture and "Start", and carries the right tile to the
            # answer box, while the first holds a wrong tile: nothing is counted or answered.
            self.fingers((("down", wrong), ("down", "Im1(0)")),
                         (None, "up"),
                         (None, ("down", "LB2")),
                         (None, "up"),
                         (None, ("down", right)),
                         (("move", "LB6"), ("move", "LB4")),
                         (None, "up"),
                         ("up", None))
            self.assert_asking(count)
            # The first finger lifts first: the second, still down, gives nothing after it.
            self.fingers((("down", wrong), ("down", right)),
                         (("move", "Frame1"), ("move", "LB4")),
                         ("up", None),
                         (None, ("move", "LB4")),
                         (None, "up"))
            self.assert_asking(count)
            # One press, one drop: a second finger over the answer box adds no answer.
            self.fingers((("down", right), None),
                         (("move", "LB4"), ("down", "LB4")),
                         ("up", None),
                         (None, "up"))
            self.assertEqual(page.caption("LB3"), "1")
            self.assertIn(page.caption("LB6"), browser.PRAISE)
            self.assert_waiting()

        self.on_every_screen(play)

    def test_a_long_press_does_only_what_the_press_does(self):
        def play(page):
            welcome = page.caption("LB6")
            page.long_press("LB(3)")  # a disabled tile
            self.assertEqual(page.caption("LB6"), welcome)
            page.long_press("LB2")  # pressed and released on "Start": a click
            count = len(page.shown_pictures())
            self.assertTrue(2 <= count <= 10)
            self.assert_asking(count)
            page.long_press(f"LB({count % 10})")  # dropped on itself
            self.assert_asking(count)
            page.long_press("Im1(0)")
            self.assert_asking(count, counted="1")
            page.long_press("LB6")
            self.assertEqual(self.driver.execute_script("return getSelection().toString()"), "")
            page.drag(count % 10, "LB4", by="touch")
            self.assertEqual(page.caption("LB3"), "1")

        self.on_every_screen(play)


if __name__ == "__main__":
    browser.run(TouchTest)
