"""The page while it loads, in Chromium headless: never a blank page.

Run by ctest: loading_test.py --site DIR.
Before the program has arrived the page draws the board, with the game's title and a bar that
fills as the files arrive, in the browser's own faces. A file the page needs that cannot be had
(missing, answered with 500, cut short, stalled) is said on the board in Thai and for the
adult, with a button that loads the page again, which then plays once the file is back.
"""

import browser
from selenium.webdriver.support.ui import WebDriverWait

FAILED_THAI = "โหลดเกมไม่สำเร็จ ลองใหม่อีกครั้งนะคะ"

# The board as the loading page draws it: what shows, the bar's share, and the faces used.
LOADING = """
const loading = document.getElementById('loading');
if (!loading) return null;
const failed = loading.querySelector('.failed');
const title = loading.querySelector('.title');
return {title: title.textContent, titleFont: getComputedStyle(title).fontFamily,
        share: parseFloat(loading.querySelector('.fill').style.width),
        failed: failed.hidden ? null : failed.innerText,
        background: getComputedStyle(document.documentElement).backgroundColor,
        box: getComputedStyle(loading.querySelector('.box')).backgroundColor,
        faces: [...document.fonts].filter(f => f.status === 'loaded').length};
"""

FORM_SHOWN = ("const f = document.getElementById('Form1');"
              "return !!f && f.style.display === ''")


class LoadingTest(browser.SiteTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server.stop()
        cls.server = browser.Server(cls.site, real=True)

    def tearDown(self):
        self.server.clear_faults()

    def loading(self):
        return self.driver.execute_script(LOADING)

    def open_with(self, faults):
        self.server.faults = dict(faults)
        self.driver.get("about:blank")
        self.driver.get_log("browser")  # what earlier pages said
        self.driver.execute_cdp_cmd("Network.enable", {})
        # Each visit a first one: the worker a played page registered is passed by.
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.driver.get(self.server.url)

    def plays(self):
        """The form shown, and a press on Start draws a question."""
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(FORM_SHOWN))
        self.assertIsNone(self.loading())
        self.page.click("LB2")
        self.assertTrue(2 <= len(self.page.shown_pictures()) <= 10)

    def test_a_file_that_cannot_be_had_is_said_and_tried_again(self):
        rows = [(file, fault) for file in ["mypabu.wasm", "mypabu.js"]
                for fault in ["missing", "500", "cut", "stall"]]
        rows.append(("pictures.pack", "stall"))
        for file, fault in rows:
            with self.subTest(file=file, fault=fault):
                self.open_with({file: fault})
                WebDriverWait(self.driver, 30).until(
                    lambda d: (self.loading() or {}).get("failed"))
                said = [line for line in self.loading()["failed"].splitlines() if line]
                self.assertEqual(said[0], FAILED_THAI)
                self.assertTrue(said[1].startswith("The game could not be loaded: "), said)
                if file.startswith("mypabu"):
                    self.assertIn(file, said[1])
                self.assertEqual(self.driver.title, "::: My Pabu :::")
                self.assertFalse(self.driver.execute_script(FORM_SHOWN))

                self.server.clear_faults()
                self.driver.execute_script(
                    "document.querySelector('#loading .failed button').click()")
                self.plays()

    def test_the_board_is_drawn_before_the_program_arrives(self):
        self.open_with({"mypabu.wasm": "slow"})
        WebDriverWait(self.driver, 30).until(lambda d: (self.loading() or {}).get("share", 0))
        first = self.loading()
        self.assertEqual(first["title"], "::: My Pabu :::")
        self.assertEqual(self.driver.title, "::: My Pabu :::")
        self.assertEqual(first["titleFont"], "serif", "the browser's own face, no web font")
        self.assertEqual(first["background"], "rgb(192, 192, 255)")
        self.assertEqual(first["box"], "rgb(0, 0, 0)")
        self.assertIsNone(first["failed"])
        self.assertFalse(self.driver.execute_script(FORM_SHOWN))
        WebDriverWait(self.driver, 30).until(
            lambda d: self.loading()["share"] > first["share"], "the bar fills")
        self.server.clear_faults()
        self.plays()
        self.assertEqual(self.page.errors(), [])


if __name__ == "__main__":
    browser.run(LoadingTest)
