"""What each screen of the table in tests/web/screens.py shows, as Chromium headless draws the
page there with the screen's pointer: the arrangement, its factor, the smallest target a
finger has and the pictures' size, in CSS pixels, in a question; the board's span of the
screen's width and height, its margin to the nearest edge, and Exit's nearest control.

Usage: screens_bench.py --site build-web/site
Figures only, one line a screen; run it on two builds to hold them side by side.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))

import browser  # noqa: E402
import served_site  # noqa: E402
import screens  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    site = parser.parse_args().site
    server = served_site.Server(site)
    driver = browser.chromium()
    try:
        page = browser.Page(driver)
        for name, size, pointer, _ in screens.SCREENS:
            screens.open_screen(driver, page, server.url + "?seed=3", size, pointer)
            measured = screens.measure(driver, page, pointer)
            print(f"screen={name.replace(' ', '_')} pointer={pointer}"
                  f" arrangement={measured['arrangement']} factor={measured['factor']:.2f}"
                  f" smallest_target_px={measured['target']:.0f}"
                  f" picture_px={measured['picture']:.0f}"
                  f" span_width={measured['span'][0]:.3f} span_height={measured['span'][1]:.3f}"
                  f" edge_margin_px={measured['margin']:.1f}"
                  f" exit_nearest={measured['exit'][1]} exit_distance_px={measured['exit'][0]:.1f}",
                  flush=True)
    finally:
        driver.quit()
        server.stop()


if __name__ == "__main__":
    main()
