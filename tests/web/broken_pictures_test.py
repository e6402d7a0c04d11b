"""The page with question pictures it cannot have: missing, damaged, or in a pack that fails,
each said as the desktop says it, the board still played, and mended by a fetch again.

Run by ctest: broken_pictures_test.py --site DIR --desktop-grab PROGRAM BrokenPicturesTest.
"""

import io
import os
import shutil
import tempfile

from PIL import Image, ImageChops, ImageStat
from selenium.webdriver.support.ui import WebDriverWait

import browser
import desktop_page
import served_site
from desktop_page import PLACES, BrowserTest, show_at
from draws import mt19937_draws


# Damaged question pictures, each made from a sound one, and what the page must make of them:
# the desktop's reason where the desktop cannot read the file, or None where it draws it.
UNREADABLE = "it is not a picture this program can read (Unable to read image data)"
DAMAGED_PICTURES = [
    ("only its directory", lambda data: data[:6 + 16 * data[4]], UNREADABLE),
    ("cut inside its first image", lambda data: data[:first_image_end(data) // 2], UNREADABLE),
    ("not a picture at all", lambda data: b"not a picture",
     "it is not a picture this program can read (Unsupported image format)"),
    ("an image count of 65,535", lambda data: data[:4] + b"\xff\xff" + data[6:], None),
    ("its largest image cut short", lambda data: cut_largest_image(data), None),
]


def cut_largest_image(data):
    """An icon file whose largest image, the last one stored, loses its second half."""
    count = int.from_bytes(data[4:6], "little")
    sizes = [(data[6 + 16 * i] or 256, int.from_bytes(data[14 + 16 * i:18 + 16 * i], "little"))
             for i in range(count)]
    return data[:len(data) - max(sizes)[1] // 2]


def first_image_end(data):
    """Where an icon file's first image ends."""
    return int.from_bytes(data[14:18], "little") + int.from_bytes(data[18:22], "little")


def damage_entry(data, path):
    """A pack with 32 bytes changed inside the picture of one path, its list as it was."""
    start = data.index(b"\n\n") + 2
    for line in data[:start - 2].split(b"\n")[1:-1]:
        size, _, name = line.split(b" ", 2)
        if name.decode() == path:
            middle = start + int(size) // 2
            return (data[:middle] + bytes(byte ^ 0x55 for byte in data[middle:middle + 32])
                    + data[middle + 32:])
        start += int(size)
    raise KeyError(path)


def change_listed_size(data, path):
    """A pack whose list gives one picture another size: every picture after it misplaced."""
    line = data.index(f" {path}\n".encode())
    line = data.rindex(b"\n", 0, line) + 1
    return data[:line] + (b"1" if data[line:line + 1] != b"1" else b"2") + data[line + 1:]


# The pack of a copy of the site (by folder) changed on the server, or answered by it with a
# fault; how its problem is retried; and what the box says, N being the first question's
# picture.
FIRST_PICTURE = "icons/30.ico"  # the first question's of seed 1
PACK_CHANGES = {
    "pack-gone": lambda data: None,
    "pack-short": lambda data: data[:len(data) // 2],
    "pack-entry": lambda data: damage_entry(data, FIRST_PICTURE),
    "pack-list": lambda data: change_listed_size(data, "icons/9.ico"),
    "pack-banner": lambda data: damage_entry(data, "assets/banner.png"),
}
SERVER_FAULTS = [("pack-404", "missing"), ("pack-500", "500"), ("pack-cut", "cut")]
UNREADABLE_DATA = "it is not a picture this program can read (Unable to read image data)"
PACK_FAULTS = [
    ("pack-gone", "Start", "The file {pack} could not be loaded: the file does not exist."),
    ("pack-404", "button", "The file {pack} could not be loaded: the file does not exist."),
    ("pack-500", "Start",
     "The file {pack} could not be loaded: the server answered 500 Internal Server Error."),
    ("pack-cut", "button", "The file {pack} could not be loaded: it was cut short: "),
    ("pack-short", "Start", "The file {pack} could not be loaded: it was cut short: "),
    ("pack-entry", "button", "The picture icons/N.ico in {pack} could not be loaded: "
                             + UNREADABLE_DATA + "."),
    ("pack-list", "Start", "The file {pack} could not be loaded: its list of pictures is damaged."),
    ("pack-banner", "button", "The picture assets/banner.png in {pack} could not be loaded: "
                              + UNREADABLE_DATA + "."),
]


class BrokenPicturesTest(BrowserTest):
    """A copy of the site with one question picture missing, one damaged and one holding
    several sizes; and in its folders, a copy for each kind of damaged picture, every question
    picture damaged alike, and one whose server fails to send them."""

    @classmethod
    def setUpClass(cls):
        # A seed whose first four questions draw pictures a, b, c, d: b is made missing and
        # c damaged, and a and d are neither.
        for seed in range(1, 1000):
            draws = mt19937_draws(seed)
            icons = []
            for question in range(4):
                next(draws)
                icons.append(int(next(draws) * 30 + 1))
                if question in (0, 3):  # answered: two more draws
                    next(draws)
                    next(draws)
            a, b, c, d = icons
            if len({b, c} | {a, d}) == len({a, d}) + 2 and b != c:
                break
        cls.seed, cls.missing, cls.damaged = seed, b, c
        cls.folder = tempfile.mkdtemp(prefix="mypabu-site-")
        shutil.copytree(desktop_page.SITE, cls.folder, dirs_exist_ok=True)

        def three_sizes(data):
            """The picture in a file of three sizes, the 32 x 32 one in the middle."""
            out, images = io.BytesIO(), served_site.decoded_images(data)
            images[max(images)].resize((64, 64)).save(
                out, format="ICO", sizes=[(16, 16), (32, 32), (64, 64)])
            return out.getvalue()

        # Picture b missing, c damaged, and the first question's in a file of three sizes.
        changes = {f"icons/{b}.ico": lambda data: None,
                   f"icons/{c}.ico": lambda data: b"not a picture",
                   f"icons/{a}.ico": three_sizes}
        served_site.change_pictures(cls.folder, lambda path, data: changes.get(path, bytes)(data))
        for name, damage, _ in DAMAGED_PICTURES:
            site = os.path.join(cls.folder, name.replace(" ", "-"))
            shutil.copytree(desktop_page.SITE, site)
            served_site.change_pictures(site, lambda path, data: damage(data)
                                    if path.startswith("icons/") else data)
        shutil.copytree(desktop_page.SITE, os.path.join(cls.folder, "failing"))
        shutil.copytree(desktop_page.SITE, os.path.join(cls.folder, "refetched"))
        for folder, _, _ in PACK_FAULTS:
            site = os.path.join(cls.folder, folder)
            shutil.copytree(desktop_page.SITE, site)
            pack = os.path.join(site, "pictures.pack")
            os.remove(pack + ".br")
            os.remove(pack + ".gz")
            if folder in PACK_CHANGES:
                with open(pack, "rb") as file:
                    data = PACK_CHANGES[folder](file.read())
                os.remove(pack)
                if data is not None:
                    with open(pack, "wb") as file:
                        file.write(data)
        cls.site = cls.folder
        super().setUpClass()
        cls.server.faults["failing/pictures.pack"] = "500"

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_a_picture_that_fails_leaves_a_playable_board(self):
        page = self.open(f"?seed={self.seed}")
        page.click("LB2")
        self.assertEqual(self.driver.execute_script(
            "const p = document.querySelector('[id=\"Im1(0)\"] img');"
            "return [p.naturalWidth, p.naturalHeight, p.width]"), [32, 32, 32],
            "the 32 x 32 image of the file")
        page.answer(len(page.shown_pictures()) % 10)
        self.assertEqual(page.caption("LB3"), "1")
        verdict = page.caption("LB6")
        for number, reason in ((self.missing, "the pack does not hold it"),
                               (self.damaged, "it is not a picture this program can read"
                                              " (Unsupported image format)")):
            with self.subTest(number=number):
                page.click("LB2")
                box = self.driver.find_element("css selector", ".problem")
                self.assertTrue(box.is_displayed())
                self.assertIn(f"The picture icons/{number}.ico in {self.url}pictures.pack could not"
                              f" be loaded: {reason}.", box.text)
                self.assertIn("Press Start to try again.", box.text)
                self.assertTrue(page.waiting())
                self.assertEqual(page.caption("LB3"), "1")
                self.assertEqual(page.caption("LB6"), verdict)
                r = box.rect
                for name, (left, top, width, height) in PLACES.items():
                    if page.shown(name):
                        self.assertFalse(r["x"] < left + width and left < r["x"] + r["width"]
                                         and r["y"] < top + height and top < r["y"] + r["height"],
                                         f"the box covers {name}")
        self.play_question(page, right=False)
        self.assertEqual(page.caption("LB3"), "0")

    def first_picture(self):
        """The first picture of the question, as the screen shows it."""
        shot = self.driver.find_element("id", "Im1(0)").screenshot_as_png
        return Image.open(io.BytesIO(shot)).convert("RGB")

    def start(self, folder, ratio):
        """The first question of seed 1 in that copy of the site; the number of its picture."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1024, "height": 768, "deviceScaleFactor": ratio, "mobile": False})
        self.addCleanup(show_at, self.driver, 1024, 768)
        page = self.open(f"{folder}{'/' if folder else ''}?seed=1")
        draws = mt19937_draws(1)
        next(draws)
        page.click("LB2")
        return page, int(next(draws) * 30 + 1)

    def test_each_damaged_picture_is_reported_or_drawn_as_on_the_desktop(self):
        cases = [(name.replace(" ", "-"), reason) for name, _, reason in DAMAGED_PICTURES]
        cases.append(("failing", "the server answered 500 Internal Server Error"))
        for folder, reason in cases:
            for ratio in (1, 2):
                with self.subTest(folder, ratio=ratio):
                    page, number = self.start(folder, ratio)
                    box = self.driver.find_elements("css selector", ".problem")
                    if reason is None:
                        self.assertFalse(box and box[0].is_displayed(), box and box[0].text)
                        drawn = self.first_picture()
                        self.start("", ratio)
                        difference = ImageStat.Stat(
                            ImageChops.difference(drawn, self.first_picture())).mean
                        # Where the largest is cut short, from the next image down: in the
                        # page's file, beside the largest, the 32 x 32 one, drawn larger.
                        self.assertLessEqual(max(difference), 0 if ratio == 1 else 12, difference)
                    elif folder == "failing":
                        self.assertTrue(box and box[0].is_displayed())
                        self.assertIn(f"The file {self.url}failing/pictures.pack could not be "
                                      f"loaded: {reason}.", box[0].text)
                        self.assertNotIn("icons/", box[0].text, "the pack alone is named")
                        self.assertTrue(page.waiting())
                    else:
                        self.assertTrue(box and box[0].is_displayed())
                        self.assertIn(f"The picture icons/{number}.ico in {self.url}{folder}/"
                                      f"pictures.pack could not be loaded: {reason}.", box[0].text)
                        self.assertTrue(page.waiting())

    def test_a_pack_that_fails_is_named_and_fetched_again(self):
        """Each failure of the pictures' pack, said at the Start that needs it (or, for the
        banner, once the form is shown) naming the file that failed alone, or the one picture
        of it that is damaged; once the file is back, the next Start after a Start or after the
        box's button draws the question."""
        pack = lambda folder: f"{self.url}{folder}/pictures.pack"
        for folder, retry, said in PACK_FAULTS:
            with self.subTest(folder, retry=retry):
                site = os.path.join(self.folder, folder)
                self.server.faults.update({f"{folder}/pictures.pack": fault
                                           for name, fault in SERVER_FAULTS if name == folder})
                page, number = self.start(folder, 1)
                box = self.driver.find_element("css selector", ".problem")
                self.assertTrue(box.is_displayed())
                text = box.text.replace(str(number) + ".ico", "N.ico")
                self.assertIn(said.format(pack=pack(folder)), text)
                # Only the file that failed: no picture of a pack that failed whole, and no
                # other picture beside the one damaged.
                self.assertNotIn("icons/" if said.startswith("The file") else "icons/1", text)

                for name, _ in SERVER_FAULTS:
                    self.server.faults.pop(f"{name}/pictures.pack", None)
                shutil.copy(os.path.join(desktop_page.SITE, "pictures.pack"), site)
                if retry == "Start":
                    page.click("LB2")
                else:
                    box.find_element("css selector", "button").click()
                WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: d.execute_script(
                    "return [...Module.pictures.values()].every(picture => picture.url)"))
                if page.shown_pictures():  # the banner's: a question had been drawn
                    page.answer(len(page.shown_pictures()) % 10)
                page.click("LB2")
                self.assertTrue(2 <= len(page.shown_pictures()) <= 10)
                self.assertEqual(self.driver.execute_script(
                    "return document.querySelector('[id=\"Image1\"] img').naturalWidth"), 443)


    def test_a_slow_or_stalled_fetch_again_mends_the_pictures(self):
        """The pack fails at the load; fetched again, it comes slowly (10 s in all, half a
        second between its pieces), or stalls, and is asked for again meanwhile, once the
        server is mended: either way the pictures are mended, for the next Start. A fetch
        again is let go once nothing has come for the watchdog's 8 s, never sooner."""
        pack = "refetched/pictures.pack"
        whole = "return [...Module.pictures.values()].every(picture => picture.url)"
        # Every answer from this server: the worker an earlier page of the class registered at
        # the site's root would keep the pack the first time it came whole.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Network.setBypassServiceWorker",
                        {"bypass": False})
        shown_box = lambda: WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: next((box for box in d.find_elements("css selector", ".problem")
                            if box.is_displayed()), None))
        for fault in ("throttled", "stall"):
            with self.subTest(fault):
                self.server.faults[pack] = "500"
                page, _ = self.start("refetched", 1)
                box = shown_box()
                self.server.faults[pack] = fault
                asked = self.server.requests.count("/" + pack)
                box.find_element("css selector", "button").click()
                if fault == "stall":
                    WebDriverWait(self.driver, browser.PATIENCE).until(
                        lambda d: self.server.requests.count("/" + pack) > asked)
                    # The server mended; the stalled answer still hangs.
                    self.server.faults.pop(pack)
                    page.click("LB2")
                    shown_box().find_element("css selector", "button").click()
                WebDriverWait(self.driver, browser.PATIENCE).until(
                    lambda d: d.execute_script(whole))
                self.server.faults.pop(pack, None)
                page.click("LB2")
                self.assertTrue(2 <= len(page.shown_pictures()) <= 10)
                self.assertFalse(self.driver.find_element("css selector", ".problem")
                                 .is_displayed())


if __name__ == "__main__":
    desktop_page.run()
