// Keeps every file of the site after the first visit, so that the game starts and plays with
// no network. The build writes the list of the site's files and a version made from their
// contents into this script: a site that changed is a new worker, which keeps a new copy of
// every file and then drops the old copy.
const version = "@SITE_VERSION@";
const files = [@SITE_FILES@];

// Copies of the game kept for other folders of the same server are left alone.
const prefix = "mypabu " + self.registration.scope + " ";
const cacheName = prefix + version;

// Every file, fresh from the server (never from the browser's HTTP cache), or none: a file
// missing on the server leaves the worker uninstalled, to be tried again at the next visit.
self.addEventListener("install", event => {
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, {cache: "reload"}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names
            .filter(name => name.startsWith(prefix) && name !== cacheName)
            .map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// A kept file comes from the copy, whatever the address's query says (?seed=, ?zoom=);
// anything else from the network.
self.addEventListener("fetch", event => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(event.request, {ignoreSearch: true}))
        .then(kept => kept || fetch(event.request)));
});
