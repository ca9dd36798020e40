// The service worker (web/service-worker.js) run under node against stand-ins for the
// browser's caches, fetch and registration:
//   - an install keeps every listed file, and a file with another hash or a failed fetch
//     fails the install and leaves no cache under the build's name;
//   - the page (at the scope, with any query, or by name) and the listed files are answered
//     from the cache; other paths, other origins and other methods go to the network;
//   - taking over drops the other builds' caches (not another app's) and takes the open
//     pages, but leaves the caches alone while a newer worker is installing or waiting;
//   - only the page's own message makes a waiting worker take over.
//
//   node worker-test.js
'use strict';
const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const TEMPLATE = fs.readFileSync(path.join(__dirname, '..', 'service-worker.js'), 'utf8');
const SCOPE = 'https://salvo.test/game/';

const FILES = { 'index.html': '<!doctype html>', 'salvo.wasm': '\0asm', 'salvo.data': 'content' };
const sha256 = (text) => crypto.createHash('sha256').update(text).digest('hex');
const BUILD = {
  cache: 'salvo-0123456789abcdef',
  files: Object.keys(FILES).map((name) => ({ name, sha256: sha256(FILES[name]), type: 'application/octet-stream' })),
};

// The worker in a context of its own; `served` maps a URL to its body (missing: a 404).
function startWorker({ served = FILES, registration = {}, caches: existing = [] } = {}) {
  const store = new Map(existing.map((name) => [name, new Map()]));
  const caches = {
    async open(name) {
      if (!store.has(name)) store.set(name, new Map());
      const entries = store.get(name);
      return {
        put: async (request, response) => { entries.set(String(request), await response.text()); },
        match: async (request) => (entries.has(String(request)) ? new Response(entries.get(String(request))) : undefined),
      };
    },
    delete: async (name) => store.delete(name),
    keys: async () => [...store.keys()],
  };
  const fetched = [];
  const fetch = async (request) => {
    const url = String(request.url || request);
    fetched.push(url);
    const name = url.slice(SCOPE.length);
    return name in served ? new Response(served[name]) : new Response('gone', { status: 404 });
  };
  const listeners = {};
  const self = {
    registration: { scope: SCOPE, installing: null, waiting: null, ...registration },
    addEventListener: (type, listener) => { listeners[type] = listener; },
    skipWaiting: () => { self.skipped = true; },
    clients: { claim: async () => { self.claimed = true; } },
  };
  const text = TEMPLATE.replace('@SALVO_BUILD@', () => JSON.stringify(BUILD));
  vm.runInNewContext(text, { self, caches, fetch, crypto: globalThis.crypto, Response, URL, console: { error: () => {} } });
  const lifecycle = async (type, data) => {
    let done = Promise.resolve();
    listeners[type]({ data, waitUntil: (promise) => { done = promise; } });
    return done;
  };
  // The answer to one request: its body from the worker, or null where it lets the network answer.
  const request = async (url, { method = 'GET', mode = 'no-cors' } = {}) => {
    let answer = null;
    listeners.fetch({ request: { url, method, mode }, respondWith: (promise) => { answer = promise; } });
    return answer && (await answer).text();
  };
  return { store, self, fetched, lifecycle, request };
}

async function checkInstall() {
  const good = startWorker();
  await good.lifecycle('install');
  assert.deepStrictEqual(Object.fromEntries(good.store.get(BUILD.cache)),
    Object.fromEntries(Object.entries(FILES).map(([name, body]) => [SCOPE + name, body])), 'every file kept');
  const cases = [
    { name: 'a file of another build', served: { ...FILES, 'salvo.data': 'other content' }, error: /salvo.data is not this build's copy/ },
    { name: 'a file gone', served: { 'index.html': FILES['index.html'], 'salvo.wasm': FILES['salvo.wasm'] }, error: /salvo.data: HTTP 404/ },
  ];
  for (const c of cases) {
    const worker = startWorker({ served: c.served, caches: [BUILD.cache] });
    await assert.rejects(worker.lifecycle('install'), c.error, `${c.name}: the install fails`);
    assert.ok(!worker.store.has(BUILD.cache), `${c.name}: no cache under the build's name`);
  }
}

async function checkRoutes() {
  const worker = startWorker();
  await worker.lifecycle('install');
  worker.fetched.length = 0;
  const cases = [
    { url: SCOPE, mode: 'navigate', body: FILES['index.html'] },
    { url: `${SCOPE}?autotest&level=21`, mode: 'navigate', body: FILES['index.html'] },
    { url: `${SCOPE}index.html`, body: FILES['index.html'] },
    { url: `${SCOPE}salvo.wasm`, body: FILES['salvo.wasm'] },
    { url: `${SCOPE}salvo.data?x=1`, body: FILES['salvo.data'] },
    { url: `${SCOPE}notes.txt`, body: null },
    { url: `${SCOPE}sub/salvo.wasm`, body: null },
    { url: 'https://elsewhere.test/game/salvo.wasm', body: null },
    { url: `${SCOPE}salvo.wasm`, method: 'POST', body: null },
  ];
  for (const c of cases) {
    assert.strictEqual(await worker.request(c.url, c), c.body, `${c.method || 'GET'} ${c.url}`);
  }
  assert.deepStrictEqual(worker.fetched, [], 'the kept files are answered without the network');
}

async function checkTakeOver() {
  const others = ['salvo-aaaaaaaaaaaaaaaa', 'another-app'];
  const cases = [
    { name: 'alone', registration: {}, left: [BUILD.cache, 'another-app'] },
    { name: 'a newer one installing', registration: { installing: {} }, left: [BUILD.cache, ...others] },
    { name: 'a newer one waiting', registration: { waiting: {} }, left: [BUILD.cache, ...others] },
  ];
  for (const c of cases) {
    const worker = startWorker({ registration: c.registration, caches: others });
    await worker.lifecycle('install');
    await worker.lifecycle('activate');
    assert.deepStrictEqual([...worker.store.keys()].sort(), [...c.left].sort(), `${c.name}: caches left`);
    assert.ok(worker.self.claimed, `${c.name}: the open pages are taken`);
  }
  const waiting = startWorker();
  await waiting.lifecycle('message', 'hello');
  assert.ok(!waiting.self.skipped, 'another message changes nothing');
  await waiting.lifecycle('message', 'salvo-activate');
  assert.ok(waiting.self.skipped, "the page's message makes the worker take over");
}

(async () => {
  for (const [name, check] of [['install', checkInstall], ['routes', checkRoutes], ['take over', checkTakeOver]]) {
    await check();
    console.log(`${name}: passed`);
  }
})().catch((e) => {
  console.error(`worker test failed: ${e.message}`);
  process.exit(1);
});
