"""The page beside the desktop program: each message split into the same lines as in the
window, and a screenshot of the page against a grab of the window, control by control.

Run by ctest: desktop_likeness_test.py --site DIR --desktop-grab PROGRAM CLASS.
"""

import json
import os
import shutil
import subprocess
import tempfile
import unittest

from PIL import Image

import desktop_page
import served_site
from browser import ENCOURAGEMENT, INSTRUCTION, PRAISE, WELCOME
from desktop_page import HIDDEN_AT_START, LAYOUT, PLACES, BrowserTest, Page, chromium
from draws import first_seed, mt19937_draws


class WrappingTest(BrowserTest):
    def test_messages_wrap_as_in_the_window(self):
        """Each text the message panel can show, split into the same lines as the desktop's."""
        output = subprocess.run([desktop_page.DESKTOP_GRAB, "--lines"], check=True,
                                capture_output=True, text=True).stdout
        desktop = {entry["text"]: entry for entry in map(json.loads, output.splitlines())}
        self.assertEqual(len(desktop), 22)
        page = self.open()
        self.assert_laid_out_alike(page, desktop[WELCOME])
        page.click("LB2")
        self.assert_laid_out_alike(page, desktop[INSTRUCTION])
        for messages, draw, right in ((PRAISE, 2, True), (ENCOURAGEMENT, 3, False)):
            for index, message in enumerate(messages):
                with self.subTest(message):
                    seed = first_seed(lambda d: int(d[draw] * 10) == index)
                    page = self.open(f"?seed={seed}")
                    self.play_question(page, right)
                    self.assertEqual(page.caption("LB6"), message)
                    self.assert_laid_out_alike(page, desktop[message])

    def assert_laid_out_alike(self, page, desktop):
        """The same lines, at the same tops, and centred alike: the browser and the desktop
        shape the same faces, and their hinting of the Latin face (the "Start" of the welcome
        text) puts a line's ink within two pixels."""
        self.assertEqual(page.lines("LB6"), desktop["lines"])
        for (left, top), (desktop_left, desktop_top) in zip(page.line_places("LB6"),
                                                            desktop["places"]):
            self.assertEqual(top, desktop_top)
            self.assertLessEqual(abs(left - desktop_left), 2)


class DesktopLikenessTest(unittest.TestCase):
    """A screenshot of the page and a grab of the desktop window, both 792 x 573, agree
    control by control: borders, backgrounds, pictures and the colours of the text."""

    def grabs(self, query="", desktop_arguments=(), start=False):
        """The page's screenshot and the desktop's grab, as images."""
        folder = tempfile.mkdtemp(prefix="mypabu-grab-")
        self.addCleanup(shutil.rmtree, folder, True)
        desktop_file, page_file = os.path.join(folder, "desktop.png"), os.path.join(folder, "page.png")
        subprocess.run([desktop_page.DESKTOP_GRAB, desktop_file, *map(str, desktop_arguments)],
                       check=True)
        server = served_site.Server(desktop_page.SITE)
        # The controls reach one pixel beyond the window's 792: a page one pixel wider holds
        # them at one CSS pixel per pixel, and its screenshot is cut to the window's size.
        driver = chromium(793, 573)
        try:
            page = Page(driver, server.url + query)
            if start:
                page.click("LB2")
            driver.save_screenshot(page_file)
        finally:
            driver.quit()
            server.stop()
        images = (Image.open(page_file).convert("RGB").crop((0, 0, 792, 573)),
                  Image.open(desktop_file).convert("RGB"))
        for image in images:
            self.assertEqual(image.size, (792, 573))
        return images

    def compare_points(self, page, desktop, name, points, tolerance=0):
        """The same colour at each point; a tolerance for the edges of a picture, blended with
        what is behind it by each side's own rounding."""
        for where, point in points.items():
            with self.subTest(f"{name}, {where}"):
                if tolerance:
                    difference = max(abs(a - b) for a, b in
                                     zip(page.getpixel(point), desktop.getpixel(point)))
                    self.assertLessEqual(difference, tolerance, (page.getpixel(point),
                                                                 desktop.getpixel(point)))
                else:
                    self.assertEqual(page.getpixel(point), desktop.getpixel(point))

    def compare_edges(self, page, desktop, names):
        """Borders at the corners, and the background inside."""
        for name in names:
            left, top, width, height = PLACES[name]
            right, bottom = min(left + width, 792) - 1, top + height - 1
            self.compare_points(page, desktop, name, {
                "top-left corner": (left, top), "inside the corner": (left + 1, top + 1),
                "bottom-right corner": (right, bottom), "background": (left + 4, bottom - 4)})

    def compare_text(self, page, desktop, shown):
        """Each colour appears inside the label on both."""
        for name, colour in shown:
            left, top, width, height = PLACES[name]
            box = (left + 2, top + 2, left + width - 2, top + height - 2)
            for image, which in ((page, "page"), (desktop, "desktop")):
                with self.subTest(f"{name}: text in {colour} on the {which}"):
                    self.assertIn(colour, {c for _, c in image.crop(box).getcolors(1 << 16)})

    def test_as_the_window_opens(self):
        page, desktop = self.grabs()
        self.compare_edges(page, desktop, [name for name, *_ in LAYOUT
                                           if name not in HIDDEN_AT_START])
        for name in ("Frame1", "Frame2"):
            self.compare_points(page, desktop, name, {"centre": self.centre(name)})
        left, top, _, _ = PLACES["Image1"]
        self.compare_points(page, desktop, "Image1",
                            {f"banner {x}, {y}": (left + x, top + y)
                             for x in range(0, 443, 37) for y in range(0, 59, 11)})
        self.compare_points(page, desktop, "the window",
                            {str(point): point for point in ((10, 560), (700, 500), (791, 200))})
        self.compare_text(page, desktop, (
            ("LB6", (0, 255, 0)), ("LB3", (255, 128, 0)), ("Label1", (0, 0, 255)),
            ("LB2", (0, 0, 128)), ("LB(1)", (128, 128, 128)), ("LB(1)", (255, 255, 255)),
            ("Label2", (192, 192, 255)), ("LB4", (255, 255, 0)), ("LB1", (255, 0, 0))))

    def test_in_a_question(self):
        seed = first_seed(lambda draws: int(draws[0] * 9 + 1) == 7)
        draws = mt19937_draws(seed)
        pictures, icon = int(next(draws) * 9 + 1) + 1, int(next(draws) * 30 + 1)
        page, desktop = self.grabs(f"?seed={seed}", (pictures, icon), start=True)
        for i in range(10):
            left, top, width, height = PLACES[f"Im1({i})"]
            self.compare_points(page, desktop, f"Im1({i})",
                                {f"{x}, {y}": (left + x, top + y)
                                 for x in range(width) for y in range(height)}, tolerance=2)
        self.compare_edges(page, desktop, ["LB(1)", "LB(0)", "LB2"])
        self.compare_text(page, desktop, (
            ("LB(1)", (192, 255, 192)), ("LB(0)", (192, 255, 192)), ("LB2", (128, 128, 128)),
            ("LB2", (255, 255, 255)), ("LB6", (0, 255, 0))))

    def assert_ink_alike(self, page, desktop, shown):
        """The ink of each label's text, found by its colour, covers the same box on both
        within a pixel: the same face and size, at the same place."""
        for name, colour in shown:
            left, top, width, height = PLACES[name]
            boxes = []
            for image in (page, desktop):
                inked = [(x, y) for x in range(left + 1, left + width - 1)
                         for y in range(top + 1, top + height - 1)
                         if image.getpixel((x, y)) == colour]
                self.assertTrue(inked, f"no text in {name}")
                xs, ys = [x for x, _ in inked], [y for _, y in inked]
                boxes.append((min(xs), min(ys), max(xs), max(ys)))
            with self.subTest(f"{name}: ink of {colour}"):
                for got, expected in zip(*boxes):
                    self.assertLessEqual(abs(got - expected), 1, boxes)

    def test_thai_text_stands_where_the_desktop_draws_it(self):
        """Guards against runs of Thai script set lower on the page than on the desktop, as
        when a Thai face's own line height moved its line's baseline."""
        page, desktop = self.grabs()
        self.assert_ink_alike(page, desktop, (("LB6", (0, 255, 0)), ("Label1", (0, 0, 255))))

    def test_thai_digits_as_on_the_desktop(self):
        """The tiles' Thai digits in the same face, at the same size and place and in the same
        colour (grey, disabled) as the desktop draws them."""
        page, desktop = self.grabs("?digits=thai", ("--digits=thai",))
        self.compare_edges(page, desktop, [f"LB({k})" for k in range(10)])
        self.assert_ink_alike(page, desktop, [(f"LB({k})", (128, 128, 128)) for k in range(10)])

    @staticmethod
    def centre(name):
        left, top, width, height = PLACES[name]
        return left + width // 2, top + height // 2


if __name__ == "__main__":
    desktop_page.run()
