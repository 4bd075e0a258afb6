// Keeps the site in a cache of this version's own, so that Kalto opens and
// works with no network: every file at the first visit but the pictures
// for dense screens, kept as the page first takes them. A file is kept only
// when its digest is the one the site was built with, and a version only
// when every file of its first visit is, so that a damaged or half-updated
// server never leaves a broken page in the cache: the version before goes
// on serving. Only this site's own caches are touched, whatever else its
// origin hosts.
const VERSION = '@SITE_VERSION@';
const FILES = [  // [path, SHA-256, gathered at the first visit]
@FILES@];
const scope = new URL(self.registration.scope);
const prefix = `kalto ${scope.pathname} `;
const CACHE = prefix + VERSION;
const digests = new Map(FILES.map(([file, digest]) => [file, digest]));

const hex = (buffer) => [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, '0')).join('');

// The site's file a request asks for ('' is the page, with any query), or
// null for anything else.
function fileOf(request) {
  const url = new URL(request.url);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const file = url.pathname.slice(scope.pathname.length) || 'index.html';
  return digests.has(file) ? file : null;
}

// The file from the network, if it is the one this version was built with.
async function verified(file) {
  const response = await fetch(new URL(file, scope), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== digests.get(file)) throw new Error(`${file} is not the file this version was built with`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const first = FILES.filter(([, , gathered]) => gathered).map(([file]) => file);
    const responses = await Promise.all(first.map(verified));  // any failure keeps the version before
    const cache = await caches.open(CACHE);
    await Promise.all(first.map((file, i) => cache.put(new URL(file, scope), responses[i])));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith(prefix) && name !== CACHE).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The site's files from the cache, or from the network and kept once
// verified; anything else goes to the network untouched.
self.addEventListener('fetch', (event) => {
  const file = event.request.method === 'GET' ? fileOf(event.request) : null;
  if (!file) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const found = await cache.match(new URL(file, scope));
    if (found) return found;
    try {
      const response = await verified(file);
      await cache.put(new URL(file, scope), response.clone());
      return response;
    } catch {
      return fetch(event.request);
    }
  })());
});
