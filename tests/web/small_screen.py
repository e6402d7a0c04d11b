"""What the tests of the page on phones' screens share: the phones, each control's caption
read line by line as its ink lies, and a fresh tab for each test with the page opened on a
screen of the size asked for."""

import browser


# Phones upright and sideways; each (width, height) and the arrangement it is drawn in.
PHONES = [(320, 568), (360, 640), (390, 844), (412, 915)]
SCREENS = [*PHONES, *[(height, width) for width, height in PHONES]]

# Each shown label's caption, line by line: the ink of each run of text (from the canvas's
# measure in the run's own font, placed on the run's baseline), its line's index, and the
# label's inside, both in CSS pixels of the viewport, with the label's font size in its own
# CSS pixels and the scale it is drawn at.
CAPTION_INK = """
const found = [];
const canvas = document.createElement('canvas').getContext('2d');
for (const label of document.querySelectorAll('.form .label')) {
    if (!label.getClientRects().length) continue;
    const outer = label.getBoundingClientRect();
    const scale = outer.width / label.offsetWidth;
    const left = outer.left + label.clientLeft * scale, top = outer.top + label.clientTop * scale;
    const inside = [left, top, left + label.clientWidth * scale,
                    top + label.clientHeight * scale];
    const font = parseFloat(getComputedStyle(label).fontSize);
    const runs = [...label.querySelectorAll('.line')]
        .flatMap((line, index) => [...line.querySelectorAll('span')].map(run => [index, run]));
    for (const [line, run] of runs) {
        if (!run.textContent.trim()) continue;
        canvas.font = getComputedStyle(run).font;
        const measure = canvas.measureText(run.textContent.trimEnd());
        const box = run.getBoundingClientRect();
        const baseline = box.top + measure.fontBoundingBoxAscent * scale;
        found.push({label: label.id, line: line, font: font, scale: scale, text: run.textContent,
                    inside: inside,
                    ink: [box.left + (measure.actualBoundingBoxLeft < 0
                                      ? -measure.actualBoundingBoxLeft * scale : 0),
                          baseline - measure.actualBoundingBoxAscent * scale,
                          box.left + measure.actualBoundingBoxRight * scale,
                          baseline + measure.actualBoundingBoxDescent * scale]});
    }
}
return found;
"""


class ScreenTest(browser.SiteTest):
    def setUp(self):
        browser.new_tab(self.driver)

    def open(self, width, height, query="", mobile=True, server=None):
        browser.emulate_screen(self.driver, width, height, mobile)
        return self.page.open((server or self.server).url + query)
