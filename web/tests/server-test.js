// The web server (web/server.js) against a small build folder: a table of requests with the
// status and headers each must get, files on disk that are not listed, a listed file gone
// missing, ranges, then 10,000 random and malformed request lines and 2,000 connections at
// once, after which the server must still answer. The server runs as its own process, as
// `make play` runs it, so a request that ended it would show.
//
//   node server-test.js
'use strict';
const assert = require('assert');
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const WEB = path.join(__dirname, '..');

// A folder like the web build's: the listed files, and build leftovers that must stay private.
function makeBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'salvo-server-'));
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>Salvo</title>' + 'x'.repeat(5000));
  let seed = 7;
  const program = Buffer.alloc(3 << 20);
  for (let i = 0; i < program.length; ++i) {
    seed = (seed * 1103515245 + 12345) >>> 0;
    program[i] = (seed >>> 24) & 0x0f;  // compressible, but not trivially
  }
  fs.writeFileSync(path.join(dir, 'salvo.wasm'), program);
  fs.writeFileSync(path.join(dir, 'salvo.data'), Buffer.from('content'.repeat(1000)));
  fs.writeFileSync(path.join(dir, 'Makefile'), 'SECRET=/absolute/build/path\n');
  fs.mkdirSync(path.join(dir, 'CMakeFiles'));
  fs.writeFileSync(path.join(dir, 'CMakeFiles', 'rules.make'), 'private');
  fs.writeFileSync(path.join(dir, 'service-worker.js'), 'self.addEventListener("fetch", () => {});');
  fs.writeFileSync(path.join(dir, 'salvo.webmanifest'), '{"name": "Salvo"}');
  fs.writeFileSync(path.join(dir, 'icon-192.png'), Buffer.from([0x89, 0x50, 0x4e, 0x47]));
  fs.writeFileSync(path.join(dir, 'gone.json'), '{}');
  execFileSync(process.execPath, [path.join(WEB, 'build', 'precompress.js'), dir, 'index.html', 'salvo.wasm', 'salvo.data',
    'service-worker.js', 'salvo.webmanifest', 'icon-192.png', 'gone.json']);
  fs.rmSync(path.join(dir, 'gone.json'));
  fs.rmSync(path.join(dir, 'gone.json.br'));
  return dir;
}

function startServerProcess(dir) {
  const child = spawn(process.execPath, [path.join(WEB, 'server.js'), dir, '--port', '0', '--host', '127.0.0.1'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let errors = '';
  child.stderr.on('data', (d) => { errors += d; });
  return new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ child, port: Number(m[1]), errors: () => errors });
    });
    child.on('exit', (code) => reject(new Error(`server exited ${code}: ${errors}`)));
  });
}

function request(port, { method = 'GET', pathname = '/', headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port, method, path: pathname, headers, agent: false }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

// Writes raw bytes on a new connection and resolves with what came back before it closed.
function raw(port, bytes) {
  return new Promise((resolve) => {
    const socket = net.connect(port, '127.0.0.1');
    const chunks = [];
    socket.setTimeout(10000, () => socket.destroy());
    socket.on('connect', () => socket.end(bytes));
    socket.on('data', (c) => chunks.push(c));
    socket.on('error', () => {});
    socket.on('close', () => resolve(Buffer.concat(chunks).toString('latin1')));
  });
}

function decode(res) {
  const coding = res.headers['content-encoding'];
  if (coding === 'br') return zlib.brotliDecompressSync(res.body);
  if (coding === 'gzip') return zlib.gunzipSync(res.body);
  return res.body;
}

async function checkTable(port, dir) {
  const wasm = fs.readFileSync(path.join(dir, 'salvo.wasm'));
  const cases = [
    { name: 'the page', pathname: '/', status: 200, type: 'text/html; charset=utf-8', cache: 'no-cache' },
    { name: 'the page by name', pathname: '/index.html?autotest', status: 200, type: 'text/html; charset=utf-8' },
    { name: 'the worker', pathname: '/service-worker.js', headers: { 'accept-encoding': 'br' }, status: 200,
      type: 'text/javascript; charset=utf-8', encoding: 'br', cache: 'no-cache' },
    { name: 'the manifest', pathname: '/salvo.webmanifest', status: 200, type: 'application/manifest+json' },
    { name: 'an icon', pathname: '/icon-192.png', headers: { 'accept-encoding': 'br' }, status: 200, type: 'image/png',
      encoding: undefined },
    { name: 'brotli', pathname: '/salvo.wasm', headers: { 'accept-encoding': 'gzip, br' }, status: 200,
      encoding: 'br', body: wasm, type: 'application/wasm' },
    { name: 'gzip', pathname: '/salvo.wasm', headers: { 'accept-encoding': 'gzip' }, status: 200, encoding: 'gzip', body: wasm },
    { name: 'brotli refused', pathname: '/salvo.wasm', headers: { 'accept-encoding': 'br;q=0, gzip' }, status: 200, encoding: 'gzip' },
    { name: 'no encoding', pathname: '/salvo.wasm', status: 200, body: wasm },
    { name: 'HEAD', method: 'HEAD', pathname: '/salvo.data', status: 200 },
    { name: 'a NUL', pathname: '/%00', status: 404 },
    { name: 'a NUL in a subfolder', pathname: '/CMakeFiles/%00/x', status: 404 },
    { name: 'a build file', pathname: '/Makefile', status: 404 },
    { name: 'a build folder', pathname: '/CMakeFiles/rules.make', status: 404 },
    { name: 'the list itself', pathname: '/served.json', status: 404 },
    { name: 'a compressed copy', pathname: '/salvo.wasm.br', status: 404 },
    { name: 'out of the folder', pathname: '/../../../etc/passwd', status: 404 },
    { name: 'encoded climb', pathname: '/%2e%2e/%2e%2e/etc/passwd', status: 404 },
    { name: 'bad escape', pathname: '/%E0%A4%A', status: 404 },
    { name: 'a listed file gone', pathname: '/gone.json', headers: { 'accept-encoding': 'br' }, status: 500 },
    { name: 'POST', method: 'POST', pathname: '/', status: 405 },
    { name: 'a range', pathname: '/salvo.wasm', headers: { range: 'bytes=10-19', 'accept-encoding': 'br' }, status: 206,
      body: wasm.subarray(10, 20), contentRange: `bytes 10-19/${wasm.length}` },
    { name: 'a suffix range', pathname: '/salvo.wasm', headers: { range: 'bytes=-5' }, status: 206, body: wasm.subarray(wasm.length - 5) },
    { name: 'an open range', pathname: '/salvo.wasm', headers: { range: `bytes=${wasm.length - 3}-` }, status: 206,
      body: wasm.subarray(wasm.length - 3) },
    { name: 'a range past the end', pathname: '/salvo.wasm', headers: { range: 'bytes=99999999-' }, status: 416 },
    { name: 'a malformed range', pathname: '/salvo.wasm', headers: { range: 'bytes=a-b' }, status: 200, body: wasm },
  ];
  for (const c of cases) {
    const res = await request(port, c);
    assert.strictEqual(res.status, c.status, `${c.name}: status`);
    assert.strictEqual(res.headers['x-content-type-options'], 'nosniff', `${c.name}: nosniff`);
    if (c.type) assert.strictEqual(res.headers['content-type'], c.type, `${c.name}: type`);
    if ('encoding' in c) assert.strictEqual(res.headers['content-encoding'], c.encoding, `${c.name}: encoding`);
    if (c.cache) assert.strictEqual(res.headers['cache-control'], c.cache, `${c.name}: cache`);
    if (c.body) assert.ok(decode(res).equals(c.body), `${c.name}: body`);
    if (c.contentRange) assert.strictEqual(res.headers['content-range'], c.contentRange, `${c.name}: range`);
    if (c.status >= 400) assert.ok(!res.body.includes('SECRET'), `${c.name}: leaks`);
  }
  return cases.length;
}

// A file asked for again with the validator it came with is a 304 without a body, in each
// encoding; a changed file (a new build) is sent whole under a new validator.
async function checkRevalidation(port, dir) {
  const cases = [
    { name: 'the worker, brotli', pathname: '/service-worker.js', headers: { 'accept-encoding': 'br' } },
    { name: 'the worker, plain', pathname: '/service-worker.js' },
    { name: 'the program, gzip', pathname: '/salvo.wasm', headers: { 'accept-encoding': 'gzip' } },
  ];
  const tags = new Set();
  for (const c of cases) {
    const first = await request(port, c);
    const tag = first.headers.etag;
    assert.ok(tag && !tags.has(tag), `${c.name}: a validator of its own (${tag})`);
    tags.add(tag);
    const again = await request(port, { ...c, headers: { ...c.headers, 'if-none-match': tag } });
    assert.strictEqual(again.status, 304, `${c.name}: revalidated`);
    assert.strictEqual(again.body.length, 0, `${c.name}: 304 without a body`);
    assert.strictEqual(again.headers.etag, tag, `${c.name}: 304 names the validator`);
    const other = await request(port, { ...c, headers: { ...c.headers, 'if-none-match': '"0-0"' } });
    assert.strictEqual(other.status, 200, `${c.name}: another validator gets the file`);
  }
  const worker = path.join(dir, 'service-worker.js');
  const before = await request(port, { pathname: '/service-worker.js' });
  fs.writeFileSync(worker, 'self.addEventListener("install", () => {});');
  fs.utimesSync(worker, new Date(), new Date(Date.now() + 5000));
  const after = await request(port, { pathname: '/service-worker.js', headers: { 'if-none-match': before.headers.etag } });
  assert.strictEqual(after.status, 200, 'a changed file is sent again');
  assert.strictEqual(after.body.toString(), 'self.addEventListener("install", () => {});', 'the changed file itself');
  assert.notStrictEqual(after.headers.etag, before.headers.etag, 'a changed file has a new validator');
  return cases.length + 1;
}

// 10,000 request lines: random bytes, truncated and oversized lines, bad methods and versions.
async function checkMalformed(port) {
  let seed = 12345;
  const next = (n) => {
    seed = (seed * 1664525 + 1013904223) >>> 0;
    return seed % n;
  };
  const shapes = [
    () => Buffer.from(Array.from({ length: 1 + next(300) }, () => next(256))),
    () => `GET /${'a'.repeat(next(20000))} HTTP/1.1\r\nHost: x\r\n\r\n`,
    () => `GET /%${String.fromCharCode(next(256))}${String.fromCharCode(next(256))} HTTP/1.1\r\nHost: x\r\n\r\n`,
    () => `${['GET', 'BREW', 'G\0T', '', 'PUT'][next(5)]} ${['/', '*', '//x', 'http://a/b', '/\u00ff'][next(5)]} HTTP/${next(3)}.${next(3)}\r\n\r\n`,
    () => `GET / HTTP/1.1\r\nHost: x\r\nRange: bytes=${next(1e9)}-${next(1e9)}\r\nAccept-Encoding: ${'br;q='.repeat(next(50))}\r\n\r\n`,
    () => `GET / HTTP/1.1\r\n${'X: y\r\n'.repeat(next(3000))}\r\n`,
    () => `GET /index.html HTTP/1.1\r\nContent-Length: -1\r\n\r\n`,
  ];
  const total = 10000;
  for (let sent = 0; sent < total;) {
    const batch = [];
    for (let i = 0; i < 250 && sent < total; ++i, ++sent) batch.push(raw(port, shapes[next(shapes.length)]()));
    await Promise.all(batch);
  }
  return total;
}

// 2,000 connections open at once, each then asking for the page.
async function checkConcurrent(port) {
  const count = 2000;
  const sockets = await Promise.all(Array.from({ length: count }, () => new Promise((resolve, reject) => {
    const s = net.connect(port, '127.0.0.1', () => resolve(s));
    s.on('error', reject);
  })));
  const answers = await Promise.all(sockets.map((s) => new Promise((resolve) => {
    let text = '';
    s.on('data', (c) => { text += c.toString('latin1'); });
    s.on('close', () => resolve(text));
    s.write('GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n');
  })));
  const ok = answers.filter((t) => t.startsWith('HTTP/1.1 200')).length;
  assert.strictEqual(ok, count, `${ok} of ${count} concurrent connections answered 200`);
  return count;
}

async function main() {
  const dir = makeBuild();
  const server = await startServerProcess(dir);
  try {
    const cases = await checkTable(server.port, dir) + await checkRevalidation(server.port, dir);
    const lines = await checkMalformed(server.port);
    assert.strictEqual((await request(server.port)).status, 200, 'answers after the malformed requests');
    const connections = await checkConcurrent(server.port);
    assert.strictEqual((await request(server.port)).status, 200, 'answers after the concurrent connections');
    assert.ok(server.errors().includes('salvo server: 404 not served'), 'failures are logged');
    console.log(`server: ${cases} request cases, ${lines} malformed request lines, ${connections} concurrent connections`);
    console.log(`${cases + 2} passed, 0 failed`);
  } finally {
    server.child.kill();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`server test failed: ${e.message}`);
  process.exit(1);
});
