// Draws the game's icon for the home screen and the install prompt: a small sea field of
// three by three cells on the water, two hits, two misses and the aim's crosshair ring on the
// middle cell, in the colours of the game's own materials (content/Game/Materials.json), so
// that the icon follows the game's look. Shapes are distance fields, each pixel covered by
// the share of its square inside the shape (edges antialiased at any size). Everything lies
// within the middle 80% circle, so the same picture serves as a maskable icon.
//
//   node draw-icon.js <content dir> <out dir> <size>...    writes <out dir>/icon-<size>.png
'use strict';
const fs = require('fs');
const path = require('path');
const { encodePng } = require('./png');

const MATERIALS = 'Game/Materials.json';
const USED = ['Water', 'Tile', 'TargetMark', 'MissMark', 'HitMark'];

// The materials' colours as [r, g, b, a] (0..1); a missing one is an error naming it.
function iconColours(contentDir) {
  const file = path.join(contentDir, MATERIALS);
  const library = JSON.parse(fs.readFileSync(file, 'utf8'));
  const colours = {};
  for (const name of USED) {
    const material = (library.materials || []).find((m) => m.name === name);
    if (!material || !Array.isArray(material.color) || material.color.length < 3) throw new Error(`${file}: no colour for ${name}`);
    const [r, g, b, a = 1] = material.color;
    colours[name] = [r, g, b, a];
  }
  return colours;
}

// Signed distances in icon units (the icon is 1 wide): negative inside.
function roundedBox(px, py, cx, cy, half, radius) {
  const qx = Math.abs(px - cx) - half + radius;
  const qy = Math.abs(py - cy) - half + radius;
  return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - radius;
}
function disc(px, py, cx, cy, radius) { return Math.hypot(px - cx, py - cy) - radius; }
function ring(px, py, cx, cy, radius, width) { return Math.abs(Math.hypot(px - cx, py - cy) - radius) - width / 2; }
function stroke(px, py, [ax, ay], [bx, by], width) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy) - width / 2;
}

const CELL = 0.17;  // a cell's side
const GAP = 0.025;
const PITCH = CELL + GAP;
const centre = (i) => 0.5 + (i - 1) * PITCH;  // of column or row i (0..2)

// The picture as layers drawn in order: a distance function and its colour each.
function layers(c) {
  const out = [];
  for (let row = 0; row < 3; ++row) {
    for (let column = 0; column < 3; ++column) {
      out.push({ colour: c.Tile, distance: (x, y) => roundedBox(x, y, centre(column), centre(row), CELL / 2, 0.03) });
    }
  }
  for (const [column, row] of [[0, 0], [2, 2]]) {
    out.push({ colour: c.MissMark, distance: (x, y) => disc(x, y, centre(column), centre(row), 0.028) });
  }
  for (const [column, row] of [[0, 2], [1, 2]]) {
    const [cx, cy] = [centre(column), centre(row)];
    const arm = 0.05;
    out.push({ colour: c.HitMark, distance: (x, y) => Math.min(
      stroke(x, y, [cx - arm, cy - arm], [cx + arm, cy + arm], 0.03),
      stroke(x, y, [cx - arm, cy + arm], [cx + arm, cy - arm], 0.03)) });
  }
  const [ax, ay] = [centre(1), centre(1)];
  out.push({ colour: c.TargetMark, distance: (x, y) => Math.min(
    ring(x, y, ax, ay, 0.105, 0.024),
    stroke(x, y, [ax, ay - 0.155], [ax, ay - 0.06], 0.022), stroke(x, y, [ax, ay + 0.06], [ax, ay + 0.155], 0.022),
    stroke(x, y, [ax - 0.155, ay], [ax - 0.06, ay], 0.022), stroke(x, y, [ax + 0.06, ay], [ax + 0.155, ay], 0.022)) });
  return out;
}

// The water: the material's colour at the top, darker towards the bottom, as the sea under
// the sky looks in the game.
function water(c, y) {
  const shade = 1 - 0.45 * y;
  return [c.Water[0] * shade, c.Water[1] * shade, c.Water[2] * shade];
}

// RGBA bytes of the icon at `size` pixels square, opaque.
function drawIcon(colours, size) {
  const pixel = 1 / size;
  const drawn = layers(colours);
  const rgba = Buffer.alloc(size * size * 4);
  for (let py = 0; py < size; ++py) {
    const y = (py + 0.5) * pixel;
    for (let px = 0; px < size; ++px) {
      const x = (px + 0.5) * pixel;
      let [r, g, b] = water(colours, y);
      for (const { colour, distance } of drawn) {
        const cover = Math.max(0, Math.min(1, 0.5 - distance(x, y) / pixel)) * colour[3];
        if (cover === 0) continue;
        r += (colour[0] - r) * cover;
        g += (colour[1] - g) * cover;
        b += (colour[2] - b) * cover;
      }
      const at = (py * size + px) * 4;
      rgba[at] = Math.round(r * 255);
      rgba[at + 1] = Math.round(g * 255);
      rgba[at + 2] = Math.round(b * 255);
      rgba[at + 3] = 255;
    }
  }
  return rgba;
}

function main(argv) {
  const [contentDir, outDir, ...sizes] = argv;
  if (!contentDir || !outDir || sizes.length === 0 || !sizes.every((s) => /^[1-9][0-9]*$/.test(s))) {
    console.error('usage: node draw-icon.js <content dir> <out dir> <size>...');
    process.exit(64);
  }
  try {
    const colours = iconColours(contentDir);
    fs.mkdirSync(outDir, { recursive: true });
    for (const size of sizes.map(Number)) {
      fs.writeFileSync(path.join(outDir, `icon-${size}.png`), encodePng(size, size, drawIcon(colours, size)));
    }
  } catch (e) {
    console.error(`draw-icon: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { iconColours, drawIcon, CELL, PITCH, centre };

if (require.main === module) main(process.argv.slice(2));
