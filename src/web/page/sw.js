// Keeps the game playable offline after the first visit: every file of the site is cached when
// the worker installs, and served from there first. site.js, written when the site is laid out,
// lists the files and names the version after their bytes, so any change to any file brings a
// new worker, a new cache, and the old cache gone once no page uses it.
importScripts('./site.js');

const cacheName = `zumo-or-no-zumo-${self.site.version}`;

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches.open(cacheName).then((cache) =>
            // Past the browser's HTTP cache, which may hold an older file under the same name.
            cache.addAll(self.site.files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names
                .filter((name) => name.startsWith('zumo-or-no-zumo-') && name !== cacheName)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(
        caches.open(cacheName)
            // The page's address may carry ?name=: the page itself is the same file.
            .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
            .then((cached) => cached ?? fetch(request)));
});
