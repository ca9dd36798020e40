// The page's offline copy. The build writes this file with the list of the page's files and
// each one's SHA-256 (web/build/write-worker.js), and names the cache after them, so a new
// build is a new worker with a cache of its own:
//   - installing fetches every file of the list from the network and keeps them only when
//     every one of them arrived with the listed hash (a file of another build fails the
//     install: the browser tries again at the next visit);
//   - the new worker then waits while a page of the previous build is open (the page says a
//     new version is ready; its reload asks the worker to take over), or takes over at the
//     next visit once no such page is open;
//   - taking over deletes the caches of earlier builds (unless a newer worker is already
//     on its way: that one deletes them);
//   - the page and its files are answered from this worker's own cache alone, so a page
//     never mixes two builds' files; anything else goes to the network.
// Progress lives in the page's localStorage, which no cache change touches.
'use strict';
const BUILD = @SALVO_BUILD@;  // { cache: 'salvo-<hash>', files: [{ name, sha256, type }] }
const CACHE_PREFIX = 'salvo-';
const ACTIVATE_MESSAGE = 'salvo-activate';

const scope = new URL(self.registration.scope);
// URL path -> the listed name it answers with; the scope itself is the page.
const ROUTES = new Map(BUILD.files.map((file) => [new URL(file.name, scope).pathname, file.name]));
ROUTES.set(scope.pathname, 'index.html');

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// One file as this build wrote it, or a rejection naming what is wrong with it.
async function fetchListed(file) {
  const response = await fetch(new URL(file.name, scope), { cache: 'no-cache', credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${file.name}: HTTP ${response.status}`);
  const body = await response.arrayBuffer();
  const sha256 = hex(await crypto.subtle.digest('SHA-256', body));
  if (sha256 !== file.sha256) throw new Error(`${file.name} is not this build's copy (SHA-256 ${sha256})`);
  return new Response(body, { headers: { 'Content-Type': file.type } });
}

// Every file is fetched and checked before the first is stored: a failed install leaves no
// cache under this build's name.
async function fillCache() {
  await caches.delete(BUILD.cache);
  const responses = await Promise.all(BUILD.files.map(fetchListed));
  const cache = await caches.open(BUILD.cache);
  try {
    await Promise.all(BUILD.files.map((file, i) => cache.put(new URL(file.name, scope), responses[i])));
  } catch (e) {
    await caches.delete(BUILD.cache);
    throw e;
  }
}

// While a newer worker is installing or waiting, its cache is one of the others: they are then
// left for that worker to drop when it takes over.
async function dropOtherBuilds() {
  if (self.registration.installing || self.registration.waiting) return;
  for (const name of await caches.keys()) {
    if (name.startsWith(CACHE_PREFIX) && name !== BUILD.cache) await caches.delete(name);
  }
}

self.addEventListener('install', (event) => {
  event.waitUntil(fillCache().catch((e) => {
    console.error(`Salvo offline copy: ${e.message}`);
    throw e;
  }));
});

// The first worker takes the open page at once, so that it plays offline after this visit;
// a later one gets here only when no page of the previous build is open or the page asked.
self.addEventListener('activate', (event) => {
  event.waitUntil(dropOtherBuilds().then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
  if (event.data === ACTIVATE_MESSAGE) self.skipWaiting();
});

async function answer(name, request) {
  const cache = await caches.open(BUILD.cache);
  const kept = await cache.match(new URL(name, scope));
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== scope.origin) return;
  const name = ROUTES.get(url.pathname);
  if (!name) return;
  event.respondWith(answer(name, request));
});
