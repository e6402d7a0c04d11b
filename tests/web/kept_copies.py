"""What the page's origin keeps for offline play, read or changed in the page through
WebDriver's scripts: its kept copies, the pictures of its own store, and its worker."""

# The kept copies the page's origin holds, by name, with the addresses each one keeps.
KEPT = """
const done = arguments[arguments.length - 1];
(async () => {
    const kept = {};
    for (const name of await caches.keys())
        kept[name] = (await (await caches.open(name)).keys()).map(r => r.url);
    return kept;
})().then(done, error => done(String(error)));
"""

KEPT_PAGE = """
const done = arguments[arguments.length - 1];
caches.match(arguments[0]).then(r => r.text()).then(done, error => done(String(error)));
"""

KEPT_SIZE = """
const done = arguments[arguments.length - 1];
caches.match(arguments[0]).then(r => r.arrayBuffer()).then(b => done(b.byteLength),
                                                          error => done(String(error)));
"""

# The SHA-256 of a kept file, as hexadecimal, or null where none is kept.
KEPT_BYTES = """
const done = arguments[arguments.length - 1];
caches.match(arguments[0]).then(async kept => {
    if (!kept) return null;
    const digest = await crypto.subtle.digest("SHA-256", await kept.arrayBuffer());
    return Array.from(new Uint8Array(digest), b => b.toString(16).padStart(2, "0")).join("");
}).then(done, error => done(String(error)));
"""

# The kept copy of a file cut to its first half, its headers as they were.
CUT_KEPT = """
const done = arguments[arguments.length - 1];
(async () => {
    for (const name of await caches.keys()) {
        const cache = await caches.open(name);
        const kept = await cache.match(arguments[0]);
        if (!kept) continue;
        const bytes = await kept.arrayBuffer();
        await cache.put(kept.url, new Response(bytes.slice(0, bytes.byteLength / 2),
                                               {headers: kept.headers}));
    }
})().then(() => done(), error => done(String(error)));
"""

# Whether two pictures of the page's own store, as it shows them, hold the same bytes.
SAME_PICTURE = """
const done = arguments[arguments.length - 1];
const bytes = path => fetch(Module.pictures.get(path).url).then(r => r.arrayBuffer())
    .then(b => Array.from(new Uint8Array(b)).join());
Promise.all([bytes(arguments[0]), bytes(arguments[1])])
    .then(([one, other]) => done(one === other), error => done(String(error)));
"""

# Resolves with how the page's worker stands ("installing", "active", or "none" with no
# worker kept, one whose install failed) once the install the page asked for has ended: the
# page registers its worker once its files are in, and the registration is there to read only
# from then on.
SETTLED = """
const done = arguments[arguments.length - 1];
const ended = worker => new Promise(resolve => {
    const check = () => ["installed", "activated", "redundant"].includes(worker.state) && resolve();
    worker.addEventListener("statechange", check);
    check();
});
const read = () => navigator.serviceWorker.getRegistration().then(registration =>
    done(!registration ? "none" : registration.installing || registration.waiting ? "installing"
         : registration.active ? "active" : "none"));
(function asked() {
    if (!Module.offlineRegistration)
        return setTimeout(asked, 50);
    Module.offlineRegistration
        .then(registration => registration.installing && ended(registration.installing))
        .then(read, read);
})();
"""

# Whether every picture of the page came whole.
PICTURES_WHOLE = "return [...Module.pictures.values()].every(picture => picture.url)"

# Resolves once a worker controls the page and is the active one of its registration.
CONTROLLED = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready.then(registration => {
    const check = () => navigator.serviceWorker.controller &&
        registration.active && !registration.installing && !registration.waiting
        ? done(registration.scope) : setTimeout(check, 50);
    check();
});
"""
