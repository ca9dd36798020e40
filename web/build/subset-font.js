// Writes the game's font cut down to the characters it can show: printable ASCII (what the
// font atlas bakes) and every other character of the content's texts, read from every JSON
// file under the content folder (so a text added there keeps its glyphs). Hinting and layout
// tables go: the atlas rasterises outlines only.
//
//   node subset-font.js <pyftsubset> <font.ttf> <content dir> <out.ttf>
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

function jsonFiles(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return jsonFiles(full);
    return entry.name.endsWith('.json') ? [full] : [];
  });
}

function collectStrings(value, out) {
  if (typeof value === 'string') out.push(value);
  else if (Array.isArray(value)) value.forEach((v) => collectStrings(v, out));
  else if (value && typeof value === 'object') {
    for (const [k, v] of Object.entries(value)) {
      out.push(k);
      collectStrings(v, out);
    }
  }
}

function codePoints(contentDir) {
  const points = new Set();
  for (let c = 0x20; c <= 0x7e; ++c) points.add(c);
  for (const file of jsonFiles(contentDir)) {
    let parsed;
    try {
      parsed = JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (e) {
      continue;  // the content check reports a broken file; its texts cannot be shown anyway
    }
    const strings = [];
    collectStrings(parsed, strings);
    for (const s of strings) for (const ch of s) if (ch.codePointAt(0) >= 0x20) points.add(ch.codePointAt(0));
  }
  return [...points].sort((a, b) => a - b);
}

function main() {
  const [pyftsubset, font, contentDir, out] = process.argv.slice(2);
  if (!out) {
    console.error('usage: node subset-font.js <pyftsubset> <font.ttf> <content dir> <out.ttf>');
    process.exit(64);
  }
  const unicodes = codePoints(contentDir).map((c) => 'U+' + c.toString(16).padStart(4, '0')).join(',');
  fs.mkdirSync(path.dirname(out), { recursive: true });
  execFileSync(pyftsubset, [font, '--unicodes=' + unicodes, '--output-file=' + out, '--no-hinting',
    '--desubroutinize', '--layout-features=', '--drop-tables+=GSUB,GPOS,GDEF,kern,FFTM',
    '--name-IDs=1,2', '--notdef-outline'], { stdio: 'inherit' });
}

main();
