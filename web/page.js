// The page's glue, run before the program: what only JavaScript can do. It fetches every
// picture the program may show and the fonts before the form is built, so that the handlers,
// which never wait, find them in memory; and it passes the page's pointer events to the form.

// A picture file, decoded: { url, width, height }, or { problem } saying why it cannot be
// shown. The path is relative to the page.
Module.pictures = new Map();

// From an icon file holding several images, the 32 x 32 one is shown, as on the desktop: the
// file is cut down to that image alone, which the browser then decodes.
function onlyThe32x32Image(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 6 || view.getUint16(0, true) !== 0 || view.getUint16(2, true) !== 1)
        return bytes;
    const count = view.getUint16(4, true);
    for (let i = 0; i < count && 6 + 16 * (i + 1) <= bytes.length; ++i) {
        const entry = 6 + 16 * i;
        if (count === 1 || bytes[entry] !== 32 || bytes[entry + 1] !== 32)
            continue;
        const size = view.getUint32(entry + 8, true), offset = view.getUint32(entry + 12, true);
        if (offset + size > bytes.length)
            return bytes;
        const one = new Uint8Array(22 + size);
        one.set(bytes.subarray(0, 6));
        one.set(bytes.subarray(entry, entry + 16), 6);
        new DataView(one.buffer).setUint16(4, 1, true);
        new DataView(one.buffer).setUint32(6 + 12, 22, true);
        one.set(bytes.subarray(offset, offset + size), 22);
        return one;
    }
    return bytes;
}

// The width of the largest image of an icon file; 0 for any other file.
function largestIconWidth(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    if (bytes.length < 6 || view.getUint16(0, true) !== 0 || view.getUint16(2, true) !== 1)
        return 0;
    let largest = 0;
    for (let i = 0; i < view.getUint16(4, true) && 6 + 16 * (i + 1) <= bytes.length; ++i)
        largest = Math.max(largest, bytes[6 + 16 * i] || 256);
    return largest;
}

async function loadPicture(path) {
    let response;
    try {
        response = await fetch(path, {cache: "no-cache"});
    } catch (error) {
        return {problem: "it could not be fetched from the server"};
    }
    if (response.status === 404)
        return {problem: "the file does not exist"};
    if (!response.ok)
        return {problem: "the server answered " + response.status + " " + response.statusText};
    // The fetched file is kept as it came, and shown from there wherever the whole of it is
    // shown: making a copy of the bytes is the costly part of loading a picture.
    const file = await response.blob();
    const bytes = new Uint8Array(await file.arrayBuffer());
    if (bytes.length === 0)
        return {problem: "the file is empty"};
    const shown = onlyThe32x32Image(bytes);
    const url = URL.createObjectURL(shown === bytes ? file : new Blob([shown]));
    const image = new Image();
    image.src = url;
    try {
        await image.decode();
    } catch (error) {
        URL.revokeObjectURL(url);
        return {problem: "it is not a picture this program can read"};
    }
    const picture = {url: url, width: image.naturalWidth, height: image.naturalHeight};
    // Drawn larger than its own size, a picture is shown from the largest image of its file,
    // which is the one the browser decodes from a file of several.
    if (largestIconWidth(bytes) > image.naturalWidth)
        picture.sharpUrl = URL.createObjectURL(file);
    return picture;
}

function loadPictures(paths) {
    return Promise.all(paths.map(async path => Module.pictures.set(path, await loadPicture(path))));
}

// Every face the page declares, loaded before a caption is measured. The faces are asked for
// at once, while the program itself is still being fetched and compiled.
const fontsLoaded = Promise.all([...document.fonts].map(face => face.load().catch(() => {})));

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
        // The page is the maximized window: the form is fitted again whenever the page's
        // size changes, on a turn of the screen too, and when the browser zooms the page
        // (which may change the visual viewport alone).
        addEventListener("resize", () => Module.fit());
        if (window.visualViewport)
            visualViewport.addEventListener("resize", () => Module.fit());
    });
};
