"""The game's page in Chromium headless, for the tests of the page on phones and tablets.

A fresh browser, and the page with a player's real input through the DevTools protocol: mouse
events and touch points, at any screen size; and the site served with the page for the tests
of a class (the site itself is served_site's).
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time
import unittest
import urllib.request

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

from served_site import Server


# The most, in seconds, any test waits for what the page, the browser or a server is to do.
# Each wait ends as soon as what it waits for holds, so this costs nothing where all goes well;
# it is long enough for a machine many times slower than a quiet one (a shared machine busy
# with other builds and tests). Long drives are cut into chunks, each with this bound on its
# own progress.
PATIENCE = 300

WELCOME = "ยินดีต้อนรับค่ะ กดปุ่ม Start เพื่อเริ่มเล่นเกมส์ คณิตศาสตร์ ได้เลยค่ะ"
OPEN_DESCRIPTION = "เปิดคำอธิบาย"
CLOSE_DESCRIPTION = "ปิดคำอธิบาย"
# The banner, which opens the adult's settings.
BANNER = "My Pabu: ตั้งค่าสำหรับผู้ใหญ่ / Settings for adults (Ctrl+Alt+S)"
INSTRUCTION = "คลิก ที่รูปเพื่อนับ หรือ ลากตัวเลขข้างล่าง นำไปใส่ที่กรอบด้านซ้ายมือบน เพื่อตอบ"
PRAISE = [
    "ถูกต้อง เก่งมากค่ะ ได้อีก 1 คะแนนค่ะ",
    "เก่งจังเลยค่ะ ได้คะแนนอีกแล้ว",
    "พยายาม ทำให้ถูกทั้งหมดเลยนะค่ะ",
    "ถูกอีกแล้วค่ะ ได้อีก 1 คะแนนแล้วนะค่ะ",
    "เก่งอย่างนี้ ต้องตอบคำถามอีกหลายๆ ข้อนะค่ะ",
    "ว๊าว....ไม่เคยเห็นใครเก่งอย่างนี้มาก่อนเลย",
    "ได้อีก 1 คะแนนแล้ว ดีใจจังค่ะ",
    "ทำคะแนนเพิ่มอีกนะค่ะ คนเก่ง",
    "ทำต่ออีกนิดหนึ่งนะค่ะ อย่าพึ่งเลิกค่ะ",
    "เก่งอย่างนี้ น่าให้รางวัลจังเลย..",
]
ENCOURAGEMENT = [
    "ผิดค่ะ ลบ 1 คะแนนนะค่ะ ลองทำข้อต่อไป ดูนะค่ะ ไม่ยากหรอกค่ะ",
    "พยายามใหม่ค่ะ...ถูกลบ 1 คะแนน",
    "อย่าใจร้อน นะค่ะ ค่อยๆคิดค่ะ",
    "ทำข้อสอบอีกหน่อยนะค่ะ คนดี",
    "สู้เขาได้ค่ะ สบายมาก..สู้ต่อไปค่ะ",
    "ข้อต่อไป ต้องทำถูกแน่ๆ เลยค่ะ",
    "ทำอีกนิดหนึ่งนะค่ะ เดี๋ยวมีรางวัลให้ค่ะ",
    "ผิดแล้ว... ก็ทำใหม่ได้ค่ะ ไม่เป็นอะไรหรอก",
    "อย่ายอมแพ้ค่ะ สู้ต่อไป อย่าหยุดค่ะ",
    "พยายามอีกหน่อยซิค่ะ คนดี",
]


class SiteTest(unittest.TestCase):
    """The site served, and one browser with the game's page for the tests of a class."""

    site = None  # the built site's folder, from the test's command line
    page_load = "normal"  # chromium()'s

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.site)
        cls.driver = chromium(page_load=cls.page_load)
        cls.page = Page(cls.driver)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()


def run(test_class):
    """Runs the tests of a SiteTest class on the site named by --site; the rest of the
    command line goes to unittest."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    arguments, rest = parser.parse_known_args()
    test_class.site = arguments.site
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)


def chromium(width=1024, height=768, extra=(), page_load="normal"):
    """A fresh Chromium headless with its own profile; quit() also removes the profile. With
    page_load "none", going to a page does not wait for it to load (which a stalled file of
    the page would hold back)."""
    options = webdriver.ChromeOptions()
    options.page_load_strategy = page_load
    options.binary_location = shutil.which("chromium")
    profile = tempfile.mkdtemp(prefix="mypabu-chromium-")
    for argument in ["--headless", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-sync", "--user-data-dir=" + profile,
                     "--force-color-profile=srgb", f"--window-size={width},{height}",
                     *extra]:
        options.add_argument(argument)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium's sandbox refuses to run as root
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver")), options=options)
    driver.set_script_timeout(PATIENCE)
    driver.set_page_load_timeout(PATIENCE)
    quit_driver = driver.quit

    def quit():
        quit_driver()
        shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit
    return driver


def new_tab(driver):
    """Replaces the browser's tab by a new one. After two fingers have touched a page, the
    browser's emulated touch screen gives no more touches to the next page in the same tab."""
    old = driver.current_window_handle
    driver.switch_to.new_window("tab")
    new = driver.current_window_handle
    driver.switch_to.window(old)
    driver.close()
    driver.switch_to.window(new)


def emulate_screen(driver, width, height, mobile=True):
    """A phone's or a tablet's screen: its size in CSS pixels, and touch in place of a mouse."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 2 if mobile else 1,
        "mobile": mobile, "screenOrientation": {
            "type": "landscapePrimary" if width > height else "portraitPrimary",
            "angle": 90 if width > height else 0}})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": mobile, "maxTouchPoints": 5})
    # The game's page hears of its new size with its next frames.
    driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const check = () => innerWidth === arguments[0] && innerHeight === arguments[1]"
        "    ? requestAnimationFrame(() => requestAnimationFrame(() => done()))"
        "    : requestAnimationFrame(check);"
        "document.getElementById('Form1') ? check() : done();", width, height)


# What the page shows, read in one call: each control's box on the screen, whether it is
# shown and enabled, and its caption as its lines show it.
READ_STATE = """
const state = {};
for (const element of document.querySelectorAll('[data-control]')) {
    const box = element.getBoundingClientRect();
    state[element.id] = {
        shown: element.getClientRects().length > 0,
        enabled: !element.classList.contains('disabled'),
        caption: [...element.querySelectorAll('.line')].map(l => l.textContent).join(''),
        box: [box.left, box.top, box.width, box.height],
    };
}
return {controls: state, copies: document.querySelectorAll('.dragged').length,
        formShown: !!document.getElementById('Form1')};
"""


# The page ready to be played as a test plays it: the form shown and every picture it fetches in
# (a Start pressed before its picture waits for it, as the loading test plays).
OPENED = ("const f = document.getElementById('Form1');"
          "return !!f && f.style.display === '' &&"
          "    Module.picturePaths().every(path => Module.pictures.has(path))")


class Page:
    """The game's page, played with real input events through the DevTools protocol."""

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        self.driver.get(url)
        return self.shown()

    def shown(self):
        """Waits for the form to be shown and every picture it fetches in."""
        WebDriverWait(self.driver, PATIENCE).until(lambda d: d.execute_script(OPENED))
        return self

    def state(self):
        return self.driver.execute_script(READ_STATE)

    def next_frame(self):
        """Waits for the page's next frame: the browser delivers pointer moves with frames."""
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "requestAnimationFrame(() => requestAnimationFrame(() => done()))")

    def caption(self, name):
        return self.state()["controls"][name]["caption"]

    def shown_pictures(self):
        controls = self.state()["controls"]
        return [i for i in range(10) if controls[f"Im1({i})"]["shown"]]

    def centre(self, name):
        left, top, width, height = self.state()["controls"][name]["box"]
        return left + width / 2, top + height / 2

    def cdp(self, command, parameters):
        self.driver.execute_cdp_cmd(command, parameters)

    # The mouse: a button pressed or released, or a move with a button held or none.

    def mouse(self, kind, x, y, button="left"):
        held = {None: 0, "left": 1, "right": 2, "middle": 4}[button]
        self.cdp("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y,
            "button": "none" if kind == "mouseMoved" else button,
            "buttons": 0 if kind == "mouseReleased" else held, "clickCount": 1})

    # Touch points: each a (x, y, id); an empty list lifts every finger.

    def touch(self, kind, points):
        self.cdp("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y, "id": id} for x, y, id in points]})

    def click(self, name, by="mouse"):
        x, y = self.centre(name)
        self.press_and_release([(x, y)], by)

    def drag(self, tile, to, by="mouse"):
        """Presses on a tile, carries it in steps to a control or a point, and releases it."""
        start = self.centre(f"LB({tile})")
        end = self.centre(to) if isinstance(to, str) else to
        path = [(start[0] + (end[0] - start[0]) * step / 4,
                 start[1] + (end[1] - start[1]) * step / 4) for step in range(5)]
        self.press_and_release(path, by)

    def press_and_release(self, path, by):
        (x, y), *moves = path
        if by == "mouse":
            self.mouse("mouseMoved", x, y, None)
            self.mouse("mousePressed", x, y)
            for x, y in moves:
                self.mouse("mouseMoved", x, y)
            self.mouse("mouseReleased", x, y)
        else:
            self.touch("touchStart", [(x, y, 1)])
            for x, y in moves:
                self.touch("touchMove", [(x, y, 1)])
            self.touch("touchEnd", [])

    def long_press(self, name, seconds=1.0):
        """A finger held still on a control, then lifted."""
        x, y = self.centre(name)
        self.touch("touchStart", [(x, y, 1)])
        time.sleep(seconds)
        self.touch("touchEnd", [])

    def errors(self):
        return [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]


class DevTools:
    """A connection of its own to the DevTools protocol of the browser's page, for many
    commands quickly: each is sent and its answer awaited, in order."""

    def __init__(self, driver):
        address = driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen(f"http://{address}/json/list") as answer:
            targets = json.load(answer)
        page = next(t for t in targets if t["type"] == "page" and t["url"] == driver.current_url)
        self.socket = websocket.create_connection(page["webSocketDebuggerUrl"],
                                                  suppress_origin=True)
        self.next_id = 0

    def send(self, method, parameters=None):
        """Sends a command without awaiting its answer. Input events still reach the page in
        the order sent: the browser delivers a pointer move with the next frame, or before
        any later press or release, whichever comes first."""
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method,
                                     "params": parameters or {}}))

    def wait_for_last(self):
        """Waits for the answer to the last command sent."""
        while json.loads(self.socket.recv()).get("id") != self.next_id:
            pass

    def __call__(self, method, parameters=None):
        self.send(method, parameters)
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise RuntimeError(f"{method}: {message['error']}")
                return message["result"]

    def evaluate(self, expression):
        result = self("Runtime.evaluate", {"expression": expression, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError(result["exceptionDetails"])
        return result["result"].get("value")

    def close(self):
        self.socket.close()
