#!/usr/bin/env python3
"""The adult's panel on the page: opened by a press held on the banner by the mouse or a
finger, by Ctrl+Alt+S and by a screen reader's press of the banner, and by nothing else; a
dialog that keeps the focus and closes on Escape; a school's locked settings.json shown and
not changed; and the session's record offered as a download."""

import os
import time
import urllib.parse

from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site

SHOWN = ("const p = document.getElementById('panel');"
         "return !!p && getComputedStyle(p.parentNode).display !== 'none'")
IN_PANEL = "return document.getElementById('panel').contains(document.activeElement)"
# Long enough for the hold's timer on a slow machine.
WAIT = 30


class PanelCase(browser.SiteTest):
    """The page opened afresh for each test, with the panel's helpers."""

    def setUp(self):
        self.page.open(self.server.url + self.query())

    def query(self):
        return "?counts=2-2"

    def shown(self):
        return self.driver.execute_script(SHOWN)

    def wait_shown(self, shown=True):
        WebDriverWait(self.driver, WAIT).until(lambda d: self.shown() == shown)

    def wait_out_the_hold(self):
        """Past the hold's 2 s, with nothing opened."""
        time.sleep(2.5)
        self.page.next_frame()
        self.assertFalse(self.shown())

    def key(self, key, code, modifiers=0):
        for kind in ("rawKeyDown", "keyUp"):
            self.page.cdp("Input.dispatchKeyEvent", {
                "type": kind, "key": key, "code": code, "modifiers": modifiers,
                "windowsVirtualKeyCode": {"KeyS": 83, "Tab": 9, "Escape": 27}[code]})


class PanelTest(PanelCase):
    """The panel over the game's own settings."""

    def test_a_press_held_on_the_banner_opens_it(self):
        for by in ("mouse", "touch"):
            with self.subTest(by):
                self.setUp()
                x, y = self.page.centre("Image1")
                if by == "mouse":
                    self.page.mouse("mouseMoved", x, y, None)
                    self.page.mouse("mousePressed", x, y)
                else:
                    self.page.touch("touchStart", [(x, y, 1)])
                self.wait_shown()
                if by == "mouse":
                    self.page.mouse("mouseReleased", x, y)
                else:
                    self.page.touch("touchEnd", [])
                self.assertEqual(self.driver.execute_script(
                    "const p = document.getElementById('panel');"
                    "return [p.getAttribute('role'), p.getAttribute('aria-modal')]"),
                    ["dialog", "true"])
                self.assertTrue(self.driver.execute_script(IN_PANEL))
                self.assertEqual(self.page.errors(), [])

    def test_a_click_a_tap_or_a_drag_from_the_banner_opens_nothing(self):
        for by in ("mouse", "touch"):
            for gesture in ("click", "drag"):
                with self.subTest(by=by, gesture=gesture):
                    self.setUp()
                    x, y = self.page.centre("Image1")
                    if gesture == "click":
                        self.page.press_and_release([(x, y)], by)
                        self.wait_out_the_hold()
                        continue
                    if by == "mouse":
                        self.page.mouse("mouseMoved", x, y, None)
                        self.page.mouse("mousePressed", x, y)
                        self.page.mouse("mouseMoved", x + 40, y)
                    else:
                        self.page.touch("touchStart", [(x, y, 1)])
                        self.page.touch("touchMove", [(x + 40, y, 1)])
                    self.wait_out_the_hold()
                    if by == "mouse":
                        self.page.mouse("mouseReleased", x + 40, y)
                    else:
                        self.page.touch("touchEnd", [])
                    self.assertFalse(self.shown())

    def test_its_key_opens_it_the_focus_stays_inside_and_escape_closes_it(self):
        self.key("s", "KeyS", 1 | 2)  # Alt, Ctrl
        self.wait_shown()
        self.assertTrue(self.driver.execute_script(IN_PANEL))
        for _ in range(14):
            self.key("Tab", "Tab")
            self.assertTrue(self.driver.execute_script(IN_PANEL))
        for _ in range(14):
            self.key("Tab", "Tab", 8)  # Shift
            self.assertTrue(self.driver.execute_script(IN_PANEL))
        self.key("Escape", "Escape")
        self.wait_shown(False)

    def test_a_screen_reader_opens_it_by_the_banner_and_closes_it_by_its_button(self):
        self.assertEqual(self.driver.execute_script(
            "const b = document.getElementById('Image1');"
            "return [b.getAttribute('role'), b.getAttribute('aria-label')]"),
            ["button", browser.BANNER])
        self.driver.execute_script("document.getElementById('Image1').click()")
        self.wait_shown()
        self.driver.execute_script("document.querySelector('#panel button.close').click()")
        self.wait_shown(False)

    def test_a_choice_waits_for_the_next_question_and_is_in_the_address(self):
        self.page.click("LB2")
        shown = self.page.shown_pictures()
        self.driver.execute_script("document.getElementById('Image1').click()")
        self.wait_shown()
        self.driver.execute_script(
            "document.querySelectorAll('#panel input[name=counts]')[1].click()")
        address = self.driver.execute_script(
            "return document.querySelector('#panel input.address').value")
        self.assertTrue(address.endswith("/?counts=2-5"), address)
        self.driver.execute_script("document.querySelector('#panel button.close').click()")
        self.assertEqual(self.page.shown_pictures(), shown)
        self.assertEqual(self.page.caption("LB3"), "?")

    def test_the_download_holds_the_record_with_a_byte_order_mark(self):
        self.page.click("LB2")
        self.page.click("Im1(0)")
        self.page.drag(2, "LB4")  # right, one picture counted
        self.page.click("LB2")
        self.page.drag(5, "LB4")  # wrong
        self.page.click("LB2")
        self.page.drag(2, "LB4")  # right, uncounted
        self.key("s", "KeyS", 1 | 2)
        self.wait_shown()
        link = self.driver.execute_script(
            "const a = document.querySelector('#panel a[download]');"
            "return [a.getAttribute('download'), a.href]")
        self.assertEqual(link[0], "mypabu-record.csv")
        prefix = "data:text/csv;charset=utf-8,"
        self.assertTrue(link[1].startswith(prefix), link[1][:40])
        text = urllib.parse.unquote(link[1][len(prefix):])
        self.assertTrue(text.startswith("\ufeffquestion,started,count,tapped,answer,right,"
                                        "seconds,score\n"), text)
        rows = [row.split(",") for row in text.splitlines()[1:]]
        self.assertEqual([row[:1] + row[2:6] + row[7:] for row in rows],
                         [["1", "2", "1", "2", "1", "1"], ["2", "2", "0", "5", "0", "0"],
                          ["3", "2", "0", "2", "1", "1"]])


class LockedPanelTest(PanelCase):
    """A school's settings.json with its lock: shown, and nothing changes."""

    @classmethod
    def setUpClass(cls):
        cls.site = served_site.copy_of_site(PanelCase.site)
        with open(os.path.join(cls.site, "settings.json"), "w") as file:
            file.write('{"counts": "2-3", "zoom": 1, "lock": true}')
        super().setUpClass()

    def query(self):
        return "?counts=2-5"

    def test_its_values_are_shown_and_cannot_be_changed(self):
        self.key("s", "KeyS", 1 | 2)
        self.wait_shown()
        state = self.driver.execute_script(
            "const inputs = [...document.querySelectorAll('#panel input[type=radio],"
            " #panel input[type=checkbox]')];"
            "return {checked: inputs.filter(i => i.checked).map(i => i.nextSibling.textContent),"
            " disabled: inputs.every(i => i.disabled),"
            " locked: !document.querySelector('#panel .locked').hidden,"
            " address: document.querySelector('#panel input.address').value}")
        self.assertEqual(state["checked"][0], "2 - 3")
        self.assertTrue(state["disabled"])
        self.assertTrue(state["locked"])
        self.assertTrue(state["address"].endswith("/?counts=2-3&zoom=1"), state["address"])
        self.assertEqual(self.page.errors(), [])


if __name__ == "__main__":
    # The site named by --site for both classes.
    browser.run(PanelCase)
