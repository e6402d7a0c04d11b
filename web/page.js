// The page's glue, run before the program: what only JavaScript can do. It fetches every
// picture the program may show and the fonts before the form is built, so that the handlers,
// which never wait, find them in memory; and it passes the page's pointer events to the form.

// A picture file, decoded: { url, width, height }, or { problem } saying why it cannot be
// shown, or { unreadable } with what the desktop's reader says of a file it cannot read. The
// path is relative to the page.
Module.pictures = new Map();

// The images of an icon file that the desktop's reader can read, in the file's order: its
// directory is read entry by entry, up to the first entry that the file does not hold whole.
// Null for a file that is not an icon file.
function iconImages(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 6 || view.getUint16(0, true) !== 0 || view.getUint16(2, true) !== 1)
        return null;
    const images = [];
    for (let i = 0; i < view.getUint16(4, true); ++i) {
        const entry = 6 + 16 * i;
        if (entry + 16 > bytes.length)
            break;
        const size = view.getUint32(entry + 8, true), offset = view.getUint32(entry + 12, true);
        if (size === 0 || offset + size > bytes.length)
            break;
        images.push({entry, size, offset, width: bytes[entry] || 256, height: bytes[entry + 1] || 256});
    }
    return images;
}

// An icon file of one of the images of another.
function iconOf(bytes, image) {
    const one = new Uint8Array(22 + image.size);
    one.set(bytes.subarray(0, 6));
    one.set(bytes.subarray(image.entry, image.entry + 16), 6);
    new DataView(one.buffer).setUint16(4, 1, true);
    new DataView(one.buffer).setUint32(6 + 12, 22, true);
    one.set(bytes.subarray(image.offset, image.offset + image.size), 22);
    return new Blob([one]);
}

// The kinds of picture file the page reads, by their first bytes. A file of none of them is
// refused as the desktop's reader refuses it; one of them that cannot be decoded, likewise.
const pictureSignatures = [[0, 0, 1, 0], [0x89, 0x50, 0x4E, 0x47], [0x47, 0x49, 0x46, 0x38],
                           [0x42, 0x4D], [0xFF, 0xD8, 0xFF]];
const unsupportedFormat = "Unsupported image format", unreadableData = "Unable to read image data";

function readerProblem(bytes) {
    const known = pictureSignatures.some(signature => signature.every((byte, i) => bytes[i] === byte));
    return {unreadable: known ? unreadableData : unsupportedFormat};
}

// The picture of a file's bytes, as the browser decodes it; null where it cannot.
async function decoded(blob) {
    const url = URL.createObjectURL(blob);
    const image = new Image();
    image.src = url;
    try {
        await image.decode();
        return {url, width: image.naturalWidth, height: image.naturalHeight};
    } catch (error) {
        URL.revokeObjectURL(url);
        return null;
    }
}

// A picture file as the desktop reads it. From an icon file, its 32 x 32 image is shown (or
// its first), cut out of the file alone, which the browser then decodes; a picture drawn
// larger than its own size is drawn from the file's largest image, as the browser draws a
// whole icon file. Images past the first the file does not hold whole are not read.
async function loadPicture(path) {
    let response;
    try {
        // With the page's own cache mode, the fetch takes what the page's preload link asked for.
        response = await fetch(path);
    } catch (error) {
        return {problem: "it could not be fetched from the server"};
    }
    if (response.status === 404)
        return {problem: "the file does not exist"};
    if (!response.ok)
        return {problem: ("the server answered " + response.status + " " + response.statusText).trim()};
    // The fetched file is kept as it came, and shown from there wherever the whole of it is
    // shown: making a copy of the bytes is the costly part of loading a picture.
    const file = await response.blob();
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (bytes.length === 0)
        return {problem: "the file is empty"};
    const images = iconImages(bytes);
    if (!images)
        return await decoded(file) || readerProblem(bytes);
    if (images.length === 0)
        return readerProblem(bytes);
    const main = images.find(image => image.width === 32 && image.height === 32) || images[0];
    const whole = images.length === new DataView(bytes.buffer).getUint16(4, true);
    const picture = await decoded(whole && images.length === 1 ? file : iconOf(bytes, main));
    if (!picture)
        return readerProblem(bytes);
    // A sound file is shown whole, as it came; of a damaged one, its largest image that the
    // browser can decode.
    const largest = images.reduce((a, b) => b.width > a.width ? b : a);
    if (largest.width > picture.width && whole)
        picture.sharpUrl = URL.createObjectURL(file);
    else if (largest.width > picture.width) {
        const sharp = await decoded(iconOf(bytes, largest));
        if (sharp)
            picture.sharpUrl = sharp.url;
    }
    return picture;
}

function loadPictures(paths) {
    return Promise.all(paths.map(async path => Module.pictures.set(path, await loadPicture(path))));
}

// Every face the page declares, loaded before a caption is measured. The faces are asked for
// at once, while the program itself is still being fetched and compiled.
const fontsLoaded = Promise.all([...document.fonts].map(face => face.load().catch(() => {})));

// Where a text may break, between words or between grapheme clusters ("word", "grapheme"):
// the segmenter's boundaries inside it, as byte offsets into its UTF-8, for the program. The
// segmenters are made, and the Thai dictionary read, while the page loads, not at the first
// caption that needs them.
const segmenters = new Map();
for (const granularity of ["word", "grapheme"]) {
    segmenters.set(granularity, new Intl.Segmenter("th", {granularity}));
    Array.from(segmenters.get(granularity).segment("ทำต่ออีกนิดหนึ่ง"));
}
Module.textBreaks = (text, granularity) => {
    const offsets = [];
    let end = 0;
    for (const piece of segmenters.get(granularity).segment(text)) {
        for (let i = 0; i < piece.segment.length; ++i) {
            const unit = piece.segment.charCodeAt(i);
            // A surrogate pair is one code point of four bytes, two for each of its halves.
            end += unit < 0x80 ? 1 : unit < 0x800 ? 2 : unit >= 0xD800 && unit < 0xE000 ? 2 : 3;
        }
        offsets.push(end);
    }
    offsets.pop();
    return offsets;
};

// Mouse, pen and touch come as pointer events, one path for all three. The page's own
// reactions (text selection, dragging a picture out, a menu, scrolling) are turned off. The
// keys the game takes are heard wherever the focus is, and are the game's alone.
function listen(form) {
    document.addEventListener("keydown", event => {
        if (Module.keyEvent(event))
            event.preventDefault();
    });
    for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"])
        form.addEventListener(type, event => {
            event.preventDefault();
            Module.pointerEvent(event);
        });
    for (const type of ["mousedown", "contextmenu", "dragstart", "auxclick", "dblclick"])
        form.addEventListener(type, event => event.preventDefault());
    // A click that no pointer made (detail 0) is a screen reader's press of a control.
    form.addEventListener("click", event => {
        if (event.detail === 0)
            Module.pressEvent(event);
    });
}
Module.listen = listen;

Module.hideOnClick = (button, box) => button.addEventListener("click", () => box.style.display = "none");

// A page may close only a window it was opened in: an installed app's, or one a script opened.
Module.closeWindow = () => {
    const app = ["standalone", "minimal-ui", "fullscreen", "window-controls-overlay"].some(
        mode => matchMedia("(display-mode: " + mode + ")").matches);
    if (app || window.opener)
        window.close();
};

// Nothing of the browser's own answers a finger or a button anywhere on the page: no menu,
// no selection, no drag of a picture or a link.
for (const type of ["contextmenu", "selectstart", "dragstart"])
    document.addEventListener(type, event => event.preventDefault());

// The sound cues, with "?sound=1" in the address, through Web Audio, decoded as the page
// loads; without it the page makes no audio context. A browser starts the context suspended
// until the page is first touched or clicked, so the first touch or click resumes it. A cue
// still playing is cut off by the next one.
Module.playCue = () => {};
if (new URLSearchParams(location.search).get("sound") === "1") {
    const context = new AudioContext();
    const cues = [];
    ["count", "right", "wrong"].forEach((name, index) => {
        fetch(`sounds/${name}.wav`)
            .then(response => response.arrayBuffer())
            .then(bytes => context.decodeAudioData(bytes))
            .then(buffer => cues[index] = buffer)
            .catch(error => console.warn(`the sound ${name}.wav cannot be played: ${error}`));
    });
    const resume = () => context.state === "suspended" && context.resume();
    for (const type of ["pointerdown", "touchstart", "keydown"])
        addEventListener(type, resume, {capture: true});
    let playing = null;
    Module.playCue = index => {
        if (playing)
            playing.stop();
        playing = null;
        if (!cues[index])
            return;
        playing = context.createBufferSource();
        playing.buffer = cues[index];
        playing.connect(context.destination);
        playing.start();
    };
}

Module.onRuntimeInitialized = () => {
    Promise.all([loadPictures(Module.picturePaths()), fontsLoaded]).then(() => {
        Module.startRuntime();
        // The texts the handlers may show are measured while nothing else is to be done, from
        // the first frame that shows the form on.
        const measureAhead = deadline => {
            while (deadline.timeRemaining() > 0)
                if (!Module.measureAhead())
                    return;
            requestIdleCallback(measureAhead);
        };
        requestAnimationFrame(() => setTimeout(() => requestIdleCallback(measureAhead)));
        // The page is the maximized window: the form is fitted again whenever the page's
        // size changes, on a turn of the screen too, and when the browser zooms the page
        // (which may change the visual viewport alone).
        addEventListener("resize", () => Module.fit());
        if (window.visualViewport)
            visualViewport.addEventListener("resize", () => Module.fit());
    });
};
