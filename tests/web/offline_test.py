"""The page offline and installable, in Chromium headless.

Run by ctest: offline_test.py --site DIR --worker-script OFFLINE_CMAKE --worker-template JS.
After one visit the page starts and plays with no network at all: the browser's network
emulation is offline and the server is gone. A new version of the site replaces the kept
copy at the next visit. The manifest and the worker meet the browser's installability rules.
"""

import argparse
import collections
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import unittest

from selenium.webdriver.support.ui import WebDriverWait

import browser
import served_site
from kept_copies import (CONTROLLED, CUT_KEPT, KEPT, KEPT_BYTES, KEPT_PAGE, KEPT_SIZE,
                         PICTURES_WHOLE, SAME_PICTURE, SETTLED)

SITE = None
WORKER_SCRIPT = None
WORKER_TEMPLATE = None


def worker_version(folder):
    with open(os.path.join(folder, "service-worker.js"), encoding="utf-8") as worker:
        return re.search(r'const version ?= ?"([0-9a-f]{16})"', worker.read()).group(1)


def site_files(folder):
    files = []
    for root, _, names in os.walk(folder):
        files += [os.path.relpath(os.path.join(root, name), folder) for name in names]
    # The precompressed copies are the same files in another coding, not files of their own.
    return sorted(path for path in files
                  if path != "service-worker.js" and not path.endswith((".br", ".gz")))


def rebuild_worker(folder):
    """What the build does once a file of the site has changed."""
    subprocess.run(["cmake", f"-DSITE={folder}", f"-DTEMPLATE={WORKER_TEMPLATE}",
                    "-P", WORKER_SCRIPT], check=True)


class OfflineTest(unittest.TestCase):
    def setUp(self):
        self.folder = served_site.copy_of_site(SITE)
        self.server = served_site.Server(self.folder, real=True)
        self.driver = browser.chromium()
        self.page = browser.Page(self.driver)
        self.driver.execute_cdp_cmd("Network.enable", {})
        browser.emulate_screen(self.driver, 844, 390)

    def tearDown(self):
        self.driver.quit()
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def visit(self, query=""):
        self.page.open(self.server.url + query)
        self.driver.set_script_timeout(browser.PATIENCE)
        return self.driver.execute_async_script(CONTROLLED)

    def offline(self, offline):
        """The browser's network emulation, and the server gone along with it."""
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": offline, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        if offline:
            self.server.stop()
        else:
            self.server.start()

    def kept(self):
        return self.driver.execute_async_script(KEPT)

    def play_question(self, right):
        """A whole question by touch, on a phone's screen in landscape."""
        page = self.page
        page.click("LB2", by="touch")
        shown = page.shown_pictures()
        self.assertTrue(2 <= len(shown) <= 10)
        self.assertEqual(page.caption("LB6"), browser.INSTRUCTION)
        for counted, picture in enumerate(shown, start=1):
            page.click(f"Im1({picture})", by="touch")
            self.assertEqual(page.caption("LB1"), str(counted))
        count = len(shown)
        page.drag(count % 10 if right else count - 1, "LB4", by="touch")
        self.assertIn(page.caption("LB6"), browser.PRAISE if right else browser.ENCOURAGEMENT)
        self.assertEqual(page.caption("LB4"), "?")
        self.assertEqual(page.shown_pictures(), [])

    def test_after_one_visit_the_page_plays_with_no_network(self):
        scope = self.visit()
        self.assertEqual(scope, self.server.url)
        # The worker keeps what the page fetched: no file is sent whole twice on one visit.
        sent = collections.Counter(path for path, status in self.server.answers if status == 200)
        self.assertEqual([path for path, times in sent.items() if times > 1], [])
        name = f"mypabu {scope} {worker_version(self.folder)}"
        kept = self.kept()
        self.assertEqual(list(kept), [name])
        # It keeps the page and every file the page fetched, all files of the site; a
        # school's settings.json, which this site lacks, is asked of the server each time.
        fetched = self.driver.execute_script(
            "return performance.getEntriesByType('resource').map(e => e.name)"
            ".filter(name => name.startsWith(location.origin))"
            ".filter(name => !name.endsWith('/settings.json'))")
        self.assertLessEqual({scope, *fetched}, set(kept[name]))
        self.assertLessEqual(set(kept[name]),
                             {scope, *(scope + path for path in site_files(self.folder))})

        self.offline(True)
        asked = len(self.server.requests)
        self.visit("?seed=11")
        self.play_question(right=True)
        self.play_question(right=False)
        self.play_question(right=True)
        self.assertEqual(self.page.caption("LB3"), "1")
        self.assertEqual(len(self.server.requests), asked, "nothing was asked of the server")
        self.assertEqual(self.page.errors(), [])

    def test_a_new_version_replaces_the_kept_copy_at_the_next_visit(self):
        scope = self.visit()
        old = f"mypabu {scope} {worker_version(self.folder)}"
        self.assertEqual(list(self.kept()), [old])

        index = os.path.join(self.folder, "index.html")
        with open(index, encoding="utf-8") as page:
            text = page.read()
        with open(index, "w", encoding="utf-8") as page:
            page.write(text.replace("<head>", '<head>\n<meta name="version" content="next">', 1))
        rebuild_worker(self.folder)
        new = f"mypabu {scope} {worker_version(self.folder)}"
        self.assertNotEqual(new, old)

        self.visit()
        WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: list(self.kept()) == [new])
        self.assertIn('content="next"', self.driver.execute_async_script(KEPT_PAGE, scope))

        self.offline(True)
        self.visit()
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('meta[name=version]')?.content"), "next")
        self.play_question(right=True)
        self.assertEqual(self.page.caption("LB3"), "1")

    def test_a_picture_replaced_on_the_server_is_seen_at_the_second_load(self):
        """A picture replaced alone (the pictures' file made again and its precompressed
        copies removed, as docs/serving.md says), with no new version of the site: the first load
        after the change shows the kept copy and revalidates it in the background; the load
        after shows the new picture."""
        self.visit()
        self.assertEqual(self.same_picture("icons/7.ico", "icons/8.ico"), False)
        eighth = dict(served_site.site_pictures(self.folder))["icons/8.ico"]
        served_site.change_pictures(self.folder, lambda path, data:
                                eighth if path == "icons/7.ico" else data)
        pack = os.path.join(self.folder, "pictures.pack")
        asked = len(self.server.requests)

        self.visit()
        self.assertEqual(self.same_picture("icons/7.ico", "icons/8.ico"), False,
                         "the first load after the change still shows the kept copy")
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: self.driver.execute_async_script(KEPT_SIZE, "pictures.pack")
            == os.path.getsize(pack))
        self.assertIn("/pictures.pack", self.server.requests[asked:])
        self.assertNotIn("/mypabu.wasm", self.server.requests[asked:],
                         "the program comes from the kept version alone")

        self.visit()
        self.assertEqual(self.same_picture("icons/7.ico", "icons/8.ico"), True)
        self.play_question(right=True)

    def same_picture(self, one, other):
        """Whether the page holds the same bytes for two of its pictures."""
        return self.driver.execute_async_script(SAME_PICTURE, one, other)

    def change_pack(self, change):
        self.change_file("pictures.pack", change)

    def kept_packs(self):
        return [url for urls in self.kept().values() for url in urls
                if url.endswith("/pictures.pack")]

    def test_a_pack_cut_short_or_damaged_is_never_kept(self):
        """A pack the server gives cut short (its file cut, answered 200) or damaged is not
        kept at a first visit, so that once the server is mended the next visit draws every
        picture and keeps it; nor does it replace a whole copy kept before."""
        good = os.path.join(SITE, "pictures.pack")
        with open(good, "rb") as file:
            whole = file.read()
        for name, change in BROKEN_PACKS:
            with self.subTest(name, visit="first"):
                self.change_pack(change)
                self.page.open(self.server.url)
                self.assertFalse(self.driver.execute_script(PICTURES_WHOLE))
                self.assertEqual(self.settled_worker(), "none")
                self.assertEqual(self.kept_packs(), [])

                self.change_pack(lambda data: whole)
                self.visit()
                self.assertTrue(self.driver.execute_script(PICTURES_WHOLE))
                self.assertEqual(self.driver.execute_async_script(KEPT_SIZE, "pictures.pack"),
                                 len(whole))
                self.driver.execute_script(
                    "return navigator.serviceWorker.getRegistration().then(r => r.unregister())")
                self.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "caches.keys().then(names => Promise.all(names.map(n => caches.delete(n))))"
                    ".then(() => done())")

        # A whole copy kept, then the server's pack broken: the copy revalidated is not kept.
        self.visit()
        for name, change in BROKEN_PACKS:
            with self.subTest(name, visit="again"):
                self.change_pack(change)
                answered = len(self.server.answers)
                self.visit()
                WebDriverWait(self.driver, browser.PATIENCE).until(lambda d: ("/pictures.pack", 200)
                                                     in self.server.answers[answered:])
                self.visit()
                self.assertTrue(self.driver.execute_script(PICTURES_WHOLE))
                self.assertEqual(self.driver.execute_async_script(KEPT_SIZE, "pictures.pack"),
                                 len(whole))
                self.change_pack(lambda data: whole)
        self.play_question(right=True)

    def change_file(self, file, change):
        """The server's file as change(data) makes it, its precompressed copies gone."""
        path = os.path.join(self.folder, file)
        for copy in (path + ".br", path + ".gz"):
            if os.path.exists(copy):
                os.remove(copy)
        with open(path, "rb") as original:
            data = original.read()
        with open(path, "wb") as changed:
            changed.write(change(data))

    def settled_worker(self):
        """How the worker the page registers stands once its install has ended."""
        return self.driver.execute_async_script(SETTLED)

    def test_a_program_changed_on_the_server_is_never_kept(self):
        """One byte of the program changed, in a text it never shows: still valid WebAssembly,
        and the page plays with it, but it is not the program the site was built with. The
        worker is not installed with it; once the server is mended, the next visit keeps the
        program as built."""
        with open(os.path.join(SITE, "mypabu.wasm"), "rb") as file:
            whole = file.read()
        self.change_file("mypabu.wasm", inert_change)
        self.page.open(self.server.url)
        self.assertEqual(self.settled_worker(), "none")
        self.assertEqual([url for urls in self.kept().values() for url in urls
                          if url.endswith("/mypabu.wasm")], [])
        self.change_file("mypabu.wasm", lambda data: whole)
        self.visit()
        self.assertEqual(self.driver.execute_async_script(KEPT_BYTES, "mypabu.wasm"),
                         hashlib.sha256(whole).hexdigest())

    def test_a_face_cut_short_on_the_server_does_not_replace_the_kept_one(self):
        face = "fonts/Loma.woff2"
        with open(os.path.join(SITE, face), "rb") as file:
            whole = file.read()
        self.visit()
        self.change_file(face, lambda data: data[:len(data) // 2])
        answered = len(self.server.answers)
        self.visit()
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: ("/" + face, 200) in self.server.answers[answered:])
        self.visit()
        self.assertEqual(self.driver.execute_async_script(KEPT_BYTES, face),
                         hashlib.sha256(whole).hexdigest())
        self.play_question(right=True)

    def test_a_kept_copy_damaged_is_fetched_again(self):
        """The kept program cut short where it is kept (by the browser, or by a worker that
        did not check it): the page cannot start with it, and the worker asks the server for
        the program again and keeps it whole, for the next visit."""
        with open(os.path.join(SITE, "mypabu.wasm"), "rb") as file:
            whole = hashlib.sha256(file.read()).hexdigest()
        self.visit()
        self.driver.execute_async_script(CUT_KEPT, "mypabu.wasm")
        self.assertNotEqual(self.driver.execute_async_script(KEPT_BYTES, "mypabu.wasm"), whole)
        self.driver.get(self.server.url)
        WebDriverWait(self.driver, browser.PATIENCE).until(
            lambda d: d.execute_async_script(KEPT_BYTES, "mypabu.wasm") == whole)
        self.visit()
        self.play_question(right=True)

    def test_the_version_follows_every_file_of_the_site(self):
        before = worker_version(self.folder)
        rebuild_worker(self.folder)
        self.assertEqual(worker_version(self.folder), before, "the same files, the same version")
        with open(os.path.join(self.folder, "pictures.pack"), "r+b") as pictures:
            pictures.seek(1000)
            byte = pictures.read(1)
            pictures.seek(1000)
            pictures.write(bytes([byte[0] ^ 1]))
        rebuild_worker(self.folder)
        self.assertNotEqual(worker_version(self.folder), before)

    def test_the_page_meets_the_browsers_installability_rules(self):
        self.visit()
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        self.assertEqual(manifest["url"], self.server.url + "manifest.webmanifest")
        parsed = json.loads(manifest["data"])
        self.assertEqual((parsed["name"], parsed["short_name"]), ("My Pabu", "My Pabu"))
        self.assertEqual((parsed["display"], parsed["orientation"]), ("standalone", "landscape"))
        # The form's background, &H00FFC0C0&: red 192, green 192, blue 255.
        self.assertEqual((parsed["background_color"], parsed["theme_color"]),
                         ("#C0C0FF", "#C0C0FF"))
        self.assertEqual([icon["sizes"] for icon in parsed["icons"]], ["192x192", "512x512"])
        for icon in parsed["icons"]:
            with self.subTest(icon["src"]):
                size = self.driver.execute_async_script("""
                    const done = arguments[arguments.length - 1];
                    const image = new Image();
                    image.onload = () => done([image.naturalWidth, image.naturalHeight]);
                    image.onerror = () => done(null);
                    image.src = arguments[0];""", icon["src"])
                self.assertEqual(f"{size[0]}x{size[1]}", icon["sizes"])

    def test_the_installed_apps_shortcuts_open_the_game_with_their_switch_offline(self):
        self.visit()
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        icons = [icon["src"] for icon in json.loads(manifest["data"])["icons"]]
        shortcuts = json.loads(manifest["data"])["shortcuts"]
        # name, what it says in English, its address, and how the page shows it is switched on
        expected = [
            ("เล่นแบบมีเสียง", "Play with sounds", "./?sound=1",
             "return typeof Module.playCue === 'function'"),
            ("ตัวเลขไทย", "Thai digits", "./?digits=thai",
             "return document.getElementById('LB(0)').textContent === '๑๐'"),
        ]
        self.assertEqual([(s["name"], s["short_name"], s["description"], s["url"])
                          for s in shortcuts],
                         [(name, name, english, url) for name, english, url, _ in expected])
        self.offline(True)
        for shortcut, (name, _, url, switched_on) in zip(shortcuts, expected):
            with self.subTest(name):
                self.assertEqual([(i["src"], i["sizes"]) for i in shortcut["icons"]],
                                 [(icons[0], "192x192")])
                self.visit(url[len("./"):])
                WebDriverWait(self.driver, browser.PATIENCE).until(
                    lambda d: d.execute_script(switched_on))
        self.assertEqual(self.page.errors(), [])


def inert_change(data):
    """A program with one byte changed in a text it never shows: the C library's word for a
    null string, which no text of the game prints."""
    text = b"(null)"
    assert text in data
    return data.replace(text, b"(nulk)")


def damage_picture(data):
    """A pack with 32 bytes changed inside its last picture, its list as it was."""
    return data[:-100] + bytes(byte ^ 0x55 for byte in data[-100:-68]) + data[-68:]


def change_list(data):
    """A pack whose list gives its first picture another size."""
    line = data.index(b"\n") + 1
    return data[:line] + (b"1" if data[line:line + 1] != b"1" else b"2") + data[line + 1:]


# The pack broken on the server, each way.
BROKEN_PACKS = [
    ("cut short, answered 200", lambda data: data[:len(data) // 2]),
    ("one picture damaged", damage_picture),
    ("its list changed", change_list),
]


def main():
    global SITE, WORKER_SCRIPT, WORKER_TEMPLATE
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--worker-script", required=True)
    parser.add_argument("--worker-template", required=True)
    arguments, rest = parser.parse_known_args()
    SITE, WORKER_SCRIPT, WORKER_TEMPLATE = (
        arguments.site, arguments.worker_script, arguments.worker_template)
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


if __name__ == "__main__":
    main()
