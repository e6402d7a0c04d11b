"""The game's page in Chromium headless as it opens and as it is played, with real pointer
input through WebDriver.

Run by ctest: page_test.py --site DIR --desktop-grab PROGRAM PageTest.
"""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.mouse_button import MouseButton
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
import desktop_page
import served_site
from browser import CLOSE_DESCRIPTION, ENCOURAGEMENT, INSTRUCTION, OPEN_DESCRIPTION, PRAISE, WELCOME
from desktop_page import DISABLED_AT_START, HIDDEN_AT_START, LAYOUT, BrowserTest, Page, show_at
from draws import first_seed


class PageTest(BrowserTest):
    # The page as it opens.

    def test_loads_with_no_console_error(self):
        page = self.open()
        self.assertEqual(page.errors(), [])
        self.assertEqual(self.driver.title, "::: My Pabu :::")
        icon = self.driver.execute_script("return document.getElementById('icon').href")
        self.assertTrue(icon.endswith("/assets/window.ico"), icon)
        # The face no text of the first board is drawn in comes once the board is shown.
        faces = WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "const faces = [...document.fonts].map(f => [f.family, f.weight, f.status]);"
            "return faces.length === 5 && faces.every(f => f[2] !== 'loading') && faces"))
        self.assertEqual(sorted(faces), [["MS Sans Serif", "400", "loaded"],
                                         ["MS Sans Serif", "700", "loaded"],
                                         ["MS Sans Serif Thai", "400", "loaded"],
                                         ["MS Sans Serif Thai", "700", "loaded"],
                                         ["Times New Roman", "700", "loaded"]])

    def test_what_the_first_question_needs_is_asked_for_with_the_page(self):
        """The program, each face of the first board and the file of every picture the
        program shows are each asked for once, by the page's own preload links, before the
        program's code is in; the face no text of the first board is drawn in, once, after."""
        self.open()
        fetched = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e =>"
            "    [new URL(e.name).pathname.slice(1), e.initiatorType, e.startTime, e.responseEnd])")
        faces = [path for path, _, _, _ in fetched if path.startswith("fonts/")]
        self.assertEqual(len(faces), 5, faces)
        program = min(end for path, _, _, end in fetched if path == "mypabu.js")
        later = "fonts/DejaVuSans.woff2"
        for path in ["mypabu.wasm", "mypabu.js", "pictures.pack", *faces]:
            with self.subTest(path):
                asked = [(kind, start) for name, kind, start, _ in fetched if name == path]
                self.assertEqual(len(asked), 1, asked)
                self.assertEqual(asked[0][0] == "link", path != later)
                self.assertEqual(asked[0][1] < program, path != later)
        pictures = self.driver.execute_script("return Module.picturePaths()")
        self.assertEqual(len(pictures), 32)
        self.assertEqual(sorted(path for path, _ in
                                served_site.site_pictures(self.site or desktop_page.SITE)),
                         sorted(pictures), "the file holds every picture the program shows")

    def test_controls_stand_where_the_layout_puts_them(self):
        seed = first_seed(lambda draws: int(draws[0] * 9 + 1) == 9)
        page = self.open(f"?seed={seed}")
        page.click("LB2")
        self.assertEqual(len(page.shown_pictures()), 10)
        page.click("Label1")
        for name, container, place, label in LAYOUT:
            with self.subTest(name):
                self.assertEqual(page.rect(name), place)
                self.assertEqual(self.driver.execute_script(
                    "return document.getElementById(arguments[0]).parentElement.id", name),
                    container)
                if label:
                    caption, size, bold = label
                    if name != "Label1":
                        self.assertEqual(page.caption(name),
                                         INSTRUCTION if name == "LB6" else caption)
                    style = self.driver.execute_script(
                        "const s = getComputedStyle(document.getElementById(arguments[0]));"
                        "return [s.fontSize, s.fontWeight]", name)
                    self.assertEqual(style, [f"{size}px", "700" if bold else "400"])
        page = self.open()
        for name, _, _, label in LAYOUT:
            with self.subTest(f"{name} at start"):
                self.assertEqual(page.shown(name), name not in HIDDEN_AT_START)
                if label:
                    self.assertEqual(page.enabled(name), name not in DISABLED_AT_START)
                    self.assertEqual(page.caption(name), label[0])

    def test_captions_wrap_into_centred_lines_inside_their_label(self):
        self.open()
        lines = self.driver.execute_script(
            "const p = document.getElementById('LB6').getBoundingClientRect();"
            "return [...document.querySelectorAll('#LB6 .line')].map(l => {"
            "  const r = document.createRange(), last = l.lastChild.firstChild;"
            "  r.setStart(l.firstChild.firstChild, 0);"
            "  r.setEnd(last, last.data.trimEnd().length);"
            "  const b = r.getBoundingClientRect();"
            "  return [l.textContent, b.left - p.left, p.right - b.right, b.top - p.top]; })")
        self.assertGreaterEqual(len(lines), 2)
        self.assertEqual("".join(text for text, *_ in lines), WELCOME)
        for text, left, right, top in lines:
            with self.subTest(text):
                self.assertGreater(left, 1)
                self.assertGreater(right, 1)
                self.assertLessEqual(abs(left - right), 2)
        self.assertLessEqual(lines[0][3], 2, "laid out from the top edge")

    # Playing.

    def test_whole_questions_move_the_score_and_show_the_verdict(self):
        page = self.open()
        for answers, score in ([True], "1"), ([True, True, False], "1"), ([False, False], "-2"):
            with self.subTest(answers=answers):
                page = self.open()
                for right in answers:
                    self.play_question(page, right)
                    self.assertIn(page.caption("LB6"), PRAISE if right else ENCOURAGEMENT)
                    self.assertTrue(page.waiting())
                self.assertEqual(page.caption("LB3"), score)
        self.assertEqual(page.errors(), [])

    def test_counting_hides_each_picture_clicked(self):
        page = self.open()
        page.click("LB2")
        shown = page.shown_pictures()
        for clicked, picture in enumerate(shown, start=1):
            page.click(f"Im1({picture})")
            self.assertEqual(page.caption("LB1"), str(clicked))
            self.assertFalse(page.shown(f"Im1({picture})"))
        page.click_at(*page.centre(f"Im1({shown[0]})"))  # where a hidden picture was
        self.assertEqual(page.caption("LB1"), str(len(shown)))
        page.answer(len(shown) % 10)
        self.assertEqual(page.caption("LB3"), "1")

    def test_drops_elsewhere_change_nothing(self):
        elsewhere = {
            "the tile itself": (40, 372),
            "another tile": (112, 452),
            "a picture": (105, 113),
            "the picture frame, between pictures": (125, 113),
            "Start": (464, 372),
            "the message panel": (284, 240),
            "the description toggle": (680, 36),
            "the empty window": (400, 540),
            "the page beyond the form": (1000, 700),
        }
        for where, point in elsewhere.items():
            with self.subTest(where):
                page = self.open()
                page.click("LB2")
                count = len(page.shown_pictures())
                page.click("Im1(0)")
                page.drag(count % 10, point)
                self.assertEqual(page.caption("LB3"), "?")
                self.assertEqual(page.caption("LB1"), "1")
                self.assertEqual(page.caption("LB6"), INSTRUCTION)
                self.assertEqual(len(page.shown_pictures()), count - 1)
                self.assertTrue(page.enabled("LB(1)"))
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelectorAll('.dragged').length"), 0)
                page.answer(count % 10)
                self.assertEqual(page.caption("LB3"), "1")

    def test_any_button_touch_and_pen_play(self):
        for name, button, kind in (("right button", MouseButton.RIGHT, interaction.POINTER_MOUSE),
                                   ("middle button", MouseButton.MIDDLE,
                                    interaction.POINTER_MOUSE),
                                   ("touch", MouseButton.LEFT, interaction.POINTER_TOUCH),
                                   ("pen", MouseButton.LEFT, interaction.POINTER_PEN)):
            with self.subTest(name):
                page = self.open()
                page.tap("LB2", kind)
                self.assertEqual(page.caption("LB6"), INSTRUCTION)
                count = len(page.shown_pictures())
                page.tap("Im1(0)", kind)
                self.assertEqual(page.caption("LB1"), "1")
                page.drag(count % 10, page.centre("LB4"), button, kind)
                self.assertEqual(page.caption("LB3"), "1")
                self.assertTrue(page.waiting())

    def test_disabled_tiles_and_hidden_pictures_get_nothing(self):
        page = self.open()
        page.drag(3, page.centre("LB4"))
        self.assertEqual(page.caption("LB3"), "?")
        self.assertEqual(page.caption("LB6"), WELCOME)
        page.click_at(*page.centre("Im1(0)"))
        self.assertEqual(page.caption("LB1"), "?")
        page.click("LB2")
        self.assertEqual(page.caption("LB6"), INSTRUCTION)
        page.click("LB2")  # disabled now: a second click starts nothing
        self.assertEqual(page.caption("LB6"), INSTRUCTION)

    def test_the_copy_of_a_dragged_tile_follows_the_pointer(self):
        page = self.open()
        page.click("LB2")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(40, 372).pointer_down().move_to_location(
            200, 250)
        actions.perform()
        copy = self.driver.execute_script(
            "const c = document.querySelector('.dragged'); const r = c.getBoundingClientRect();"
            "return [r.left, r.top, r.width, r.height, c.textContent]")
        self.assertEqual([round(v) for v in copy[:4]], [168, 214, 65, 73])
        self.assertEqual(copy[4], "1")
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*page.centre("LB4")).pointer_up()
        actions.perform()
        self.assertNotEqual(page.caption("LB3"), "?")
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('.dragged').length"), 0)

    def test_description_toggle_works_in_both_states(self):
        page = self.open()
        for board in ("waiting", "asking"):
            with self.subTest(board):
                page.click("Label1")
                self.assertEqual(page.caption("Label1"), CLOSE_DESCRIPTION)
                self.assertTrue(page.shown("Label3"))
                page.click("Label1")
                self.assertEqual(page.caption("Label1"), OPEN_DESCRIPTION)
                self.assertFalse(page.shown("Label3"))
                page.click("LB2")

    def test_a_double_click_does_one_thing(self):
        page = self.open()
        page.double_click("Label1")
        self.assertTrue(page.shown("Label3"))
        self.assertEqual(page.caption("Label1"), CLOSE_DESCRIPTION)
        page.double_click("LB2")
        self.assertEqual(page.caption("LB6"), INSTRUCTION)
        count = len(page.shown_pictures())
        page.double_click("Im1(0)")
        self.assertEqual(page.caption("LB1"), "1")
        self.assertEqual(len(page.shown_pictures()), count - 1)
        # Every press on a tile drags it, a double click's second too: its release over the
        # answer box answers, once.
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(*page.centre(f"LB({count % 10})"))
        actions.pointer_action.pointer_down().pointer_up().pointer_down()
        actions.pointer_action.move_to_location(*page.centre("LB4")).pointer_up()
        actions.perform()
        self.assertEqual(page.caption("LB3"), "1", "the second press drags the tile")
        self.assertIn(page.caption("LB6"), PRAISE)
        self.assertTrue(page.waiting())
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('.dragged').length"), 0)
        self.play_question(page, right=True)
        self.assertEqual(page.caption("LB3"), "2")

    def test_exit_ends_the_game_and_the_way_back_brings_a_fresh_one(self):
        """Exit leaves the title and one button, "Play again" in Thai and English, at least
        88 x 44 CSS pixels, with the focus; clicked, or reached by Tab and pressed by Enter, it
        brings a fresh game, as a new visit does, and a question is played in it."""
        for board, press in (("waiting", "click"), ("asking", "keys")):
            with self.subTest(board):
                page = self.open()
                if board == "asking":
                    page.click("LB2")
                page.click("Label2")
                self.assertIsNone(self.driver.execute_script(
                    "return document.getElementById('Form1')"))
                self.assertEqual(self.driver.find_element("css selector", ".ended h1").text,
                                 "::: My Pabu :::")
                again = self.driver.find_element("css selector", ".ended button")
                self.assertEqual(again.text, "เล่นอีกครั้ง / Play again")
                self.assertTrue(self.driver.execute_script(
                    "return document.activeElement === arguments[0]", again))
                left, top, width, height = self.driver.execute_script(
                    "const r = arguments[0].getBoundingClientRect();"
                    "return [r.left, r.top, r.width, r.height]", again)
                self.assertGreaterEqual(width, 88)
                self.assertGreaterEqual(height, 44)
                page.click_at(464, 372)
                page.click_at(40, 372)
                self.assertEqual(page.errors(), [])
                if press == "click":
                    page.click_at(int(left + width / 2), int(top + height / 2))
                else:
                    self.driver.execute_script("document.activeElement.blur()")
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
                    self.assertTrue(self.driver.execute_script(
                        "return document.activeElement === arguments[0]", again))
                    ActionChains(self.driver).send_keys(Keys.ENTER).perform()
                page = Page(self.driver, self.driver.current_url)
                self.assertEqual(page.caption("LB3"), "?")
                self.assertEqual(page.caption("LB6"), WELCOME)
                self.play_question(page, right=True)
                self.assertEqual(page.caption("LB3"), "1")
                self.assertEqual(page.errors(), [])

    def test_exit_closes_a_window_the_page_may_close(self):
        """A window opened by a script, as an installed app's is, closes at Exit."""
        self.open()
        opener = self.driver.current_window_handle
        self.driver.execute_script("window.open(arguments[0], 'game')", self.url)
        game = next(h for h in self.driver.window_handles if h != opener)
        self.driver.switch_to.window(game)
        show_at(self.driver, 1024, 768)
        page = Page(self.driver, self.url)
        page.click("Label2")
        WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: game not in d.window_handles)
        self.driver.switch_to.window(opener)

    # Pictures.

    def test_pictures_show_at_their_own_size(self):
        page = self.open()
        page.click("LB2")
        for i in page.shown_pictures():
            size = self.driver.execute_script(
                "const p = document.querySelector(arguments[0] + ' img');"
                "return [p.complete, p.naturalWidth, p.naturalHeight, p.width, p.height]",
                f"[id='Im1({i})']")
            self.assertEqual(size, [True, 32, 32, 32, 32])
        banner = self.driver.execute_script(
            "const p = document.querySelector('[id=Image1] img');"
            "return [p.naturalWidth, p.naturalHeight]")
        self.assertEqual(banner, [443, 59])


if __name__ == "__main__":
    desktop_page.run()
