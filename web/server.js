// A small static server for the web build. It serves only the files the build lists in
// served.json (web/build/precompress.js writes it with the files' types and their brotli
// and gzip copies), streamed from disk in the encoding the browser takes, so a large file
// never holds up another request. A request names a listed file or gets 404: no part of a
// URL ever becomes a path on disk. Every failure is a response and a log line, never an
// exit. Range requests on the uncompressed file are answered with 206. Every answer is
// no-cache, so that a new build (the page, its offline copy's worker) is seen at once.
//
//   node web/server.js <folder> [--port N] [--host ADDRESS]
// prints the interfaces it listens on and the addresses to open, and serves until stopped.
// Tests and benchmarks require() it:
//   const { startServer } = require('./server'); const s = await startServer(dir, { port: 0 });
//   s.url ... await s.close();
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const LIST = 'served.json';
const SUFFIX = { br: '.br', gzip: '.gz', identity: '' };

// Picks the encoding from Accept-Encoding among those the file has: brotli first, then gzip,
// else none. A coding refused with q=0 is not taken.
function pickEncoding(accept, available = ['br', 'gzip', 'identity']) {
  const offered = new Set();
  for (const part of String(accept || '').split(',')) {
    const [coding, ...params] = part.trim().toLowerCase().split(';').map((s) => s.trim());
    const q = params.find((p) => p.startsWith('q='));
    if (coding && !(q && Number(q.slice(2)) === 0)) offered.add(coding);
  }
  for (const coding of ['br', 'gzip']) if (offered.has(coding) && available.includes(coding)) return coding;
  return 'identity';
}

// served.json as a map from URL path to { type, files: { encoding: absolute path } }.
function readList(rootReal) {
  const listed = JSON.parse(fs.readFileSync(path.join(rootReal, LIST), 'utf8'));
  const routes = new Map();
  for (const { name, type, encodings } of listed.files) {
    if (typeof name !== 'string' || name.includes('/') || name.startsWith('.')) continue;
    const files = {};
    for (const encoding of encodings) if (encoding in SUFFIX) files[encoding] = path.join(rootReal, name + SUFFIX[encoding]);
    routes.set('/' + name, { type, files });
  }
  if (routes.has('/index.html')) routes.set('/', routes.get('/index.html'));
  return routes;
}

// The byte range a Range header asks of a file of `size` bytes: { start, end } (inclusive),
// null for no usable range (the whole file is sent), or 'unsatisfiable'.
function parseRange(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(String(header).trim());
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start, end;
  if (match[1] === '') {
    const suffix = Number(match[2]);
    if (suffix === 0) return 'unsatisfiable';
    start = Math.max(0, size - suffix);
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
    if (start > end && match[2] !== '') return null;
  }
  if (start >= size) return 'unsatisfiable';
  return { start, end };
}

function baseHeaders(route) {
  return {
    'Content-Type': route.type,
    'X-Content-Type-Options': 'nosniff',
    'Cache-Control': 'no-cache',
    'Vary': 'Accept-Encoding',
    'Accept-Ranges': 'bytes',
  };
}

function fail(res, log, status, reason, url) {
  log(`salvo server: ${status} ${reason}: ${String(url).slice(0, 200)}`);
  if (res.headersSent) {
    res.destroy();
    return;
  }
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', 'X-Content-Type-Options': 'nosniff' });
  res.end(`${status} ${reason}\n`);
}

// A file's validator: its size and time of change, as on disk (each encoding's copy has its
// own). With every answer marked no-cache, a browser (and the page's offline copy, checking
// for a new build) asks again each time; an unchanged file is then a 304 without a body.
function entityTag(stat) {
  return `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}"`;
}

function matches(ifNoneMatch, tag) {
  return String(ifNoneMatch).split(',').some((t) => t.trim() === tag || t.trim() === 'W/' + tag || t.trim() === '*');
}

// Sends `file` (or its range) with `headers`, streamed; a file that cannot be read is a 500.
function stream(req, res, log, file, status, headers, range) {
  fs.stat(file, (err, stat) => {
    if (err || !stat.isFile()) {
      fail(res, log, 500, 'file unreadable', req.url);
      return;
    }
    if (status === 200) {
      headers = { ...headers, 'ETag': entityTag(stat) };
      if (req.headers['if-none-match'] !== undefined && matches(req.headers['if-none-match'], headers.ETag)) {
        const { 'Content-Type': type, 'Content-Encoding': coding, ...unchanged } = headers;
        res.writeHead(304, unchanged).end();
        return;
      }
    }
    const span = range ? range.end - range.start + 1 : stat.size;
    res.writeHead(status, { ...headers, 'Content-Length': span });
    if (req.method === 'HEAD') {
      res.end();
      return;
    }
    const source = fs.createReadStream(file, range ? { start: range.start, end: range.end } : {});
    source.on('error', () => {
      log(`salvo server: 500 file unreadable while sending: ${req.url}`);
      res.destroy();
    });
    source.pipe(res);
  });
}

function serveRange(req, res, log, route, rangeHeader) {
  fs.stat(route.files.identity, (err, stat) => {
    if (err || !stat.isFile()) {
      fail(res, log, 500, 'file unreadable', req.url);
      return;
    }
    const range = parseRange(rangeHeader, stat.size);
    if (range === 'unsatisfiable') {
      log(`salvo server: 416 range not satisfiable: ${req.url}`);
      res.writeHead(416, { 'Content-Range': `bytes */${stat.size}`, 'X-Content-Type-Options': 'nosniff' }).end();
      return;
    }
    const headers = baseHeaders(route);
    if (!range) {
      stream(req, res, log, route.files.identity, 200, headers, null);
      return;
    }
    headers['Content-Range'] = `bytes ${range.start}-${range.end}/${stat.size}`;
    stream(req, res, log, route.files.identity, 206, headers, range);
  });
}

function handle(routes, log, req, res) {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    res.setHeader('Allow', 'GET, HEAD');
    fail(res, log, 405, 'method not allowed', req.url);
    return;
  }
  let pathname;
  try {
    pathname = new URL(req.url, 'http://localhost').pathname;
  } catch (e) {
    fail(res, log, 400, 'malformed address', req.url);
    return;
  }
  const route = routes.get(pathname);
  if (!route) {
    fail(res, log, 404, 'not served', req.url);
    return;
  }
  if (req.headers.range !== undefined && route.files.identity) {
    serveRange(req, res, log, route, req.headers.range);
    return;
  }
  const encoding = pickEncoding(req.headers['accept-encoding'], Object.keys(route.files));
  const headers = baseHeaders(route);
  if (encoding !== 'identity') headers['Content-Encoding'] = encoding;
  stream(req, res, log, route.files[encoding], 200, headers, null);
}

function makeHandler(routes, log) {
  return (req, res) => {
    try {
      handle(routes, log, req, res);
    } catch (e) {
      fail(res, log, 500, 'internal error', req.url);
    }
  };
}

// Starts serving `root` (a web build with its served.json). Rejects when the list cannot be
// read or the port cannot be taken. `log` receives one line per failed request.
function startServer(root, { port = 0, host = '127.0.0.1', log = (line) => console.error(line) } = {}) {
  return new Promise((resolve, reject) => {
    let routes;
    try {
      routes = readList(fs.realpathSync(root));
    } catch (e) {
      reject(new Error(`cannot read the list of served files (${path.join(root, LIST)}): ${e.message}`));
      return;
    }
    const server = http.createServer(makeHandler(routes, log));
    const sockets = new Set();
    server.on('connection', (socket) => {
      sockets.add(socket);
      socket.on('close', () => sockets.delete(socket));
    });
    // A malformed request line or header never reaches the handler: answer it here.
    server.on('clientError', (err, socket) => {
      if (socket.writable && !socket.destroyed) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
      else socket.destroy();
    });
    server.on('error', reject);
    // A phone's page opens a few connections; a burst of many must queue, not be refused.
    server.listen({ port, host, backlog: 4096 }, () => {
      const actual = server.address().port;
      const shown = host === '0.0.0.0' || host === '::' ? 'localhost' : host;
      resolve({
        port: actual,
        url: `http://${shown.includes(':') ? `[${shown}]` : shown}:${actual}/`,
        close: () => new Promise((done) => {
          for (const socket of sockets) socket.destroy();
          server.close(() => done());
        }),
      });
    });
  });
}

function lanAddresses() {
  return Object.values(os.networkInterfaces()).flat()
    .filter((a) => a && a.family === 'IPv4' && !a.internal).map((a) => a.address);
}

function parseArgs(argv) {
  const args = { folder: null, port: 8080, host: '0.0.0.0' };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--port') args.port = Number(argv[++i]);
    else if (argv[i] === '--host') args.host = argv[++i];
    else args.folder = argv[i];
  }
  return args;
}

async function main(argv) {
  const args = parseArgs(argv);
  const usage = 'usage: node web/server.js <web build folder> [--port N] [--host ADDRESS]';
  if (!args.folder || !Number.isInteger(args.port) || args.port < 0 || args.port > 65535 || !args.host) {
    console.error(usage);
    process.exit(64);
  }
  const server = await startServer(args.folder, { port: args.port, host: args.host });
  const everywhere = args.host === '0.0.0.0' || args.host === '::';
  console.log(`Salvo is served from ${args.folder}`);
  console.log(everywhere ? `  listening on every interface (port ${server.port}); HOST=127.0.0.1 keeps it on this machine`
    : `  listening on ${args.host} only (port ${server.port})`);
  console.log(`  on this machine:  ${everywhere ? `http://localhost:${server.port}/` : server.url}`);
  if (everywhere) {
    for (const a of lanAddresses()) console.log(`  from a phone on the same network:  http://${a}:${server.port}/`);
    console.log('  (over plain http from another device the game plays but keeps no offline copy: browsers allow that');
    console.log('   only on https or localhost; the README says how)');
  }
  console.log('Stop with Ctrl+C.');
}

module.exports = { startServer, pickEncoding, parseRange };

if (require.main === module) {
  main(process.argv.slice(2)).catch((e) => {
    console.error(`salvo server: ${e.message}`);
    process.exit(1);
  });
}
