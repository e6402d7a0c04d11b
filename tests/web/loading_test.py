"""The page while it loads, in Chromium headless: never a blank page.

Run by ctest: loading_test.py --site DIR.
Before the program has arrived the page draws the board, with the game's title and a bar that
fills as the files arrive, in the browser's own faces. A file the page needs that cannot be had
(gone from the site, answered with 404 or 500, cut short on the way or on the server, stalled,
damaged), the page itself too, is named on the board, alone, with what went wrong with it, in
Thai and for the adult, with a button that loads the page again, which then plays once the file
is back.
"""

import os
import re
import shutil

import browser
import screens
import served_site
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

# What the page says of a load that failed: its alert, on the board or on the page's own note.
FAILED = """
return [...document.querySelectorAll('[role=alert]')].filter(e => !e.hidden)
    .map(e => e.innerText).join('\\n') || null;
"""

FACES = ["fonts/LiberationSerif-Bold.woff2", "fonts/DejaVuSans-Bold.woff2", "fonts/Loma.woff2",
         "fonts/Loma-Bold.woff2"]
# The face no text of the first board is drawn in, fetched once the board is shown.
LATER_FACE = "fonts/DejaVuSans.woff2"
PAGE_FILES = ["index.html", "mypabu.wasm", "mypabu.js", "pictures.pack", *FACES, LATER_FACE]


def damaged(data):
    """32 bytes changed near the start: a program that does not compile, a face that does not
    decode."""
    return data[:16] + b"}" * 32 + data[48:]


def damaged_page(data):
    """One byte of the page's loader changed, minified or not: a script that does not parse."""
    loader = re.compile(rb"\(\(\)\s*=(>)\s*\{\s*if\s*\(watchdog\.failed\)")
    found = loader.search(data)
    assert found
    return data[:found.start(1)] + b"<" + data[found.end(1):]


# Each fault: what the server is told or what becomes of the file on it, and how the page says
# it; None for a file whose size goes into what is said.
FAULTS = [
    ("gone", None, "the file does not exist"),
    ("missing", "missing", "the file does not exist"),
    ("500", "500", "the server answered 500 Internal Server Error"),
    ("cut", "cut", "it was cut short: "),
    ("stall", "stall", "it stopped arriving for 8 s"),
    ("damaged", None, "it is damaged"),
    ("short", None, None),
]

FORM_SHOWN = ("const f = document.getElementById('Form1');"
              "return !!f && f.style.display === ''")

# The question as drawn: how many pictures, the picture shown, whether the tiles answer.
QUESTION = """
const shown = [...document.querySelectorAll('[id^="Im1("]')]
    .filter(picture => picture.style.display !== 'none');
return [shown.length, shown.length ? shown[0].querySelector('img').src : null,
        !document.getElementById('LB(1)').classList.contains('disabled')];
"""


class LoadingTest(browser.SiteTest):
    page_load = "none"  # a page is looked at while it loads, or stalls

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server.stop()
        cls.folder = served_site.copy_of_site(cls.site)
        cls.server = served_site.Server(cls.folder, real=True)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def tearDown(self):
        self.server.clear_faults()

    def loading(self):
        return self.driver.execute_script(LOADING)

    def open_with(self, faults, page=""):
        self.server.faults = dict(faults)
        self.driver.get("about:blank")
        self.driver.get_log("browser")  # what earlier pages said
        self.driver.execute_cdp_cmd("Network.enable", {})
        # Each visit a first one: the worker a played page registered is passed by.
        self.driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.driver.get(self.server.url + page)

    def plays(self):
        """The form shown, and a press on Start draws a question (once its picture is in)."""
        WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: d.execute_script(FORM_SHOWN))
        self.assertIsNone(self.loading())
        self.page.click("LB2")
        WebDriverWait(self.driver, 30).until(lambda d: self.page.shown_pictures())
        self.assertTrue(2 <= len(self.page.shown_pictures()) <= 10)

    def press_try_again(self):
        """The alert's button pressed with the mouse, as an adult does: on whatever lies on
        top at its centre."""
        x, y = self.driver.execute_script(
            "const button = [...document.querySelectorAll('[role=alert]')]"
            "    .find(alert => !alert.hidden).querySelector('button');"
            "const box = button.getBoundingClientRect();"
            "return [box.left + box.width / 2, box.top + box.height / 2];")
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.page.mouse(kind, x, y, None if kind == "mouseMoved" else "left")

    def change_file(self, file, change):
        """The site's file as change(data) makes it, None removing it; its precompressed copies
        go, as the README says to do when replacing a file of a site."""
        path = os.path.join(self.folder, file)
        for copy in (path + ".br", path + ".gz"):
            if os.path.exists(copy):
                os.remove(copy)
        with open(path, "rb") as original:
            data = change(original.read())
        os.remove(path)
        if data is not None:
            with open(path, "wb") as changed:
                changed.write(data)

    def restore(self, file):
        for name in (file, file + ".br", file + ".gz"):
            if os.path.exists(os.path.join(self.site, name)):
                shutil.copy(os.path.join(self.site, name), os.path.join(self.folder, name))

    def test_a_file_that_cannot_be_had_is_named_alone_and_tried_again(self):
        rows = [(file, *fault) for file in ["mypabu.wasm", "mypabu.js", *FACES] for fault in FAULTS]
        rows += [(file, "stall", "stall", "it stopped arriving for 8 s")
                 for file in ["index.html", "pictures.pack"]]
        # The page stalled once its board is drawn, where the board lay over the note's
        # button; and the page damaged, which was said as a stall.
        rows += [("index.html", "late stall", "late stall", "it stopped arriving for 8 s"),
                 ("index.html", "damaged page", None, "it is damaged")]
        for file, fault, served, reason in rows:
            with self.subTest(file=file, fault=fault):
                size = os.path.getsize(os.path.join(self.site, file))
                changes = {"gone": lambda data: None, "damaged": damaged,
                           "damaged page": damaged_page,
                           "short": lambda data: data[:len(data) // 2]}
                if fault in changes:
                    self.change_file(file, changes[fault])
                self.addCleanup(self.restore, file)
                self.open_with({file: served} if served else {},
                               "index.html" if file == "index.html" else "")
                WebDriverWait(self.driver, browser.PATIENCE).until(
                    lambda d: d.execute_script(FAILED))
                said = [line for line in self.driver.execute_script(FAILED).splitlines() if line]
                self.assertTrue(said[0].startswith("โหลดเกมไม่สำเร็จ"), said)
                reason = reason or f"it was cut short: {size // 2} of {size} bytes came."
                adult = next(line for line in said if line.startswith("The file "))
                self.assertTrue(adult.startswith(
                    f"The file {self.server.url}{file} could not be loaded: {reason}"), adult)
                for other in PAGE_FILES:
                    if other != file:
                        self.assertNotIn(other, adult)
                self.assertEqual(self.driver.title, "::: My Pabu :::")
                self.assertFalse(self.driver.execute_script(FORM_SHOWN))

                self.server.clear_faults()
                self.restore(file)
                self.press_try_again()
                self.plays()

    def test_a_face_fetched_after_the_board_that_cannot_be_had_is_said_and_the_game_plays(self):
        for fault, served, reason in FAULTS:
            if fault == "stall":
                continue  # nothing watches it once the board is gone: the game plays on
            with self.subTest(fault=fault):
                size = os.path.getsize(os.path.join(self.site, LATER_FACE))
                changes = {"gone": lambda data: None, "damaged": damaged,
                           "short": lambda data: data[:len(data) // 2]}
                if fault in changes:
                    self.change_file(LATER_FACE, changes[fault])
                self.addCleanup(self.restore, LATER_FACE)
                self.open_with({LATER_FACE: served} if served else {})
                self.plays()
                reason = reason or f"it was cut short: {size // 2} of {size} bytes came."
                said = f"The file {self.server.url}{LATER_FACE} could not be loaded: {reason}"
                WebDriverWait(self.driver, 30).until(lambda d: any(
                    said in entry["message"] for entry in d.get_log("browser")))
                self.restore(LATER_FACE)

    def test_a_start_before_its_picture_draws_its_question_once_the_picture_is_in(self):
        """The pictures' pack held back by the server after the form's own pictures: the
        form is shown, and a Start pressed then leaves the board as it was, saying nothing; once
        the rest of the pack arrives, the question that Start drew is drawn, the same as where
        the pack came whole first."""
        self.open_with({}, "?seed=1")
        self.plays()
        drawn = self.driver.execute_script(QUESTION)
        pictures = served_site.site_pictures(self.folder)
        with open(os.path.join(self.folder, "pictures.pack"), "rb") as pack:
            head = pack.read().index(b"\n\n") + 2
        held = head + sum(len(data) for path, data in pictures if not path.startswith("icons/"))
        self.open_with({"pictures.pack": held}, "?seed=1")
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(FORM_SHOWN))
        self.assertFalse(self.driver.execute_script("return Module.pictures.has('icons/1.ico')"),
                         "the question pictures held back")
        self.page.click("LB2")
        self.assertEqual(self.driver.execute_script(QUESTION), [0, None, False])
        self.assertFalse(self.driver.execute_script("return !!document.querySelector('.problem')"))
        self.server.clear_faults()
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(QUESTION)[0])
        self.assertEqual(self.driver.execute_script(QUESTION), drawn)

    def test_the_board_is_drawn_before_the_program_arrives(self):
        self.open_with({"mypabu.wasm": "slow"})
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: (self.loading() or {}).get("share", 0))
        first = self.loading()
        self.assertEqual(first["title"], "::: My Pabu :::")
        self.assertEqual(self.driver.title, "::: My Pabu :::")
        self.assertEqual(first["titleFont"], "serif", "the browser's own face, no web font")
        self.assertEqual(first["background"], "rgb(192, 192, 255)")
        self.assertEqual(first["box"], "rgb(0, 0, 0)")
        self.assertIsNone(first["failed"])
        self.assertFalse(self.driver.execute_script(FORM_SHOWN))
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: self.loading()["share"] > first["share"], "the bar fills")
        self.server.clear_faults()
        self.plays()
        self.assertEqual(self.page.errors(), [])

    def test_a_load_slower_than_the_watchdog_in_all_plays(self):
        """The program in 20 pieces half a second apart: 10 s in all, more than the watchdog's
        8 s, though never 8 s without a byte. The watchdog waits on progress, not on the
        whole."""
        self.open_with({"mypabu.wasm": "throttled"})
        self.plays()
        self.assertIsNone(self.driver.execute_script(FAILED))

    def test_the_board_stands_where_the_form_will(self):
        boxes = ("const box = e => { const r = e.getBoundingClientRect();"
                 "                   return [r.left, r.top, r.width, r.height]; };"
                 "return arguments[0].map(s => box(document.querySelector(s)));")
        for name, size, pointer, _ in screens.SCREENS:
            with self.subTest(name):
                browser.new_tab(self.driver)
                browser.emulate_screen(self.driver, *size, mobile=pointer == "finger")
                self.open_with({"mypabu.wasm": "slow"})
                WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: self.loading())
                board = self.driver.execute_script(boxes, ["#loading .frame", "#loading .box"])
                self.server.clear_faults()
                self.plays()
                form = self.driver.execute_script(boxes, ["#Frame2", "#LB6"])
                for part, loading, played in zip(("frame", "message panel"), board, form):
                    for got, expected in zip(loading, played):
                        self.assertAlmostEqual(got, expected, delta=1, msg=f"{part}: {loading}"
                                               f" while loading, {played} in play")


if __name__ == "__main__":
    browser.run(LoadingTest)
