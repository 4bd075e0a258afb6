// Keeps the whole site in a cache of this version's own, so that Kalto
// opens and works with no network. A new version's worker gathers every
// file anew, takes over at once and drops the old caches.
const CACHE = '@CACHE@';
const FILES = [
@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cached file first, the network for anything else; an address with a
// query ("?separator=,") is the page itself.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const found = await cache.match(event.request, { ignoreSearch: true });
    return found ?? fetch(event.request);
  }));
});
