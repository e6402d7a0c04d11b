// Keeps every file of the site after the first visit, so that the game starts and plays with
// no network. The build writes the list of the site's files and a version made from their
// contents into this script: a site that changed is a new worker, which keeps a new copy of
// every file and then drops the old copy.
const version = "@SITE_VERSION@";
const files = [@SITE_FILES@];

// Copies of the game kept for other folders of the same server are left alone.
const prefix = "mypabu " + self.registration.scope + " ";
const cacheName = prefix + version;

// The page's program changes only with a new version of the site, so it is taken only from
// this version's copy: an old page never meets a new program. Every other file (a picture, a
// face, a sound) may be replaced on the server alone.
const program = new Set(["./", "index.html", "mypabu.js", "mypabu.wasm"].map(
    file => new URL(file, self.registration.scope).href));

// The page registers the worker once it has everything it needs, so that the files it fetched
// are in the browser's HTTP cache: each is revalidated with its validator (an answer of a few
// bytes when unchanged) rather than fetched again. Every file or none: a file missing on the
// server leaves the worker uninstalled, to be tried again at the next visit.
self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, {cache: "no-cache"}))))
        .then(() => self.skipWaiting()));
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
                return cache.put(url, response);
        })
        .catch(() => {});
}

// A kept file comes from the copy at once, whatever the address's query says (?seed=,
// ?zoom=); anything else from the network.
self.addEventListener("fetch", event => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(cacheName).then(async cache => {
        const kept = await cache.match(event.request, {ignoreSearch: true});
        if (!kept)
            return fetch(event.request);
        const url = new URL(kept.url || event.request.url);
        url.search = "";
        if (!program.has(url.href))
            event.waitUntil(revalidate(cache, url.href, kept));
        return kept;
    }));
});
