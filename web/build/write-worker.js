// Writes the service worker (web/service-worker.js) for a build: the list of the page's
// files, each with its SHA-256 and content type, and the cache's name, "salvo-" and the
// first 16 hex digits of a SHA-256 over that list. Two builds with the same files get the
// same worker, byte for byte (the browser then sees no update); any changed file gives a new
// worker and a new cache.
//
//   node write-worker.js <template: web/service-worker.js> <folder> <out name> <file name>...
// (the out name, when listed among the files, is left out of its own list)
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { typeOf } = require('./precompress');

function sha256(bytes) { return crypto.createHash('sha256').update(bytes).digest('hex'); }

function buildRecord(folder, names) {
  const files = names.map((name) => {
    const type = typeOf(name);
    if (!type) throw new Error(`no content type for ${name}`);
    return { name, sha256: sha256(fs.readFileSync(path.join(folder, name))), type };
  });
  const cache = 'salvo-' + sha256(files.map((f) => `${f.name} ${f.sha256}\n`).join('')).slice(0, 16);
  return { cache, files };
}

function writeWorker(template, folder, outName, names) {
  const text = fs.readFileSync(template, 'utf8');
  if (!text.includes('@SALVO_BUILD@')) throw new Error(`${template} has no @SALVO_BUILD@ to fill`);
  const record = buildRecord(folder, names.filter((n) => n !== outName));
  fs.writeFileSync(path.join(folder, outName), text.replace('@SALVO_BUILD@', () => JSON.stringify(record)));
  return record;
}

function main(argv) {
  const [template, folder, outName, ...names] = argv;
  if (!template || !folder || !outName || names.length === 0) {
    console.error('usage: node write-worker.js <template> <folder> <out name> <file name>...');
    process.exit(64);
  }
  try {
    writeWorker(template, folder, outName, names);
  } catch (e) {
    console.error(`write-worker: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { writeWorker, buildRecord };

if (require.main === module) main(process.argv.slice(2));
