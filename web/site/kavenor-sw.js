// The course's service worker: on the first visit it keeps every file the
// page needs in a cache of this build's own, and from then on serves the
// page from that cache, so the course opens without the server and without
// a network. A new build names a new cache; once it is filled, the old
// ones are dropped.
'use strict';

// Written by the build (web/offline/make_offline.py): the files index.html
// needs, found from the page itself, and a version drawn from their contents.
const VERSION = 'unbuilt';
const FILES = [];

const PREFIX = 'kavenor-';
const CACHE = PREFIX + VERSION;

// Every file fetched anew (not from the browser's HTTP cache), so that the
// cache holds this build and not a mixture with the last one.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The site's own files from the cache: the page's address without its
// query (?seed=N), the folder's address as its index.html. Anything else,
// and anything the cache lacks, goes to the server as it would without a
// worker.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const named = url.pathname === scope.pathname ? new URL('index.html', scope).href : request;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(named, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
