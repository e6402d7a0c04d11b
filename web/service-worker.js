// Keeps the site after the first visit, so that the game starts and plays with no network.
// The build writes into this script the files the page fetches to play, the digests of those
// that must come as built, and a version made from the contents of every file of the site: a
// site that changed is a new worker, which keeps a new copy and then drops the old copy.
const version = "@SITE_VERSION@";
const files = [@SITE_FILES@];

// Copies of the game kept for other folders of the same server are left alone.
const scope = self.registration.scope;
const prefix = "mypabu " + scope + " ";
const cacheName = prefix + version;
const listed = new Set(files.map(file => new URL(file, scope).href));

// The address a file is kept under: whatever its query says (?seed=, ?zoom=), and the page's
// own file under the folder's address.
function keptAs(address) {
    const url = new URL(address);
    url.search = "";
    return url.href === scope + "index.html" ? scope : url.href;
}

// The page's program changes only with a new version of the site, so it is taken only from
// this version's copy: an old page never meets a new program. The pictures may be replaced on
// the server alone.
const program = new Set(["./", "mypabu.js", "mypabu.wasm"].map(file => new URL(file, scope).href));
// The SHA-256 of the page, its program and its faces as the build made them, by address.
const digests = new Map([@SITE_DIGESTS@].map(([file, digest]) =>
    [new URL(file, scope).href, digest]));

@PACK_READER@
// Whether an answer is a whole file, to be kept: all the bytes its server said it sends (a
// body cut short fails to be read), and its check: every picture of the pack, or the digest of
// a file the build listed. A copy cut short or damaged on the way, or on the server, is never
// kept, to be drawn at every visit after the server is mended. (A worker is always given a
// secure context, and with it the browser's digests, which a page over plain http is not.)
const hex = bytes => Array.from(new Uint8Array(bytes), byte => byte.toString(16).padStart(2, "0"))
    .join("");
const checks = new Map([...digests].map(([url, digest]) =>
    [url, async bytes => hex(await crypto.subtle.digest("SHA-256", bytes)) === digest]));
checks.set(new URL("pictures.pack", scope).href, bytes => {
    const list = packList(bytes, true);
    return list && !list.problem && list.size === bytes.length &&
           list.places.every(place => packedWhole(bytes, place));
});

async function whole(url, response) {
    if (response.status !== 200)
        return false;
    let bytes;
    try {
        bytes = new Uint8Array(await response.clone().arrayBuffer());
    } catch (error) {
        return false;
    }
    const sent = !response.headers.get("Content-Encoding") &&
        Number(response.headers.get("Content-Length"));
    const check = checks.get(url) || (() => true);
    return (!sent || bytes.length === sent) && await check(bytes);
}

// The page registers the worker once it has everything it needs. At the first install the
// browser's HTTP cache holds the very files the page is playing with, which are kept from there
// with no request; a new version's worker asks for each again with its validator (an answer of
// a few bytes when unchanged). Every listed file whole or none: a file missing on the server,
// cut short or damaged leaves the worker uninstalled, to be tried again at the next visit. What
// an older version kept beside them (a licence, say) is kept again, where the server still has
// it whole.
self.addEventListener("install", event => {
    const mode = self.registration.active ? "no-cache" : "force-cache";
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        const requests = files.map(file => new Request(file, {cache: mode}));
        const responses = await Promise.all(requests.map(request => fetch(request)));
        const wholes = await Promise.all(
            responses.map((response, i) => whole(requests[i].url, response)));
        if (wholes.includes(false))
            throw new Error(files[wholes.indexOf(false)] + " did not come whole");
        await Promise.all(requests.map((request, i) => cache.put(request, responses[i])));
        for (const name of await caches.keys()) {
            if (!name.startsWith(prefix) || name === cacheName)
                continue;
            for (const request of await (await caches.open(name)).keys())
                if (!listed.has(request.url))
                    await keep(cache, request.url, new Request(request.url, {cache: "no-cache"}))
                        .catch(() => {});
        }
        await self.skipWaiting();
    })());
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names
            .filter(name => name.startsWith(prefix) && name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The kept copy is asked again of the server with its validator, after it has been given to
// the page: a file changed on the server replaces it, and the page shows it at its next load.
// With no network the kept copy stays.
function revalidate(cache, url, kept) {
    return fetch(new Request(url, {cache: "no-cache"}))
        .then(response => {
            const tag = response.headers.get("ETag");
            if (response.ok && (!tag || tag !== kept.headers.get("ETag")))
                return whole(url, response).then(ok => ok && cache.put(url, response));
        })
        .catch(() => {});
}

// A kept copy that is not as the build made it (damaged where it is kept, or kept by a worker
// that did not check it) is asked again of the server, and replaced once it comes whole. Each
// is looked at once in the worker's life, after it has been given to the page.
const lookedAt = new Set();
async function mend(cache, url, kept) {
    if (lookedAt.has(url) || !digests.has(url))
        return;
    lookedAt.add(url);
    if (!await whole(url, kept))
        await keep(cache, url, new Request(url, {cache: "no-cache"}))
            .catch(() => lookedAt.delete(url));
}

// A file of the site not listed (a licence, the large app icon) is kept the first time the
// server gives it whole.
async function keep(cache, url, asked) {
    const response = await fetch(asked);
    if (await whole(url, response))
        await cache.put(url, response.clone());
    return response;
}

// A school's settings.json, which the site itself lacks: the server's answer each time, kept
// where it has the file; with no network the kept copy, or else no settings (an empty answer)
// rather than an error.
const settingsFile = new URL("settings.json", scope).href;

// A kept file comes from the copy at once; a file of the site from the network, then kept;
// anything else from the network.
self.addEventListener("fetch", event => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(cacheName).then(async cache => {
        const url = keptAs(event.request.url);
        if (url === settingsFile)
            return keep(cache, url, new Request(url, {cache: "no-cache"}))
                .catch(async () => await cache.match(url) || new Response(null, {status: 204}));
        const kept = await cache.match(url);
        if (!kept)
            return url.startsWith(scope) ? keep(cache, url, event.request) : fetch(event.request);
        event.waitUntil(mend(cache, url, kept.clone()));
        if (!program.has(url))
            event.waitUntil(revalidate(cache, url, kept));
        return kept;
    }));
});
