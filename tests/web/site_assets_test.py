"""The site's fonts and pictures, made for the page, drawn exactly as the desktop's files.

Run by ctest: site_assets_test.py --site DIR --source-root DIR --icons DIR --assets DIR [CLASS]
- FontSubsetTest: every text the game can show, in every face at every size the page draws,
  from the whole TrueType face and from the site's woff2 cut of it, in Chromium headless: the
  two screenshots must be the same, pixel for pixel. A face draws of each text the runs the page
  draws in it: a Thai face its runs of Thai script, any other face the rest.
- CompactPicturesTest: each picture of the site's pictures.pack beside the file it was made
  from: each image the page draws from decoded to the same pixels, colours and alpha, and both
  shown in Chromium at the sizes the page draws it, at device pixel ratios 1, 2, 3.
"""

import argparse
import base64
import io
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageChops

import browser
import served_site

SITE = SOURCE_ROOT = ICONS = ASSETS = None

# Each face the page declares: its family and weight there, the desktop's file, the site's.
FACES = [
    ("Times New Roman", 700, "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"),
    ("MS Sans Serif", 400, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
    ("MS Sans Serif", 700, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"),
    ("MS Sans Serif Thai", 400, "/usr/share/fonts/truetype/tlwg/Loma.ttf"),
    ("MS Sans Serif Thai", 700, "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"),
]
# The sizes the page draws text at (12, 24, 36 and 48 points), and what zoom makes of them,
# in CSS pixels at a device pixel ratio.
SIZES = [(16, 1), (32, 1), (48, 1), (64, 1), (21, 1), (16, 2), (16, 3), (24, 2)]

FACES_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><style>
@font-face { font-family: "Face"; font-weight: %(weight)d; src: url("%(file)s"); }
body { margin: 0; background: white; color: black; }
div { font: %(style)s %(size)dpx "Face", monospace; white-space: pre; width: max-content; }
</style></head><body></body></html>
"""


def script(character):
    """Thai, another script's letter, or None for what takes the script of the run it is in:
    digits, signs, spaces, punctuation (web/text_measure.cpp)."""
    point = ord(character)
    if 0x0E00 <= point <= 0x0E7F:
        return "Thai"
    if (point < 0x80 and not character.isalpha()) or 0x2000 <= point <= 0x206F:
        return None
    return "Other"


def runs(text, thai):
    """The runs of the text a Thai face draws (thai), or any other face: each character in the
    script of the last letter before it, or at the start of the first."""
    scripts = [script(character) for character in text]
    current = next((found for found in scripts if found), None)
    drawn = []
    for character, found in zip(text, scripts):
        current = found or current
        if (current == "Thai") == thai:
            drawn.append(character)
        elif drawn and drawn[-1] != "\n":
            drawn.append("\n")
    return "".join(drawn).split("\n")


def texts():
    output = subprocess.run([sys.executable, os.path.join(SOURCE_ROOT, "tools", "page_fonts.py"),
                             "--source-root", SOURCE_ROOT, "--texts"],
                            check=True, capture_output=True, text=True).stdout
    return output.splitlines()


def full_page_screenshot(driver, ratio):
    """The whole page, beyond the window too, in device pixels."""
    width, height = driver.execute_script(
        "return [document.documentElement.scrollWidth, document.documentElement.scrollHeight]")
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": False})
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
    return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")


class FontSubsetTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="mypabu-fonts-")
        cls.server = served_site.Server(cls.folder)
        cls.driver = browser.chromium()
        cls.texts = texts()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def drawn(self, file, weight, size, ratio, thai):
        """The runs of every text this face draws, one a line, as a screenshot."""
        name = os.path.basename(file)
        page = f"{name}-{size}.html"
        with open(os.path.join(self.folder, page), "w", encoding="utf-8") as out:
            out.write(FACES_PAGE % {"weight": weight, "file": name, "size": size,
                                    "style": "bold" if weight >= 700 else "normal"})
        self.driver.get(self.server.url + page)
        status = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "for (const text of arguments[0])"
            "    document.body.appendChild(document.createElement('div')).textContent = text;"
            "document.fonts.ready.then(() => done([...document.fonts].map(f => f.status)));",
            [run for text in self.texts for run in runs(text, thai) if run.strip()])
        self.assertEqual(status, ["loaded"], f"{name} is not the face drawn")
        return full_page_screenshot(self.driver, ratio)

    def test_every_text_draws_the_same_from_the_cut_face(self):
        self.assertIn("ยินดีต้อนรับค่ะ กดปุ่ม Start เพื่อเริ่มเล่นเกมส์ คณิตศาสตร์ ได้เลยค่ะ", self.texts)
        self.assertIn("๐๑๒๓๔๕๖๗๘๙", self.texts)
        for family, weight, whole in FACES:
            base = os.path.splitext(os.path.basename(whole))[0]
            cut = os.path.join(SITE, "fonts", base + ".woff2")
            shutil.copy(whole, self.folder)
            shutil.copy(cut, self.folder)
            for size, ratio in SIZES:
                with self.subTest(face=base, size=size, ratio=ratio):
                    thai = family.endswith(" Thai")
                    expected = self.drawn(whole, weight, size, ratio, thai)
                    actual = self.drawn(cut, weight, size, ratio, thai)
                    self.assertEqual(actual.size, expected.size)
                    self.assertIsNotNone(ImageChops.invert(expected).getbbox(), "nothing drawn")
                    self.assertIsNone(ImageChops.difference(actual, expected).getbbox(),
                                      "the cut face draws differently")

    def test_licences_beside_the_fonts(self):
        for name in ["LiberationSerif", "DejaVuSans", "Loma"]:
            with self.subTest(name=name):
                with open(os.path.join(SITE, "fonts", name + ".copyright"), encoding="utf-8") as f:
                    self.assertIn("icense", f.read())


# Each picture of the site and the desktop's file it is made from.
PICTURES = [*[(f"icons/{n}.ico", f"icons/{n}.ico") for n in range(1, 31)],
            ("assets/banner.png", "assets/banner.gif"),
            ("assets/placeholder.ico", "assets/placeholder.ico")]

# Shows each picture given as it is drawn on the page, whole, then the images of an icon file
# the page draws from, each alone at its own size: its 32 x 32 one and its largest.
PICTURES_PAGE = """<!DOCTYPE html>
<html><head><style>
body { margin: 0; background: rgb(192, 192, 255); }
img { display: block; image-rendering: auto; }
</style></head><body><script>
function images(bytes) {
    const view = new DataView(bytes.buffer);
    if (view.getUint16(0, true) !== 0 || view.getUint16(2, true) !== 1)
        return [];
    const alone = [];
    for (let i = 0; i < view.getUint16(4, true); ++i) {
        const entry = 6 + 16 * i, size = view.getUint32(entry + 8, true);
        const stream = bytes.subarray(view.getUint32(entry + 12, true)).subarray(0, size);
        // A WebP image, as the site's own are, is drawn alone, as the page draws it.
        const webp = String.fromCharCode(...stream.subarray(8, 12)) === "WEBP";
        const one = webp ? stream : new Uint8Array(22 + size);
        if (!webp) {
            one.set(bytes.subarray(0, 6));
            one.set(bytes.subarray(entry, entry + 16), 6);
            new DataView(one.buffer).setUint16(4, 1, true);
            new DataView(one.buffer).setUint32(18, 22, true);
            one.set(stream, 22);
        }
        alone.push({blob: new Blob([one]), side: bytes[entry] || 256, webp});
    }
    const largest = Math.max(...alone.map(image => image.side));
    return alone.filter(image => image.side === 32 || image.side === largest);
}
async function show(files, width, height) {
    for (const file of files) {
        const bytes = new Uint8Array(await (await fetch(file)).arrayBuffer());
        const alone = images(bytes);
        // A file of WebP images is drawn from its largest, as the page draws it and as the
        // browser draws a whole icon file.
        const whole = alone.some(image => image.webp)
            ? alone.reduce((a, b) => b.side > a.side ? b : a).blob : new Blob([bytes]);
        const shown = [{blob: whole, width, height}, ...alone];
        for (const {blob, side, width, height} of shown) {
            const image = document.body.appendChild(new Image());
            image.src = URL.createObjectURL(blob);
            image.style.width = (width || side) + "px";
            image.style.height = (height || side) + "px";
            await image.decode();
        }
    }
}
</script></body></html>
"""


class CompactPicturesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="mypabu-pictures-")
        packed = dict(served_site.site_pictures(SITE))
        for site, desktop in PICTURES:
            for kind, path in (("site", site), ("desktop", desktop)):
                target = os.path.join(cls.folder, kind, path)
                os.makedirs(os.path.dirname(target), exist_ok=True)
                if kind == "site":
                    with open(target, "wb") as file:
                        file.write(packed[site])
                else:
                    shutil.copy(os.path.join(ICONS if desktop.startswith("icons/") else ASSETS,
                                             os.path.basename(desktop)), target)
        with open(os.path.join(cls.folder, "show.html"), "w") as out:
            out.write(PICTURES_PAGE)
        cls.server = served_site.Server(cls.folder)
        cls.driver = browser.chromium()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def test_every_image_decodes_to_the_desktops_pixels(self):
        for site, desktop in PICTURES:
            with self.subTest(picture=site):
                files = [os.path.join(self.folder, kind, path)
                         for kind, path in (("site", site), ("desktop", desktop))]
                stored, original = (pathlib.Path(file).read_bytes() for file in files)
                actual, expected = map(served_site.decoded_images, (stored, original))
                self.assertEqual(list(actual), list(expected), "the sizes the page draws from")
                for side in expected:
                    self.assertEqual(actual[side].tobytes(), expected[side].tobytes(),
                                     f"the {side} pixels differ")
                if site.startswith("icons/"):
                    self.assertIn(b"WEBP", stored, "stored as the smaller WebP")

    def drawn(self, files, width, height, ratio):
        self.driver.get(self.server.url + "show.html")
        self.driver.execute_async_script(
            "show(...arguments).then(arguments[arguments.length - 1])", files, width, height)
        return full_page_screenshot(self.driver, ratio)

    def test_every_picture_draws_as_the_desktops_file(self):
        """The same pixels drawn; of a WebP image, whose decoded pixels are the file's own (the
        test above), within one level where it is partly transparent: the browser's WebP
        decoder rounds its colours' product with the alpha otherwise than its PNG and icon
        decoders."""
        groups = [(PICTURES[:30], 32, 32, 1), (PICTURES[30:31], 443, 59, 0),
                  (PICTURES[31:], 32, 32, 0)]
        for pictures, width, height, rounding in groups:
            for ratio in (1, 2, 3):
                with self.subTest(picture=pictures[0][0], ratio=ratio):
                    actual = self.drawn([f"site/{site}" for site, _ in pictures], width, height,
                                        ratio)
                    expected = self.drawn([f"desktop/{desktop}" for _, desktop in pictures],
                                          width, height, ratio)
                    self.assertEqual(actual.size, expected.size)
                    difference = ImageChops.difference(actual, expected)
                    self.assertLessEqual(max(high for _, high in difference.getextrema()),
                                         rounding)


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    for option in ["--site", "--source-root", "--icons", "--assets"]:
        parser.add_argument(option, required=True)
    arguments, rest = parser.parse_known_args()
    SITE, SOURCE_ROOT = arguments.site, arguments.source_root
    ICONS, ASSETS = arguments.icons, arguments.assets
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)
