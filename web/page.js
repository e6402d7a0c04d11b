// The page's glue, run before the program: what only JavaScript can do. It reads every picture
// the program may show and the fonts (the faces and the form's own pictures before the form is
// shown), so that the handlers, which never wait, find them in memory (a Start whose picture is
// still arriving is pressed again once it is in); and it passes the page's pointer events to
// the form. Every call between this file and the program is listed in page.h.

// A picture file, decoded: { url, width, height }, or { problem } saying why it cannot be
// shown, or { unreadable } with what the desktop's reader says of a file it cannot read, or
// { fileProblem } saying why the pack that holds it could not be had. The path is relative to
// the page.
Module.pictures = new Map();
// Whether the form is shown: the loading board watches the pictures' pack until then.
Module.formStarted = false;

// Reads one fetch of the pack (web/pack.js): give(path, promise) for each picture as soon as
// its bytes are in and match their check, or why it cannot be had; then, where the fetch fails
// or the file is not whole, fail(problem) once, for every picture not given. A fetch is let go
// after Module.stallSeconds with nothing arriving where watched() says so then: the first one
// is the loading board's to watch while the board is shown.
async function readPack(fetching, give, fail, watched) {
    let response;
    try {
        response = await fetching;
    } catch (error) {
        return fail("it could not be fetched from the server");
    }
    if (response.status === 404)
        return fail("the file does not exist");
    if (!response.ok)
        return fail(("the server answered " + response.status + " " + response.statusText).trim());
    // The bytes the server said it sends, where they are the file's own, not a coding of them.
    const sent = !response.headers.get("Content-Encoding") &&
        Number(response.headers.get("Content-Length"));
    const reader = response.body.getReader();
    let bytes = new Uint8Array(0), list, next = 0;
    const cut = () => {
        const whole = list ? list.size : sent;
        return "it was cut short: " + bytes.length + (whole ? " of " + whole : "") + " bytes came";
    };
    for (;;) {
        let chunk, timer;
        try {
            chunk = await Promise.race([reader.read(), new Promise((_, stop) => {
                const wait = () => timer = setTimeout(
                    () => watched() ? stop("stalled") : wait(), Module.stallSeconds * 1000);
                wait();
            })]);
        } catch (error) {
            reader.cancel().catch(() => {});
            const stalled = "it stopped arriving for " + Module.stallSeconds + " s";
            return fail(error === "stalled" ? stalled : cut());
        } finally {
            clearTimeout(timer);
        }
        if (chunk.value) {
            const joined = new Uint8Array(bytes.length + chunk.value.length);
            joined.set(bytes);
            joined.set(chunk.value, bytes.length);
            bytes = joined;
        }
        if (!list) {
            list = packList(bytes, chunk.done);
            if (list && list.problem)
                return fail(list.problem);
            if (list)
                give.listed(new Set(list.places.map(place => place.path)));
        }
        for (; list && next < list.places.length && list.places[next].end <= bytes.length; ++next) {
            const place = list.places[next];
            give(place.path, packedWhole(bytes, place)
                                 ? loadPicture(bytes.subarray(place.start, place.end))
                                 : Promise.resolve({unreadable: unreadableData}));
        }
        if (chunk.done)
            return list && next < list.places.length ? fail(cut()) : undefined;
    }
}

// What the program is given of a picture that failed: { problem } for a picture the pack does
// not hold, { unreadable } for one it holds that cannot be read or whose bytes are damaged,
// { fileProblem } where the pack itself failed; each with the file, the pack's address.
const packAddress = new URL("pictures.pack", document.baseURI).href;
const failed = picture => !picture.url;
const notHeld = {problem: "the pack does not hold it", file: packAddress};
const withFile = promise => promise.then(
    picture => failed(picture) ? Object.assign({}, picture, {file: packAddress}) : picture);

// Every picture of the pack (Module.picturesFile, which the page's loader fetches with the
// page): picture(path) is the promise of it.
const picture = (() => {
    const pictures = new Map(); // path: the promise of its picture
    const waiting = new Map(); // path: what settles a picture asked for before it is in
    let listed = null, problem = null;
    const give = (path, promise) => {
        const settle = waiting.get(path);
        waiting.delete(path);
        settle ? settle(withFile(promise)) : pictures.set(path, withFile(promise));
    };
    give.listed = paths => {
        listed = paths;
        for (const path of [...waiting.keys()].filter(path => !listed.has(path)))
            give(path, Promise.resolve(notHeld));
    };
    const fail = why => {
        problem = {fileProblem: why, file: packAddress};
        for (const path of [...waiting.keys()])
            give(path, Promise.resolve(problem));
    };
    readPack(Module.picturesFile, give, fail, () => Module.formStarted);
    return path => {
        if (!pictures.has(path))
            pictures.set(path, problem ? Promise.resolve(problem) :
                listed && !listed.has(path) ? Promise.resolve(notHeld) :
                new Promise(settle => waiting.set(path, settle)));
        return pictures.get(path);
    };
})();

// Fetches the pack again, where a picture of it failed: each picture that failed is replaced as
// the new copy brings it, for the program to find at its next Start. A picture that came whole
// before stays. Asked while a fetch is under way, which may have begun before the server was
// mended, the pack is fetched once more after it.
let fetchingAgain = null, askedAgain = false;
Module.fetchAgain = () => {
    askedAgain = !!fetchingAgain;
    if (fetchingAgain || ![...Module.pictures.values()].some(failed))
        return;
    const mended = [], given = new Set();
    const mend = (path, promise) => {
        if (Module.pictures.has(path) && failed(Module.pictures.get(path)) && !given.has(path)) {
            given.add(path);
            mended.push(withFile(promise).then(picture => Module.pictures.set(path, picture)));
        }
    };
    mend.listed = paths => [...Module.pictures.keys()].filter(path => !paths.has(path))
        .forEach(path => mend(path, Promise.resolve(notHeld)));
    const fail = why => [...Module.pictures.keys()]
        .forEach(path => mend(path, Promise.resolve({fileProblem: why})));
    fetchingAgain = readPack(fetch("pictures.pack", {cache: "reload"}), mend, fail, () => true)
        .then(() => Promise.all(mended)).finally(() => {
            fetchingAgain = null;
            if (askedAgain)
                Module.fetchAgain();
        });
};

// The pictures of these paths, in memory for the program (Module.pictures).
const loadPictures = paths => Promise.all(
    paths.map(async path => Module.pictures.set(path, await picture(path))));

// A picture the program found still arriving: it tells the program once it is in. It comes in
// the one stream of the pack, not by a request of its own: on a phone's link a request costs a
// round trip, more than the rest of the pack takes to arrive.
Module.awaitPicture = path => loadPictures([path]).then(() => Module.pictureIn());

// Every face of the first board, loaded before a caption is measured: the page's loader asks
// for them at once, while the program itself is still being fetched and compiled, and fails
// the load where one cannot be had. The face that draws no text of it comes after.
const fontsLoaded = Module.facesLoaded;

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

// Mouse, pen and touch come as pointer events, one path for all three: a press begins on the
// form, and is followed wherever its pointer goes on the page, over the problem box too. The
// page's own reactions (text selection, dragging a picture out, a menu, scrolling) are turned
// off on the form. The keys the game takes are heard wherever the focus is, and are the game's
// alone. A page hidden lets go of its press. The calls to the program are listed in page.h.
function listen(form) {
    document.addEventListener("keydown", event => {
        if (Module.keyEvent(event))
            event.preventDefault();
    });
    form.addEventListener("pointerdown", event => {
        event.preventDefault();
        Module.pointerEvent(event);
    });
    for (const type of ["pointermove", "pointerup", "pointercancel"])
        document.addEventListener(type, event => {
            if (form.contains(event.target))
                event.preventDefault();
            Module.pointerEvent(event);
        });
    document.addEventListener("visibilitychange", () => {
        if (document.hidden)
            Module.pageHidden();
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

// The box's button closes it and fetches again what failed, for the next Start.
Module.hideOnClick = (button, box) => button.addEventListener("click", () => {
    box.style.display = "none";
    Module.fetchAgain();
});

// The way back after "Exit" visits the page afresh. It answers only a press begun on it: the
// click that ends a tap on "Exit", which the browser gives to whatever lies under the finger
// once the form is gone, is not one. A click no pointer made (detail 0), from a key or a
// screen reader, is.
Module.visitAgainOnClick = button => {
    const address = location.href;
    let pressed = false;
    button.addEventListener("pointerdown", () => pressed = true);
    button.addEventListener("click", event => {
        if (event.detail === 0 || pressed)
            location.assign(address);
    });
};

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

// The sound cues, once the program enables them (the address's "?sound=1", the settings or the
// adult's panel), through Web Audio, from the samples the program makes (Module.cueSamples):
// made while the page is idle once the form is shown, or at the first cue at the latest. Until
// then the page makes no audio context and has no Module.playCue. A browser starts the context
// suspended until the page is first touched or clicked, so the first touch or click resumes
// it. A cue still playing is cut off by the next.
Module.enableSound = () => {
    if (Module.playCue)
        return;
    const context = new AudioContext();
    const cues = [];
    const cue = index => {
        if (!cues[index]) {
            const samples = Module.cueSamples(index);
            cues[index] = context.createBuffer(1, samples.length, Module.cueSampleRate);
            cues[index].copyToChannel(Float32Array.from(samples, sample => sample / 32768), 0);
        }
        return cues[index];
    };
    Module.prepareCues = () => [0, 1, 2].forEach(cue);
    const resume = () => context.state === "suspended" && context.resume();
    for (const type of ["pointerdown", "touchstart", "keydown"])
        addEventListener(type, resume, {capture: true});
    let playing = null;
    Module.playCue = index => {
        if (playing)
            playing.stop();
        playing = context.createBufferSource();
        playing.buffer = cue(index);
        playing.connect(context.destination);
        playing.start();
    };
    if (Module.formStarted)
        requestIdleCallback(Module.prepareCues);
};

const aheadSliceMs = 8;

Module.onRuntimeInitialized = () => {
    // The form is built and started once the fonts, its own pictures and the settings are in,
    // while the question pictures are still arriving.
    Promise.all([loadPictures(Module.formPicturePaths()), fontsLoaded, Module.settingsRead]).then(() => {
        Module.buildForm();
        // The texts the handlers may show are measured while nothing else is to be done,
        // from now on, as the question pictures may still be arriving, a few milliseconds at
        // a time: a touch that comes meanwhile waits for the slice to end, however long the
        // idle time. Laid out afresh, the labels are measured again from the first text.
        let measuring = false;
        const measureAhead = deadline => {
            const end = performance.now() + aheadSliceMs;
            while (deadline.timeRemaining() > 0 && performance.now() < end)
                if (!Module.measureAhead()) {
                    measuring = false;
                    return;
                }
            requestIdleCallback(measureAhead);
        };
        const measureAgain = () => {
            if (!measuring)
                requestIdleCallback(measureAhead);
            measuring = true;
        };
        measureAgain();
        // The page is the maximized window: the form is fitted again whenever the page's
        // size changes, on a turn of the screen too, and when the browser zooms the page
        // (which may change the visual viewport alone).
        const fit = () => {
            Module.fit();
            measureAgain();
        };
        addEventListener("resize", fit);
        if (window.visualViewport)
            visualViewport.addEventListener("resize", fit);
        if (Module.loadFailed())
            return;
        Module.startForm();
        Module.formStarted = true;
        loadPictures(Module.picturePaths());
        if (Module.prepareCues)
            requestIdleCallback(Module.prepareCues);
    });
};
