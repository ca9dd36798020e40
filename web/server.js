// A small static server for the web build: serves one folder, compressed (brotli or gzip,
// whichever the browser takes; each file is compressed once and kept while it is unchanged),
// with the types the page needs (application/wasm for streaming compilation).
//
//   node web/server.js <folder> [--port N] [--host ADDRESS]
// prints the addresses to open (this machine's, and the local network's when it listens
// on every interface) and serves until stopped. Tests and benchmarks require() it:
//   const { startServer } = require('./server'); const s = await startServer(dir, { port: 0 });
//   s.url ... await s.close();
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
};

function compressors() {
  return {
    br: (buf) => zlib.brotliCompressSync(buf, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }),
    gzip: (buf) => zlib.gzipSync(buf, { level: 9 }),
  };
}

// Picks the encoding from Accept-Encoding: brotli first, then gzip, else none.
function pickEncoding(accept) {
  const offered = String(accept || '').split(',').map((s) => s.trim().split(';')[0]);
  if (offered.includes('br')) return 'br';
  if (offered.includes('gzip')) return 'gzip';
  return 'identity';
}

// The body of a file in an encoding, compressed once per change of the file.
function makeCache() {
  const cache = new Map();  // path + encoding -> { mtimeMs, size, body }
  const encoders = compressors();
  return (file, stat, encoding) => {
    const key = file + '|' + encoding;
    let entry = cache.get(key);
    if (!entry || entry.mtimeMs !== stat.mtimeMs || entry.size !== stat.size) {
      const raw = fs.readFileSync(file);
      entry = { mtimeMs: stat.mtimeMs, size: stat.size, body: encoding === 'identity' ? raw : encoders[encoding](raw) };
      cache.set(key, entry);
    }
    return entry.body;
  };
}

// Compresses the folder's files before the first request, so that no page load waits for it.
function warm(rootReal, body) {
  for (const name of fs.readdirSync(rootReal)) {
    const file = path.join(rootReal, name);
    const stat = fs.statSync(file);
    if (!stat.isFile() || !TYPES[path.extname(file)]) continue;
    for (const encoding of ['gzip', 'br']) body(file, stat, encoding);
  }
}

function makeHandler(rootReal, body) {
  return (req, res) => {
    let pathname;
    try {
      pathname = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch (e) {
      res.writeHead(400).end();
      return;
    }
    if (pathname.endsWith('/')) pathname += 'index.html';
    const file = path.join(rootReal, path.normalize(pathname));
    if (!file.startsWith(rootReal + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, stat) => {
      if (err || !stat.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const encoding = pickEncoding(req.headers['accept-encoding']);
      const content = body(file, stat, encoding);
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': content.length,
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
      };
      if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : content);
    });
  };
}

function startServer(root, { port = 0, host = '127.0.0.1' } = {}) {
  return new Promise((resolve, reject) => {
    const rootReal = fs.realpathSync(root);
    const body = makeCache();
    warm(rootReal, body);
    const server = http.createServer(makeHandler(rootReal, body));
    server.on('error', reject);
    server.listen(port, host, () => {
      const actual = server.address().port;
      const shown = host === '0.0.0.0' || host === '::' ? 'localhost' : host;
      resolve({
        port: actual,
        url: `http://${shown}:${actual}/`,
        close: () => new Promise((done) => server.close(() => done())),
      });
    });
  });
}

function lanAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

async function main(argv) {
  const args = { folder: null, port: 8080, host: '0.0.0.0' };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--port') args.port = Number(argv[++i]);
    else if (argv[i] === '--host') args.host = argv[++i];
    else args.folder = argv[i];
  }
  if (!args.folder || !fs.existsSync(path.join(args.folder, 'index.html'))) {
    console.error('usage: node web/server.js <folder with index.html> [--port N] [--host ADDRESS]');
    process.exit(64);
  }
  const server = await startServer(args.folder, { port: args.port, host: args.host });
  console.log(`Salvo is served from ${args.folder}`);
  console.log(`  on this machine:  http://localhost:${server.port}/`);
  if (args.host === '0.0.0.0') {
    for (const a of lanAddresses()) console.log(`  from a phone on the same network:  http://${a}:${server.port}/`);
  }
  console.log('Stop with Ctrl+C.');
}

module.exports = { startServer, pickEncoding };

if (require.main === module) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(`salvo server: ${e.message}`);
    process.exit(1);
  });
}
