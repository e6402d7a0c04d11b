"""The screens the page is played on, each with what it is used with, and what the page shows
there: the arrangement the form is drawn in, the smallest target a finger has, the pictures'
size. Shared by the tests and bench/screens_bench.py.

The form's own arrangement reaches 793 x 489 CSS pixels at factor 1; upright (300 x 648) and
sideways (630 x 310) are stretched to fill the screen, 10 pixels in from its edges. Their
smallest finger targets are 34 (a picture) and 54.
"""

import browser

# Each row: its name, the screen in CSS pixels, its primary pointer, and the arrangement
# drawn there.
SCREENS = [
    ("phone 360x640", (360, 640), "finger", "upright"),
    ("phone 390x844", (390, 844), "finger", "upright"),
    ("phone 844x390", (844, 390), "finger", "sideways"),
    ("phone 640x360", (640, 360), "finger", "sideways"),
    ("tablet 768x1024", (768, 1024), "finger", "upright"),
    ("tablet 800x1280", (800, 1280), "finger", "upright"),
    ("tablet 820x1180", (820, 1180), "finger", "upright"),
    ("tablet 1024x1366", (1024, 1366), "finger", "upright"),
    ("tablet 1024x768", (1024, 768), "finger", "sideways"),
    ("tablet 1280x800", (1280, 800), "finger", "sideways"),
    ("tablet 1180x820", (1180, 820), "finger", "sideways"),
    ("tablet 1366x1024", (1366, 1024), "finger", "sideways"),
    ("touch 1920x1080", (1920, 1080), "finger", "sideways"),
    ("laptop 1366x768", (1366, 768), "mouse", "own"),
    ("window 792x573", (792, 573), "mouse", "own"),
    ("desktop 1920x1080", (1920, 1080), "mouse", "own"),
    ("desktop 3840x2160", (3840, 2160), "mouse", "own"),
]

# The smallest finger target each finger's screen gave when the arrangements were drawn
# unstretched, in CSS pixels: none may give less.
EARLIER_TARGETS = {
    "phone 360x640": 52, "phone 390x844": 62, "phone 844x390": 62, "phone 640x360": 52,
    "tablet 768x1024": 83, "tablet 800x1280": 103, "tablet 820x1180": 95,
    "tablet 1024x1366": 110, "tablet 1024x768": 84, "tablet 1280x800": 105,
    "tablet 1180x820": 96, "tablet 1366x1024": 112, "touch 1920x1080": 157,
}

# The controls a finger uses, the pictures shown in a question aside.
FINGER_CONTROLS = ["LB2", "Label2", "Label1", "LB4", *[f"LB({k})" for k in range(10)]]

# Where a child reaching for "Start", the toggle, a tile or a picture could touch "Exit".
NEAR_EXIT = ["LB2", "Label1", *[f"LB({k})" for k in range(10)]]

MEASURES = """
const named = id => document.getElementById(id);
const form = named('Form1'), frame = named('Frame2');
const box = element => {
    const r = element.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
};
const shown = [...document.querySelectorAll('[id^="Im1("]')]
    .filter(e => e.getClientRects().length);
const targets = [...arguments[0].map(named), ...shown].map(box);
const [, , frameWidth, frameHeight] = box(frame);
return {
    // A page that does not name its arrangement: the right-hand frame is tall only in the
    // form's own, and the others follow the screen's shape.
    arrangement: form.dataset.arrangement ||
        (frameHeight > frameWidth ? 'own' : innerHeight > innerWidth ? 'upright' : 'sideways'),
    factor: form.getBoundingClientRect().width / form.offsetWidth,
    target: Math.min(...targets.map(([, , width, height]) => Math.min(width, height))),
    picture: shown.length ? box(shown[0])[2] : null,
    // The board: every control's box, the pictures' and the hidden description's aside.
    ...(() => {
        const boxes = [...form.children].filter(e => e.id && e.getClientRects().length)
            .map(box);
        const left = Math.min(...boxes.map(b => b[0])), top = Math.min(...boxes.map(b => b[1]));
        const right = Math.max(...boxes.map(b => b[0] + b[2]));
        const bottom = Math.max(...boxes.map(b => b[1] + b[3]));
        return {span: [(right - left) / innerWidth, (bottom - top) / innerHeight],
                margin: Math.min(left, top, innerWidth - right, innerHeight - bottom)};
    })(),
    // Exit's nearest control a child presses, and how far its box lies from Exit's.
    exit: (() => {
        const [el, et, ew, eh] = box(named('Label2'));
        return [...arguments[1].map(named), ...shown].map(e => {
            const [l, t, w, h] = box(e);
            const dx = Math.max(0, l - (el + ew), el - (l + w));
            const dy = Math.max(0, t - (et + eh), et - (t + h));
            return [Math.hypot(dx, dy), e.id];
        }).reduce((a, b) => b[0] < a[0] ? b : a);
    })(),
    outside: [...arguments[0], ...shown.map(e => e.id)].filter(id => {
        const [left, top, width, height] = box(named(id));
        return left < -0.5 || top < -0.5 || left + width > innerWidth + 0.5 ||
            top + height > innerHeight + 0.5;
    }),
};
"""


def open_screen(driver, page, url, size, pointer):
    """The page opened fresh on the screen, a finger's or a mouse's."""
    browser.new_tab(driver)
    browser.emulate_screen(driver, *size, mobile=pointer == "finger")
    return page.open(url)


def measure(driver, page, pointer):
    """The row's measures, in a question: Start pressed by the row's pointer."""
    page.click("LB2", by="touch" if pointer == "finger" else "mouse")
    return driver.execute_script(MEASURES, FINGER_CONTROLS, NEAR_EXIT)
