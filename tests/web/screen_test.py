"""The page fitted to phones', tablets' and desktops' screens, in Chromium headless.

Run by ctest: screen_test.py --site DIR. The form is drawn at one factor, the largest at
which its controls fit the screen, up or down; again after every resize and turn of the
screen; where that factor is below 1 (a phone), in an arrangement of its own (small_screen_test.py),
unless a factor is asked for: ?zoom=F keeps the form's own arrangement, at one CSS pixel per
pixel with ?zoom=1 where the screen has room. Its pictures come from the largest image of
their file when drawn larger than their own size. Nothing of the page scrolls, zooms,
refreshes, selects or opens a menu under a finger, though the browser may zoom it.
"""

import io
import shutil
import struct

from PIL import Image
from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site


# Places at one CSS pixel per pixel (left, top, width, height), as the desktop has them: the
# controls reach 793 pixels to the right and 489 down.
PLACES = {
    "Frame2": (568, 0, 225, 489),
    "Label1": (576, 16, 209, 41),
    "Image1": (8, 8, 443, 59),
    "LB4": (8, 72, 65, 73),
    "LB6": (8, 152, 553, 177),
    "LB(1)": (8, 336, 65, 73),
    "LB(0)": (296, 416, 65, 73),
    "Label2": (368, 416, 193, 73),
}
EXTENT = (793, 489)

SCREENS = {
    "phone in landscape": (844, 390, True),
    "phone in portrait": (390, 844, True),
    "tablet": (1180, 820, True),
    "large desktop": (1600, 1000, False),
    "small desktop": (640, 480, False),
}


def fitted(width, height):
    return min(width / EXTENT[0], height / EXTENT[1])


def icon_of_three_sizes(data):
    """An icon file with the 32x32 image of the icon file `data` first, then 64x64 and 128x128
    ones."""
    picture = served_site.decoded_images(data)[(32, 32)]
    images = []
    for size in (32, 64, 128):
        png = io.BytesIO()
        picture.resize((size, size), Image.NEAREST).save(png, "PNG")
        images.append((size, png.getvalue()))
    entries, data = b"", b""
    offset = 6 + 16 * len(images)
    for size, png in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(png),
                               offset + len(data))
        data += png
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


class ScreenTest(browser.SiteTest):
    def setUp(self):
        browser.new_tab(self.driver)

    def open(self, width, height, mobile, query=""):
        browser.emulate_screen(self.driver, width, height, mobile)
        return self.page.open(self.server.url + query)

    def assert_drawn_at(self, factor, width, height):
        state = self.page.state()
        for name, place in PLACES.items():
            with self.subTest(name):
                box = state["controls"][name]["box"]
                for got, expected in zip(box, place):
                    self.assertAlmostEqual(got, expected * factor, delta=0.51)
        sizes = self.driver.execute_script(
            "const r = document.getElementById('Form1').getBoundingClientRect();"
            "const e = document.scrollingElement;"
            "return [r.left, r.top, r.width, r.height, e.scrollWidth, e.scrollHeight,"
            "        innerWidth, innerHeight]")
        self.assertEqual([round(v) for v in sizes],
                         [0, 0, width, height, width, height, width, height],
                         "the form covers the page, and nothing is beyond it to scroll to")

    def test_the_form_fills_the_screen_at_one_factor(self):
        # A finger's screen, and one where the form would be drawn below its own size, have
        # arrangements of their own (small_screen_test.py): there the largest factor asked for
        # keeps the form's own arrangement at the fitted factor.
        for name, (width, height, mobile) in SCREENS.items():
            with self.subTest(name):
                own = fitted(width, height) >= 1 and not mobile
                self.open(width, height, mobile, "" if own else "?zoom=4")
                self.assert_drawn_at(fitted(width, height), width, height)
                self.assertEqual(self.page.errors(), [])

    def test_turning_the_screen_fits_the_form_again_and_keeps_the_question(self):
        page = self.open(844, 390, True, "?seed=5&zoom=4")
        page.click("LB2", by="touch")
        shown = page.shown_pictures()
        page.click("Im1(0)", by="touch")
        for width, height in ((390, 844), (1180, 820), (844, 390)):
            with self.subTest(f"{width}x{height}"):
                browser.emulate_screen(self.driver, width, height)
                self.assert_drawn_at(fitted(width, height), width, height)
                self.assertEqual(page.caption("LB1"), "1")
                self.assertEqual(page.shown_pictures(), shown[1:])
        page.drag(len(shown) % 10, "LB4", by="touch")
        self.assertEqual(page.caption("LB3"), "1")

    def test_zoom_1_shows_one_css_pixel_per_pixel_where_the_screen_has_room(self):
        for width, height, mobile in ((844, 390, True), (1180, 820, True), (1600, 1000, False)):
            with self.subTest(f"{width}x{height}"):
                self.open(width, height, mobile, "?zoom=1")
                self.assert_drawn_at(min(1, fitted(width, height)), width, height)

    def test_a_tile_is_carried_under_the_finger_at_any_factor(self):
        page = self.open(1180, 820, True, "?zoom=4")
        page.click("LB2", by="touch")
        factor = fitted(1180, 820)
        left, top, _, _ = page.state()["controls"]["LB(3)"]["box"]
        grab = (left + 10, top + 20)
        page.touch("touchStart", [(*grab, 1)])
        for to in ((500, 400), (900, 700), (40, 60)):
            page.touch("touchMove", [(*to, 1)])
            page.next_frame()
            copy = self.driver.execute_script(
                "const r = document.querySelector('.dragged').getBoundingClientRect();"
                "return [r.left, r.top, r.width, r.height]")
            self.assertAlmostEqual(copy[0], to[0] - 10, delta=factor)
            self.assertAlmostEqual(copy[1], to[1] - 20, delta=factor)
            self.assertAlmostEqual(copy[2], 65 * factor, delta=0.51)
            self.assertAlmostEqual(copy[3], 73 * factor, delta=0.51)
        page.touch("touchEnd", [])
        self.assertEqual(page.state()["copies"], 0)

    def test_pictures_come_from_the_image_that_fits_the_screen(self):
        folder = self.site_of_three_sized_pictures()
        try:
            server = served_site.Server(folder)
            try:
                # On a phone the pictures are drawn at one and a half times their size.
                for name, (width, height, mobile), query, natural, drawn in (
                        ("one device pixel a pixel", (1024, 700, False), "?zoom=1", 32, 32),
                        ("drawn larger", (1600, 1000, False), "", 128, 32),
                        ("a phone's dense screen", (844, 390, True), "", 128, 52)):
                    with self.subTest(name):
                        browser.emulate_screen(self.driver, width, height, mobile)
                        page = self.page.open(server.url + query)
                        page.click("LB2")
                        sizes = self.driver.execute_async_script("""
                            const done = arguments[arguments.length - 1];
                            const image = document.querySelector('[id="Im1(0)"] img');
                            image.decode().then(() => done(
                                [image.naturalWidth, image.offsetWidth, image.offsetHeight]));
                            """)
                        self.assertEqual(sizes, [natural, drawn, drawn])
            finally:
                server.stop()
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def site_of_three_sized_pictures(self):
        """A copy of the site whose pictures hold their 32, 64 and 128 px images."""
        folder = served_site.copy_of_site(self.site)
        served_site.change_pictures(folder, lambda path, data: icon_of_three_sizes(data)
                                if path.startswith("icons/") else data)
        return folder

    def natural_width_of_first_picture(self):
        return self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const image = document.querySelector('[id="Im1(0)"] img');
            image.decode().then(() => done(image.naturalWidth));""")

    def test_the_browser_may_zoom_the_page_which_is_fitted_again_to_the_zoom(self):
        # The viewport forbids no zoom, for a reader who needs one; only the board's
        # touch-action keeps a child's fingers from zooming it.
        page = self.open(844, 390, True)
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('meta[name=viewport]').content"),
            "width=device-width, initial-scale=1, minimum-scale=1, viewport-fit=cover")
        scale = "return visualViewport.scale"
        self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
        self.assertEqual(self.driver.execute_script(scale), 2, "the browser may zoom")
        self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
        # Zoomed on a screen of one device pixel a pixel, the pictures come from the larger
        # image of their file, as on a denser screen.
        folder = self.site_of_three_sized_pictures()
        try:
            server = served_site.Server(folder)
            try:
                browser.emulate_screen(self.driver, 1024, 700, False)
                page = self.page.open(server.url + "?zoom=1")
                page.click("LB2")
                self.assertEqual(self.natural_width_of_first_picture(), 32)
                self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
                self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "requestAnimationFrame(() => requestAnimationFrame(() => done()))")
                self.assertEqual(self.natural_width_of_first_picture(), 128)
                self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})
            finally:
                server.stop()
        finally:
            shutil.rmtree(folder, ignore_errors=True)

    def test_nothing_scrolls_zooms_refreshes_selects_or_opens_a_menu(self):
        page = self.open(844, 390, True)
        styles = self.driver.execute_script("""
            return [document.documentElement, document.body].map(e => {
                const s = getComputedStyle(e);
                return [s.touchAction, s.overscrollBehaviorY, s.userSelect, s.overflow];
            })""")
        self.assertEqual(styles, [["none", "none", "none", "hidden"]] * 2)
        self.driver.execute_script("""
            window.seen = {menus: 0, menusLeft: 0};
            window.addEventListener('contextmenu', event => {
                ++seen.menus;
                if (!event.defaultPrevented) ++seen.menusLeft;
            });""")
        x, y = page.centre("LB6")
        for dx, dy in ((0, -25), (0, 25), (-25, 0), (25, 0)):  # up, down (to refresh), across
            page.touch("touchStart", [(x, y, 1)])
            for step in range(1, 9):
                page.touch("touchMove", [(x + dx * step, y + dy * step, 1)])
            page.touch("touchEnd", [])
        page.touch("touchStart", [(x - 10, y, 1), (x + 10, y, 2)])  # two fingers spread
        for step in range(1, 9):
            page.touch("touchMove", [(x - 10 - 20 * step, y, 1), (x + 10 + 20 * step, y, 2)])
        page.touch("touchEnd", [])
        page.mouse("mousePressed", 20, 160)  # a stroke of the mouse over the text
        page.mouse("mouseMoved", 500, 250, "left")
        page.mouse("mouseReleased", 500, 250)
        page.long_press("LB6")
        page.mouse("mousePressed", x, y, "right")
        page.mouse("mouseReleased", x, y, "right")
        WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: d.execute_script(
            "return typeof window.seen === 'object' && seen.menus > 0"))
        page.next_frame()
        after = self.driver.execute_script("""
            return [visualViewport.scale, scrollX, scrollY, document.scrollingElement.scrollTop,
                    getSelection().toString(), typeof window.seen === 'object' && seen.menusLeft,
                    seen.menus > 0]""")
        self.assertEqual(after, [1, 0, 0, 0, "", 0, True])
        self.assertEqual(page.caption("LB3"), "?")


if __name__ == "__main__":
    browser.run(ScreenTest)
