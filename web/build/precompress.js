// Writes the list of files the page needs, and each file compressed, beside the build:
// <name>.br and <name>.gz next to <name>, and served.json naming them with their types.
// The server (web/server.js) serves exactly what served.json lists and streams the
// compressed copies, so no request waits for a compression.
//
//   node precompress.js <folder> <name>...
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// Formats worth compressing; a PNG already is.
const COMPRESSIBLE = new Set(['.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.txt']);

function typeOf(name) {
  return TYPES[path.extname(name)] || null;
}

function compress(file) {
  const raw = fs.readFileSync(file);
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(raw, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: raw.length },
  }));
  fs.writeFileSync(file + '.gz', zlib.gzipSync(raw, { level: 9 }));
}

// The entry for one name of the list: its type and the encodings written for it.
function entry(folder, name) {
  if (name.includes('/') || name.includes('\\') || name.startsWith('.')) throw new Error(`not a plain file name: ${name}`);
  const type = typeOf(name);
  if (!type) throw new Error(`no content type for ${name}`);
  const file = path.join(folder, name);
  if (!fs.statSync(file).isFile()) throw new Error(`not a file: ${file}`);
  const encodings = ['identity'];
  if (COMPRESSIBLE.has(path.extname(name))) {
    compress(file);
    encodings.push('br', 'gzip');
  }
  return { name, type, encodings };
}

function main() {
  const [folder, ...names] = process.argv.slice(2);
  if (!folder || names.length === 0) {
    console.error('usage: node precompress.js <folder> <name>...');
    process.exit(64);
  }
  try {
    const files = names.map((name) => entry(folder, name));
    fs.writeFileSync(path.join(folder, 'served.json'), JSON.stringify({ files }, null, 1) + '\n');
  } catch (e) {
    console.error(`precompress: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { typeOf };

if (require.main === module) main();
