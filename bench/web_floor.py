"""The floor of the page's benchmark: a plain static page with the same elements as the game's
page, written from the game's page once it is shown. The same controls, as absolutely placed
elements with the same texts, styles, fonts and pictures, without the program: it loads as the
game does (the thirty question pictures fetched and decoded, every font face loaded, then the
form shown), and makes each handler's visible change with plain DOM calls.
"""

import json
import os
import re
import sys

import browser  # from tests/web, which web_bench.py puts on the path

# The game's reader of picture files, which the floor runs before its own script.
PICTURE_FILE = os.path.join(os.path.dirname(__file__), "..", "web", "picture_file.js")

# The floor's own script: what the game's glue fetches at load, then plain DOM changes for
# Start and for the answer. The question comes in the address: ?icon=N&praise=TEXT.
FLOOR_SCRIPT = """
const paths = %(paths)s;
const urls = new Map();
const form = document.getElementById('Form1');
const byId = id => document.getElementById(id);
const question = new URLSearchParams(location.search);
// The site's file of every picture: a line "mypabu pictures", a line "SIZE CRC PATH" each,
// an empty line, then their bytes.
const pack = fetch('pictures.pack').then(response => response.arrayBuffer()).then(buffer => {
    const bytes = new Uint8Array(buffer);
    const end = bytes.findIndex((byte, i) => byte === 10 && bytes[i + 1] === 10);
    const files = new Map();
    let offset = end + 2;
    for (const line of new TextDecoder().decode(bytes.subarray(0, end)).split('\\n').slice(1)) {
        const size = parseInt(line, 10);
        files.set(line.split(' ').pop(), bytes.subarray(offset, offset += size));
    }
    return files;
});
// Each picture read and decoded as the game's page reads it (its picture_file.js).
async function load(path) {
    const picture = await loadPicture((await pack).get(path));
    urls.set(path, picture.sharpUrl || picture.url);
}
Promise.all([...paths.map(load), ...[...document.fonts].map(face => face.load())])
    .then(() => {
        for (const image of form.querySelectorAll('img[data-picture]'))
            image.src = urls.get(image.dataset.picture);
        form.style.display = '';
    });

function setText(label, text) {
    const line = document.createElement('div');
    line.className = 'line plain';
    line.textContent = text;
    label.replaceChildren(line);
}
let copy = null, grab = null, score = 0;
form.addEventListener('pointerdown', event => {
    event.preventDefault();
    const tile = event.target.closest('[id^="LB("]');
    if (!tile || tile.classList.contains('disabled'))
        return;
    const box = tile.getBoundingClientRect();
    grab = {x: event.clientX - box.left, y: event.clientY - box.top};
    copy = tile.cloneNode(true);
    copy.removeAttribute('id');
    copy.classList.add('dragged');
    form.appendChild(copy);
    tile.setPointerCapture(event.pointerId);
});
form.addEventListener('pointermove', event => {
    if (!copy)
        return;
    const origin = form.getBoundingClientRect(), scale = origin.width / form.offsetWidth;
    copy.style.left = Math.round((event.clientX - origin.left - grab.x) / scale) + 'px';
    copy.style.top = Math.round((event.clientY - origin.top - grab.y) / scale) + 'px';
});
form.addEventListener('pointerup', event => {
    const start = byId('LB2');
    if (!copy && event.target.closest('#LB2') && !start.classList.contains('disabled')) {
        const url = urls.get('icons/' + question.get('icon') + '.ico');
        for (let i = 0; i < 10; ++i) {
            const picture = byId(`Im1(${i})`);
            picture.firstChild.src = url;
            picture.style.display = '';
            byId(`LB(${i})`).classList.remove('disabled');
        }
        start.classList.add('disabled');
        setText(byId('LB6'), %(instruction)s);
        return;
    }
    if (!copy)
        return;
    copy.remove();
    copy = null;
    const box = byId('LB4').getBoundingClientRect();
    if (event.clientX < box.left || event.clientX >= box.right || event.clientY < box.top ||
        event.clientY >= box.bottom)
        return;
    for (let i = 0; i < 10; ++i) {
        byId(`LB(${i})`).classList.add('disabled');
        byId(`Im1(${i})`).style.display = 'none';
    }
    start.classList.remove('disabled');
    setText(byId('LB3'), String(++score));
    setText(byId('LB6'), question.get('praise'));
});
"""

FLOOR_STYLE = """
<style>
.form .plain {
    left: 0;
    right: 0;
    top: 0;
    text-align: center;
    white-space: normal;
}
#LB6 .plain {
    font-family: "MS Sans Serif", "MS Sans Serif Thai";
}
</style>
"""


SNAPSHOT = """
const address = new Map();
for (const [path, picture] of Module.pictures) {
    address.set(picture.url, path);
    if (picture.sharpUrl)
        address.set(picture.sharpUrl, path);
}
// A picture's address names its path instead, for the floor to set from its own load.
const unaddressed = html => html.replace(/src="([^"]+)"/g,
    (whole, url) => address.has(url) ? `data-picture="${address.get(url)}"` : whole);
return {form: unaddressed(document.getElementById('Form1').outerHTML),
        body: document.body.getAttribute('style') || '',
        title: document.title, icon: document.getElementById('icon').href,
        paths: Module.picturePaths()};
"""


def write_floor(page, site, folder):
    """The floor page, floor.html beside the game's, from the game's page as shown."""
    shown = page.driver.execute_script(SNAPSHOT)
    with open(os.path.join(site, "index.html"), encoding="utf-8") as source:
        head = source.read().split("<body>")[0]
    head = re.sub(r"<script.*?</script>\s*", "", head, flags=re.S)
    head = head.replace('<title></title>', f"<title>{shown['title']}</title>")
    head = head.replace('href="data:,"', f'href="{shown["icon"]}"')
    form = shown["form"].replace('style="', 'style="display: none; ', 1)
    if 'style="display: none; ' not in form.split(">")[0]:
        sys.exit("web_bench: the form's element has no style to hide it by")
    with open(PICTURE_FILE, encoding="utf-8") as reader:
        script = reader.read() + FLOOR_SCRIPT % {"paths": json.dumps(shown["paths"]),
                                                 "instruction": json.dumps(browser.INSTRUCTION)}
    with open(os.path.join(folder, "floor.html"), "w", encoding="utf-8") as floor:
        floor.write(f'{head}{FLOOR_STYLE}</head>\n<body style="{shown["body"]}">\n{form}\n'
                    f"<script>{script}</script>\n</body>\n</html>\n")
