// Writes one of the game's fonts cut down to the characters it can show: printable ASCII
// (what the code writes: numbers, names) and every other character of the content's texts,
// read from every JSON file under the content folder (so a text added there keeps its
// glyphs). With --content-only the ASCII range is left out unless the content uses it (the
// icon font: its icons are private-use code points the content writes). Characters the font
// lacks are dropped by the subsetter. Hinting and layout tables go: the atlas rasterises
// outlines only. TrueType and OpenType (CFF) fonts alike.
//
//   node subset-font.js <pyftsubset> <font> <content dir> <out> [--content-only]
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

function codePoints(contentDir, contentOnly) {
  const points = new Set();
  if (!contentOnly) for (let c = 0x20; c <= 0x7e; ++c) points.add(c);
  for (const file of jsonFiles(contentDir)) {
    let parsed;
    try {
      parsed = JSON.parse(fs.readFileSync(file, 'utf8'));
    } catch (e) {
      continue;  // the content check reports a broken file; its texts cannot be shown anyway
    }
    const strings = [];
    collectStrings(parsed, strings);
    for (const s of strings) {
      for (const ch of s) {
        const c = ch.codePointAt(0);
        // An icon font's only ASCII glyph worth keeping is the space between icons.
        if (c >= 0x20 && (!contentOnly || c > 0x7e || c === 0x20)) points.add(c);
      }
    }
  }
  return [...points].sort((a, b) => a - b);
}

function main() {
  const [pyftsubset, font, contentDir, out, flag] = process.argv.slice(2);
  if (!out || (flag !== undefined && flag !== '--content-only')) {
    console.error('usage: node subset-font.js <pyftsubset> <font> <content dir> <out> [--content-only]');
    process.exit(64);
  }
  const unicodes = codePoints(contentDir, flag === '--content-only').map((c) => 'U+' + c.toString(16).padStart(4, '0')).join(',');
  fs.mkdirSync(path.dirname(out), { recursive: true });
  execFileSync(pyftsubset, [font, '--unicodes=' + unicodes, '--output-file=' + out, '--no-hinting',
    '--desubroutinize', '--layout-features=', '--drop-tables+=GSUB,GPOS,GDEF,kern,FFTM',
    '--name-IDs=1,2', '--notdef-outline'], { stdio: 'inherit' });
}

main();
