"""A turn of a phone, in Chromium headless: the page fits the form to its new size.

Usage: web_turn_bench.py --site build-web/site [--turns N]

Each turn alternates the emulated screen between 390 x 844 and 844 x 390 in the middle of a
question, and times the page's resize handlers, from the first one to the task after the last:
in the phones' own arrangements, where every control is placed again and every caption split
again for its new width and font; beside the floor, the same turns with ?zoom=4, where the
form's own arrangement is only drawn at another factor. Prints one line per measure,
bench=NAME median_us=N p99_us=N floor_median_us=N ratio=R.
"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402
import served_site  # noqa: E402

# Set before anything of the page runs: its own resize handler runs after this capturing one.
TIMING = """
window.__turns = [];
addEventListener('resize', () => {
    const start = performance.now();
    setTimeout(() => __turns.push(performance.now() - start), 0);
}, {capture: true});
"""


def turns(driver, server, query, count):
    """The resize handlers' times, in microseconds, for `count` turns mid-question."""
    browser.new_tab(driver)
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIMING})
    browser.emulate_screen(driver, 390, 844)
    page = browser.Page(driver).open(server.url + query)
    page.click("LB2", by="touch")
    driver.execute_script("__turns.length = 0")
    for i in range(count):
        browser.emulate_screen(driver, *((844, 390) if i % 2 == 0 else (390, 844)))
    return [ms * 1000 for ms in driver.execute_script("return __turns")]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--turns", type=int, default=60)
    arguments = parser.parse_args()
    server = served_site.Server(arguments.site)
    driver = browser.chromium()
    try:
        measured = turns(driver, server, "?seed=3", arguments.turns)
        floor = turns(driver, server, "?seed=3&zoom=4", arguments.turns)
    finally:
        driver.quit()
        server.stop()
    median = statistics.median(measured)
    p99 = sorted(measured)[min(len(measured) - 1, int(len(measured) * 0.99))]
    floor_median = statistics.median(floor)
    print(f"bench=web_turn median_us={median:.0f} p99_us={p99:.0f} "
          f"floor_median_us={floor_median:.0f} ratio={median / floor_median:.2f}")


if __name__ == "__main__":
    main()
