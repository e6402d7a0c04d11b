"""The page in Chromium headless beside its floor: a plain static page with the same elements.

Usage: web_bench.py --site build-web/site [--pairs N] [--cpu-slowdown N]

The floor is written from the game's own page once it is shown: the same controls as
absolutely placed elements with the same texts, styles, fonts and pictures, without the
program. It loads as the game does (the thirty question pictures fetched and decoded, every
font face loaded, then the form shown), and makes each handler's visible change with plain DOM
calls. Both pages carry the same measuring script:
- page load: from the navigation to the frame after the form is shown;
- Start and the answer: from the real release of the mouse (DevTools input) to the frame
  after the change, that is, the frame's callbacks and its rendering on the page's thread.
Each round loads both pages, in alternating order, and plays one question with ten pictures:
the game's seed is chosen so that its first draws give ten. The `_listeners` lines time the
page's input listeners alone, inside the handler; the targets hold them and the measures up to
the frame. --cpu-slowdown N runs both pages on a processor N times slower, as DevTools
emulates a slow phone. The page's clock counts in steps of 100 us.
"""

import argparse
import math
import os
import shutil
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
import served_site  # noqa: E402
from draws import mt19937_draws  # noqa: E402
from web_floor import write_floor  # noqa: E402

WARMUPS = 3
TARGET_RATIO = 1.5

# Set in both pages before anything of theirs runs.
MEASURING = """
window.__bench = {loaded: null, samples: [], waiters: [], handlers: []};
// The frame after now: its callbacks, then its rendering, after which a posted message runs.
function frameAfter(start, record) {
    requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => record(performance.now() - start);
        channel.port2.postMessage(null);
    });
}
new MutationObserver((changes, observer) => {
    const form = document.getElementById('Form1');
    if (form && form.style.display === '') {
        observer.disconnect();
        frameAfter(0, time => __bench.loaded = time);
    }
}).observe(document, {subtree: true, childList: true, attributes: true,
                      attributeFilter: ['style']});
// The page's own listeners run between the two on the window: capture first, bubble last.
let input = 0;
addEventListener('pointerup', () => {
    input = performance.now();
    frameAfter(input, time => {
        __bench.samples.push(time);
        __bench.waiters.splice(0).forEach(wake => wake());
    });
}, true);
addEventListener('pointerup', () => __bench.handlers.push(performance.now() - input));
__bench.sample = n => new Promise(resolve => {
    const check = () => __bench.samples.length >= n ? resolve(__bench.samples[n - 1])
                                                    : __bench.waiters.push(check);
    check();
});
"""


def questions(count):
    """Seeds whose first question shows ten pictures, each with that question's icon and the
    praise its right answer draws."""
    found = []
    seed = 0
    while len(found) < count:
        seed += 1
        draws = mt19937_draws(seed)
        last, icon = math.floor(next(draws) * 9 + 1), math.floor(next(draws) * 30 + 1)
        praise = math.floor(next(draws) * 10)
        if last == 9:
            found.append((seed, icon, browser.PRAISE[praise]))
    return found


def percentile(values, p):
    ordered = sorted(values)
    return ordered[math.ceil(p * len(ordered)) - 1]


class Measure:
    def __init__(self, name):
        self.name, self.us, self.floor_us = name, [], []

    def ratio(self):
        return percentile(self.us, 0.5) / percentile(self.floor_us, 0.5)

    def print(self):
        print(f"bench={self.name} median_us={percentile(self.us, 0.5):.1f} "
              f"p99_us={percentile(self.us, 0.99):.1f} "
              f"floor_median_us={percentile(self.floor_us, 0.5):.1f} ratio={self.ratio():.2f}")


def files_of(path):
    """The site's files under path, without the precompressed copies beside them."""
    if os.path.isfile(path):
        return [path]
    return [os.path.join(folder, name) for folder, _, names in os.walk(path) for name in names
            if not name.endswith((".br", ".gz"))]


def size_of(path):
    return sum(os.path.getsize(file) for file in files_of(path))


def brotli_size_of(path):
    """What a browser that accepts brotli is sent: each file's .br copy where it has one."""
    return sum(os.path.getsize(file + ".br" if os.path.exists(file + ".br") else file)
               for file in files_of(path))


def print_site_size(site):
    js = sum(size_of(os.path.join(site, name)) for name in os.listdir(site)
             if name.endswith(".js"))
    print(f"bench=site_size bytes={size_of(site)} brotli_bytes={brotli_size_of(site)} "
          f"wasm_bytes={size_of(os.path.join(site, 'mypabu.wasm'))} js_bytes={js} "
          f"fonts_bytes={size_of(os.path.join(site, 'fonts'))} "
          f"pictures_bytes={size_of(os.path.join(site, 'pictures.pack'))}")


class Bench:
    def __init__(self, site, slowdown):
        self.folder = served_site.copy_of_site(site)
        self.server = served_site.Server(self.folder)
        self.driver = browser.chromium()
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": slowdown})
        # The game's service worker would answer its loads from its own cache, the floor's
        # from the network: both come from the server.
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        self.page = browser.Page(self.driver)
        seed = questions(1)[0][0]
        self.page.open(f"{self.server.url}?seed={seed}")
        write_floor(self.page, site, self.folder)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": MEASURING})
        self.devtools = browser.DevTools(self.driver)
        self.load = Measure("web_page_load")
        self.start = Measure("web_start_ten_pictures")
        self.answer = Measure("web_answer_drop")
        # The listeners alone, without the frame: what a handler costs before the browser
        # can draw.
        self.start_handler = Measure("web_start_ten_pictures_listeners")
        self.answer_handler = Measure("web_answer_drop_listeners")

    def close(self):
        self.devtools.close()
        self.driver.quit()
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def evaluate(self, expression):
        result = self.devtools("Runtime.evaluate", {"expression": expression,
                                                    "awaitPromise": True, "returnByValue": True})
        if "exceptionDetails" in result:
            raise RuntimeError(result["exceptionDetails"])
        return result["result"].get("value")

    def mouse(self, kind, point, held=True):
        self.devtools("Input.dispatchMouseEvent", {
            "type": kind, "x": point[0], "y": point[1],
            "button": "none" if kind == "mouseMoved" else "left",
            "buttons": 1 if held and kind != "mouseReleased" else 0, "clickCount": 1})

    def play(self, floor, question, record):
        seed, icon, praise = question
        url = (f"{self.server.url}floor.html?icon={icon}&praise={urllib.parse.quote(praise)}"
               if floor
               else f"{self.server.url}?seed={seed}")
        self.driver.get(url)
        loaded = self.evaluate("new Promise(done => { const until = performance.now() + 120000;"
                               " const wait = () => __bench.loaded === null && performance.now()"
                               " < until ? setTimeout(wait, 5) : done(__bench.loaded); wait(); })")
        if loaded is None:
            sys.exit(f"web_bench: {url} did not show its form within two minutes")
        self.page.next_frame()
        time.sleep(0.05)
        start, tile, box = (self.page.centre(name) for name in ("LB2", "LB(0)", "LB4"))
        self.mouse("mouseMoved", start, held=False)
        self.mouse("mousePressed", start)
        self.mouse("mouseReleased", start)
        started = self.evaluate("__bench.sample(1)")
        if len(self.page.shown_pictures()) != 10:
            sys.exit("web_bench: Start did not show ten pictures")
        self.page.next_frame()
        self.mouse("mouseMoved", tile, held=False)
        self.mouse("mousePressed", tile)
        for step in range(1, 5):
            self.mouse("mouseMoved", (tile[0] + (box[0] - tile[0]) * step / 4,
                                      tile[1] + (box[1] - tile[1]) * step / 4))
        self.page.next_frame()
        self.mouse("mouseReleased", box)
        answered = self.evaluate("__bench.sample(2)")
        handlers = self.evaluate("__bench.handlers")
        state = self.page.state()["controls"]
        if not state["LB2"]["enabled"] or state["LB3"]["caption"] != "1":
            sys.exit("web_bench: the answer did not score and give Start back")
        if record:
            for measure, ms in ((self.load, loaded), (self.start, started),
                                (self.answer, answered), (self.start_handler, handlers[0]),
                                (self.answer_handler, handlers[1])):
                (measure.floor_us if floor else measure.us).append(ms * 1000)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--pairs", type=int, default=20)
    parser.add_argument("--cpu-slowdown", type=float, default=1)
    arguments = parser.parse_args()
    print(f"web_bench: cpu_slowdown={arguments.cpu_slowdown:g}")
    bench = Bench(arguments.site, arguments.cpu_slowdown)
    try:
        for round, question in enumerate(questions(WARMUPS + arguments.pairs)):
            first_floor = round % 2 == 1
            for floor in (first_floor, not first_floor):
                bench.play(floor, question, record=round >= WARMUPS)
    finally:
        bench.close()
    missed = []
    for measure in (bench.load, bench.start, bench.answer, bench.start_handler,
                    bench.answer_handler):
        measure.print()
        if measure.ratio() > TARGET_RATIO:
            missed.append(f"{measure.name} within {TARGET_RATIO}x its floor")
    print_site_size(arguments.site)
    print("targets web: " + ("met" if not missed else "missed " + "; ".join(missed)))


if __name__ == "__main__":
    main()
