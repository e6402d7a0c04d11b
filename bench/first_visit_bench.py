"""A child's first visit to the page on a mobile link, in Chromium headless.

Usage: first_visit_bench.py --site build-web/site [--rounds N] [--links 3g,slow]
                            [--encodings br,gzip] [--throttle devtools|relay]
                            [--server serve-web|plain]

The link is either the browser's own throttling (--throttle devtools, the default: DevTools
Network.emulateNetworkConditions, a round trip's latency on every request and the link's rate
for the page's requests together), or a relay of this bench's own (--throttle relay,
throttled_link.py) that also costs every connection's opening a round trip and sends the page's
and its worker's bytes through one queue. Either way the relay counts the bytes. The page's
processor is slowed 4x (DevTools Emulation.setCPUThrottlingRate). With --encodings gzip the
server answers as to a browser that offers "gzip, deflate" alone, as browsers do to a plain
http address on a school's network; with br, to what the browser offers here (brotli too).
Each round is a cold visit in a fresh browser, then a second visit, then a visit with the relay
gone (offline); and a plain static page with the same faces and no pictures, in a fresh browser
of its own. For each visit the figures are:
- wire_bytes: the bytes through the link (both ways, without TCP/IP headers), for the first
  visit until its worker is installed and the link is quiet, for the second until it is quiet;
  and for the first visit of the first round, each file's bytes as the server sent them;
- requests: the requests the server answered;
- fcp_ms: first contentful paint;
- start_ms: when the form is shown, "Start" usable;
- question_ms: from the navigation to the frame after the question is drawn, Start being
  pressed as soon as the form is shown; question_picture: the picture it drew;
- limit_ms: two round trips plus the page's bytes (what it asked for before the question, by
  its resource timing read once the visit is quiet) over the link's rate, and ratio_limit =
  question_ms / limit_ms;
- floor_ms: the plain page's faces loaded and drawn, and ratio_floor = question_ms / floor_ms.
Figures only; a visit that does not end within its bound is printed as "timeout".
"""

import argparse
import os
import re
import shutil
import statistics
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "tests", "web")]
import browser  # noqa: E402
import served_site  # noqa: E402
from throttled_link import Relay  # noqa: E402

# name: round trip (s), down and up (bits per second).
LINKS = {"3g": (0.562, 1.6e6, 750e3), "slow": (2.0, 400e3, 400e3)}
CPU_SLOWDOWN = 4
VISIT_BOUND = 300  # seconds

# Set in the page before anything of its own runs: when the form and the question are drawn.
WATCH = """
window.__visit = {form: null, question: null};
const frameAfter = record => requestAnimationFrame(() => setTimeout(
    () => record(performance.now())));
new MutationObserver(() => {
    const form = document.getElementById('Form1');
    if (__visit.form === null && form && form.style.display === '') {
        __visit.form = 0;
        frameAfter(time => __visit.form = time);
    }
    const pictures = [...document.querySelectorAll('[id^="Im1("]')];
    if (__visit.question === null && pictures.some(p => p.style.display !== 'none')) {
        __visit.question = 0;
        frameAfter(time => __visit.question = time);
    }
}).observe(document, {subtree: true, childList: true, attributes: true,
                      attributeFilter: ['style']});
"""

PAGE_BYTES = """
const before = __visit.question;
return [performance.getEntriesByType('navigation')[0],
        ...performance.getEntriesByType('resource').filter(e => e.startTime < before)]
    .reduce((sum, entry) => sum + (entry.transferSize || 0), 0);
"""

# The question's picture, by its path: the pack holds them in their order, icons/1.ico to
# icons/30.ico, and a question whose picture comes late in it waits for it.
QUESTION_PICTURE = """(([found]) => found ? found[0] : null)([...Module.pictures].filter(
    ([, p]) => [p.url, p.sharpUrl].includes(document.querySelector('[id="Im1(0)"] img').src)))
"""

FCP = """
const paint = performance.getEntriesByName('first-contentful-paint')[0];
return paint ? paint.startTime : null;
"""

WORKER_INSTALLED = """
const done = arguments[arguments.length - 1];
if (!navigator.serviceWorker) return done(false);
navigator.serviceWorker.getRegistration().then(r => done(!!r && !!r.active &&
    r.active.state === 'activated' && !r.installing && !r.waiting), () => done(false));
"""

FLOOR_SCRIPT = """
<script>
Promise.all([...document.fonts].map(face => face.load())).then(() => requestAnimationFrame(
    () => setTimeout(() => window.__floor = performance.now())));
</script>
"""


def wait(check, bound=VISIT_BOUND, step=0.05):
    """check() once it is not None, or None after bound seconds."""
    deadline = time.monotonic() + bound
    while time.monotonic() < deadline:
        value = check()
        if value is not None:
            return value
        time.sleep(step)
    return None


def probe(driver, expression):
    """The page's answer to an expression, or None while the page cannot give it."""
    try:
        return driver.execute_script("return " + expression)
    except Exception:
        return None


# Where to press Start, answered on the frame after the form is shown (null after a while).
START_SHOWN = """
const done = arguments[arguments.length - 1], until = performance.now() + 10000;
const check = () => {
    if (window.__visit && __visit.form) {
        const box = document.getElementById('LB2').getBoundingClientRect();
        return done([box.left + box.width / 2, box.top + box.height / 2]);
    }
    performance.now() < until ? setTimeout(check, 5) : done(null);
};
check();
"""


def shown_start(driver):
    """Start's centre once the form is shown, in one call: polled from here, and with the
    state of every control read, the press would come some hundred milliseconds late."""
    try:
        return driver.execute_async_script(START_SHOWN)
    except Exception:
        return None


def write_floor(folder):
    """floor.html beside the game's page: its head's faces, their texts, no pictures."""
    with open(os.path.join(folder, "index.html"), encoding="utf-8") as page:
        text = page.read()
    faces = "\n".join(re.findall(r"@font-face\s*{[^}]*}", text))
    lines = "".join(
        f'<p style="font: {weight} 24px \'{family}\'">{browser.WELCOME} ::: My Pabu ::: Start</p>'
        for family, weight in re.findall(
            r'font-family:\s*"([^"]+)";\s*font-weight:\s*(\d+)', faces))
    with open(os.path.join(folder, "floor.html"), "w", encoding="utf-8") as floor:
        floor.write(f'<!DOCTYPE html>\n<html>\n<head>\n<meta charset="utf-8">\n'
                    f"<title>floor</title>\n<style>\n{faces}\n</style>\n</head>\n"
                    f"<body>\n{lines}\n{FLOOR_SCRIPT}</body>\n</html>\n")


class Visits:
    def __init__(self, folder, link, encoding, throttle, plain):
        # A browser offers brotli only to a secure address, as 127.0.0.1 is.
        self.server = served_site.Server(folder, real=not plain,
                                     offered="gzip, deflate" if encoding == "gzip" else None)
        self.round_trip, self.down, self.up = LINKS[link]
        self.throttle = throttle
        self.relay = self.new_relay()

    def new_relay(self):
        if self.throttle == "relay":
            return Relay(self.server.port, self.round_trip, self.down, self.up)
        return Relay(self.server.port)

    def close(self):
        self.relay.stop()
        self.server.stop()

    def browser(self):
        driver = browser.chromium(844, 390)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": CPU_SLOWDOWN})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH})
        driver.execute_cdp_cmd("Network.enable", {})
        if self.throttle == "devtools":
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 1000 * self.round_trip,
                "downloadThroughput": self.down / 8, "uploadThroughput": self.up / 8})
        driver.set_script_timeout(30)
        return driver

    def quiet(self, bound=60):
        """Waits until nothing has crossed the link for two round trips."""
        last, since = self.relay.bytes, time.monotonic()
        deadline = since + bound
        while time.monotonic() < deadline:
            time.sleep(0.1)
            if self.relay.bytes != last:
                last, since = self.relay.bytes, time.monotonic()
            elif time.monotonic() - since > max(1.0, 2 * self.round_trip):
                return

    def visit(self, driver):
        """Opens the page, presses Start once the form is shown; the figures of the visit."""
        before = self.relay.bytes, len(self.server.answers), len(self.server.bodies)
        driver.set_page_load_timeout(VISIT_BOUND)
        try:
            driver.get(self.relay.url)
        except Exception:
            return {"question_ms": None, "before": before}
        page = browser.Page(driver)
        start = wait(lambda: shown_start(driver))
        if start is None:
            return {"question_ms": None, "before": before}
        x, y = start
        page.mouse("mouseMoved", x, y, None)
        page.mouse("mousePressed", x, y)
        page.mouse("mouseReleased", x, y)
        question = wait(lambda: probe(driver, "__visit.question || null"), 60)
        return {"question_ms": question, "fcp_ms": driver.execute_script(FCP),
                "start_ms": driver.execute_script("return __visit.form"),
                "picture": probe(driver, QUESTION_PICTURE), "before": before}

    def limit(self, driver, figures):
        """The limit of the visit's question, once every file it asked for has arrived."""
        page_bytes = driver.execute_script(PAGE_BYTES)
        limit = 1000 * (2 * self.round_trip + page_bytes * 8 / self.down)
        figures.update(page_bytes=page_bytes, limit_ms=limit,
                       ratio_limit=figures["question_ms"] / limit)

    def finish(self, figures):
        wire, asked, sent = figures.pop("before")
        figures["wire_bytes"] = self.relay.bytes - wire
        figures["requests"] = len(self.server.answers) - asked
        figures["files"] = self.server.bodies[sent:]
        return figures

    def floor(self):
        driver = self.browser()
        try:
            driver.set_page_load_timeout(VISIT_BOUND)
            driver.get(self.relay.url + "floor.html")
            return wait(lambda: probe(driver, "window.__floor || null"))
        finally:
            driver.quit()

    def round(self):
        driver = self.browser()
        try:
            first = self.visit(driver)
            if first["question_ms"] is not None:
                installed = wait(lambda: driver.execute_async_script(WORKER_INSTALLED) or None)
                first["worker_installed"] = bool(installed)
                self.quiet()
                self.limit(driver, first)
            first = self.finish(first)
            second = self.visit(driver)
            if second["question_ms"] is not None:
                self.quiet()
            second = self.finish(second)
            self.relay.stop()
            offline = self.visit(driver)
            self.relay = self.new_relay()
        finally:
            driver.quit()
        return first, second, offline


def shown(value, unit=""):
    if value is None:
        return "timeout"
    return f"{value:.0f}{unit}" if isinstance(value, float) else str(value)


def print_files(label, files):
    """Each file's bytes as the server sent them, in the order first asked, and its coding."""
    sizes = {}
    for path, coding, size in files:
        sizes.setdefault((path, coding or "none"), []).append(size)
    for (path, coding), sent in sizes.items():
        print(f"bench=first_visit_file {label} file={path.lstrip('/') or 'index.html'} "
              f"coding={coding} bytes={sum(sent)} answers={len(sent)}", flush=True)


def bench_link(folder, link, encoding, arguments):
    visits = Visits(folder, link, encoding, arguments.throttle, arguments.server == "plain")
    label = f"link={link} encoding={encoding} throttle={arguments.throttle}"
    rows = []
    try:
        for number in range(1, arguments.rounds + 1):
            first, second, offline = visits.round()
            floor = visits.floor()
            rows.append((first, second, offline, floor))
            if number == 1:
                print_files(label, first["files"])
            ratio_floor = first["question_ms"] / floor if first["question_ms"] and floor else None
            print(f"bench=first_visit {label} server={arguments.server} round={number} "
                  f"wire_bytes={first['wire_bytes']} requests={first['requests']} "
                  f"worker_installed={first.get('worker_installed', False)} "
                  f"fcp_ms={shown(first.get('fcp_ms'))} start_ms={shown(first.get('start_ms'))} "
                  f"question_ms={shown(first['question_ms'])} "
                  f"question_picture={first.get('picture') or 'none'} "
                  f"page_bytes={shown(first.get('page_bytes'))} "
                  f"limit_ms={shown(first.get('limit_ms'))} "
                  f"ratio_limit={first.get('ratio_limit', 0):.2f} "
                  f"floor_ms={shown(floor)} ratio_floor={ratio_floor or 0:.2f} "
                  f"second_question_ms={shown(second['question_ms'])} "
                  f"second_wire_bytes={second['wire_bytes']} "
                  f"second_requests={second['requests']} "
                  f"offline_question_ms={shown(offline['question_ms'])}", flush=True)
    finally:
        visits.close()
    median = {}
    for name, pick in [("wire_bytes", lambda r: r[0]["wire_bytes"]),
                       ("fcp_ms", lambda r: r[0].get("fcp_ms")),
                       ("start_ms", lambda r: r[0].get("start_ms")),
                       ("question_ms", lambda r: r[0]["question_ms"]),
                       ("limit_ms", lambda r: r[0].get("limit_ms")),
                       ("ratio_limit", lambda r: r[0].get("ratio_limit")),
                       ("floor_ms", lambda r: r[3]),
                       ("second_question_ms", lambda r: r[1]["question_ms"]),
                       ("offline_question_ms", lambda r: r[2]["question_ms"])]:
        values = [value for value in map(pick, rows) if value is not None]
        median[name] = statistics.median(values) if values else None
    print(f"bench=first_visit_median {label} server={arguments.server} " +
          " ".join(f"{name}={shown(value) if name != 'ratio_limit' else f'{value:.2f}'}"
                   for name, value in median.items() if value is not None), flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--links", default="3g,slow")
    parser.add_argument("--encodings", default="br,gzip")
    parser.add_argument("--throttle", choices=["devtools", "relay"], default="devtools")
    parser.add_argument("--server", choices=["serve-web", "plain"], default="serve-web",
                        help="serve-web (./play --web) or Python's plain http.server")
    arguments = parser.parse_args()
    folder = served_site.copy_of_site(arguments.site)
    write_floor(folder)
    try:
        for link in arguments.links.split(","):
            for encoding in arguments.encodings.split(","):
                bench_link(folder, link, encoding, arguments)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
