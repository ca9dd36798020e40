// Packs files into one salvo.data for the page, which hands its bytes to the program
// (engine/assets/PackedFiles reads them there). For each file in turn: the path's length
// (u32, little-endian), the path, the size (u32, little-endian), the bytes. A folder packs
// every file below it, in sorted order, so the same inputs give the same bytes.
//
//   node pack-data.js <out> <source>@<packed path>...
'use strict';
const fs = require('fs');
const path = require('path');

function filesOf(source, packed, out) {
  if (fs.statSync(source).isDirectory()) {
    for (const name of fs.readdirSync(source).sort()) filesOf(path.join(source, name), packed + '/' + name, out);
  } else {
    out.push([source, packed]);
  }
}

function u32(value) {
  const b = Buffer.alloc(4);
  b.writeUInt32LE(value);
  return b;
}

const [outFile, ...mappings] = process.argv.slice(2);
if (!outFile || mappings.length === 0) {
  console.error('usage: node pack-data.js <out> <source>@<packed path>...');
  process.exit(2);
}
const files = [];
for (const mapping of mappings) {
  const at = mapping.lastIndexOf('@');
  filesOf(mapping.slice(0, at), mapping.slice(at + 1), files);
}
const parts = [];
for (const [source, packed] of files) {
  const name = Buffer.from(packed, 'utf8');
  const bytes = fs.readFileSync(source);
  parts.push(u32(name.length), name, u32(bytes.length), bytes);
}
const pack = Buffer.concat(parts);
const tmp = outFile + '.tmp';
fs.writeFileSync(tmp, pack);
fs.renameSync(tmp, outFile);
