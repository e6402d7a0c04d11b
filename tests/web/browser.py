"""The game's page in Chromium headless, for the tests of the page on phones and tablets.

A static server for a copy of the site that counts what it is asked for and can go away and
come back on the same address; a fresh browser; and the page with a player's real input
through the DevTools protocol: mouse events and touch points, at any screen size.
"""

import argparse
import functools
import http.server
import importlib.machinery
import importlib.util
import io
import json
import os
import shutil
import socket
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
import urllib.request

import websocket
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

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


def source_module(name, *path):
    """A script of the source tree, as a module."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", *path)
    loader = importlib.machinery.SourceFileLoader(name, path)
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


def serve_web():
    """scripts/serve-web, the server ./play --web runs, as a module."""
    return source_module("serve_web", "scripts", "serve-web")


def site_pictures(folder):
    """The pictures of a site's pictures.pack, as (path, bytes) pairs in the file's order."""
    with open(os.path.join(folder, "pictures.pack"), "rb") as file:
        return source_module("page_pictures", "tools", "page_pictures.py").unpack(file.read())


def decoded_images(data):
    """The images of a picture file the page draws from, by their size, as Pillow decodes each
    (in RGBA): of an icon file, its 32 x 32 image and its largest, each decoded alone (a WebP
    one too, as the site's pack holds them); of any other file, its one picture."""
    from PIL import Image
    if not data.startswith(b"\0\0\1\0"):
        with Image.open(io.BytesIO(data)) as picture:
            return {picture.size: picture.convert("RGBA")}
    count = int.from_bytes(data[4:6], "little")
    entries = [data[6 + 16 * i:22 + 16 * i] for i in range(count)]
    sides = [entry[0] or 256 for entry in entries]
    images = {}
    for entry, side in zip(entries, sides):
        if side in (32, max(sides)):
            size, offset = (int.from_bytes(entry[8:12], "little"),
                            int.from_bytes(entry[12:16], "little"))
            stream = data[offset:offset + size]
            if stream[8:12] != b"WEBP" and not stream.startswith(b"\x89PNG"):
                # An uncompressed image, read as an icon file of that image alone.
                stream = (data[:4] + b"\1\0" + entry[:12] + (22).to_bytes(4, "little")
                          + stream)
            with Image.open(io.BytesIO(stream)) as picture:
                images[(side, side)] = picture.convert("RGBA")
    return images


def change_pictures(folder, change):
    """Writes a site's pictures.pack again, each picture as change(path, data) gives it (None
    leaves it out), and removes the file's precompressed copies, as docs/serving.md says to do
    when replacing a file of a site."""
    pictures = [(path, change(path, data)) for path, data in site_pictures(folder)]
    pack = source_module("page_pictures", "tools", "page_pictures.py").pack(
        [(path, data) for path, data in pictures if data is not None])
    path = os.path.join(folder, "pictures.pack")
    with open(path, "wb") as file:
        file.write(pack)
    for copy in (path + ".br", path + ".gz"):
        if os.path.exists(copy):
            os.remove(copy)


class Server:
    """Serves a folder on the loopback interface, counting requests; stop() takes it off the
    network and start() brings it back on the same port, so the page keeps its origin.

    By default it is Python's plain static server; real=True serves as scripts/serve-web does
    (HTTP/1.1, precompressed copies, validators). faults names files the server fails to give,
    by path: "missing" (404), "500", "cut" (the connection closed halfway through), "stall"
    (the first kilobyte, then nothing until the fault is cleared), "late stall" (the same
    after nine tenths of the file), "slow" (a few bytes at a time until the fault is cleared,
    then the rest), "throttled" (the file in 20 pieces, half a second apart: 10 s in all,
    each piece well within any stall's time) or a number N (the first N bytes, then the rest
    once the fault is cleared). offered stands for the Accept-Encoding of every request:
    "gzip, deflate" answers as to a browser on a plain http address."""

    def __init__(self, folder, real=False, offered=None):
        self.folder = folder
        self.offered = offered  # the Accept-Encoding answered as if the browser had sent it
        self.base = serve_web().SiteHandler if real else http.server.SimpleHTTPRequestHandler
        self.requests = []
        self.answers = []  # (path, status) of each answer
        self.bodies = []  # (path, content coding or None, bytes of the body) of each answer
        self.connections = set()
        self.faults = {}
        self.cleared = threading.Event()
        self.port = 0
        self.start()

    def clear_faults(self):
        self.faults = {}
        self.cleared.set()
        self.cleared = threading.Event()

    def start(self):
        server = self

        class Handler(self.base):
            def setup(self):
                super().setup()
                server.connections.add(self.connection)

            def finish(self):
                super().finish()
                server.connections.discard(self.connection)

            def log_message(self, *args):
                server.requests.append(self.path)

            def log_request(self, code="-", size="-"):
                server.answers.append((urllib.parse.urlsplit(self.path).path, int(code)))
                super().log_request(code, size)

            def send_response(self, code, message=None):
                self.coding = None
                super().send_response(code, message)

            def send_header(self, keyword, value):
                if keyword == "Content-Encoding":
                    self.coding = value
                elif keyword == "Content-Length":
                    server.bodies.append((urllib.parse.urlsplit(self.path).path, self.coding,
                                          int(value)))
                super().send_header(keyword, value)

            def do_GET(self):
                if server.offered is not None:
                    del self.headers["Accept-Encoding"]
                    self.headers["Accept-Encoding"] = server.offered
                path = urllib.parse.urlsplit(self.path).path.lstrip("/")
                fault = server.faults.get(path)
                # As scripts/serve-web and the nginx snippet: no settings, an empty answer.
                if fault is None and path.endswith("settings.json") and not os.path.exists(
                        os.path.join(server.folder, path)):
                    server.requests.append(self.path)
                    self.send_response(204)
                    self.end_headers()
                    return
                if fault is None:
                    return super().do_GET()
                server.requests.append(self.path)
                if fault in ("missing", "500"):
                    return self.send_error(404 if fault == "missing" else 500)
                with open(os.path.join(server.folder, path), "rb") as file:
                    data = file.read()
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.send_header("Cache-Control", "no-store")
                self.end_headers()
                self.close_connection = True
                try:
                    self.send_faulty(data, fault, server.cleared)
                except OSError:
                    pass  # the page went away

            def send_faulty(self, data, fault, cleared):
                if fault == "cut":
                    self.wfile.write(data[:len(data) // 2])
                elif fault in ("stall", "late stall"):
                    self.wfile.write(data[:1000 if fault == "stall" else len(data) * 9 // 10])
                    self.wfile.flush()
                    cleared.wait()  # stop() clears it too
                elif fault == "throttled":
                    for piece in range(20):
                        self.wfile.write(data[len(data) * piece // 20:
                                              len(data) * (piece + 1) // 20])
                        self.wfile.flush()
                        time.sleep(0.5)
                elif isinstance(fault, int):
                    self.wfile.write(data[:fault])
                    self.wfile.flush()
                    cleared.wait()
                    self.wfile.write(data[fault:])
                else:
                    sent = 0
                    while not cleared.wait(0.2) and sent < len(data) - 1000:
                        self.wfile.write(data[sent:sent + 100])
                        self.wfile.flush()
                        sent += 100
                    self.wfile.write(data[sent:])

        http.server.ThreadingHTTPServer.allow_reuse_address = True
        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", self.port), functools.partial(Handler, directory=self.folder))
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def stop(self):
        """Off the network: kept-alive connections are closed too."""
        self.cleared.set()
        self.httpd.shutdown()
        self.httpd.server_close()
        for connection in list(self.connections):
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"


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


def copy_of_site(site):
    """A copy of the built site in a temporary folder, which a test may change."""
    folder = tempfile.mkdtemp(prefix="mypabu-site-")
    shutil.copytree(site, folder, dirs_exist_ok=True)
    return folder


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
