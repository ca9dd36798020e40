// The files that make the page an installed app, as the build writes them:
//   - the PNG writer's output decodes (signature, chunk checksums, filters) to the very
//     pixels given, for images that exercise every row filter;
//   - the icon is drawn in the game's colours: water at the corners, the crosshair's colour on
//     its ring, the hit mark's on a hit, the same bytes on every run; a content without one
//     of the colours is refused with the material named;
//   - the manifest takes the page's theme colour and names each icon once per purpose; a
//     page without a theme colour is refused;
//   - the worker's list holds every file but the worker, each with its SHA-256; the cache
//     name changes with any one file and only then, and the written worker is valid script.
//
//   node app-files-test.js
'use strict';
const assert = require('assert');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { encodePng, decodePng } = require('../build/icon/png');
const { iconColours, drawIcon, centre } = require('../build/icon/draw-icon');
const { themeColour, manifest } = require('../build/write-manifest');
const { writeWorker } = require('../build/write-worker');

const WEB = path.join(__dirname, '..');
const CONTENT = path.join(WEB, '..', 'content');

function checkPngRoundTrip() {
  let seed = 3;
  const random = () => {
    seed = (seed * 1103515245 + 12345) >>> 0;
    return seed >>> 24;
  };
  const images = [
    { name: 'noise', width: 17, height: 9, pixel: () => random() },
    { name: 'flat', width: 32, height: 32, pixel: () => 200 },
    { name: 'gradients', width: 40, height: 23, pixel: (x, y, c) => (x * 7 + y * 3 + c * 50) & 0xff },
    { name: 'one pixel', width: 1, height: 1, pixel: () => 9 },
  ];
  for (const image of images) {
    const rgba = Buffer.alloc(image.width * image.height * 4);
    for (let i = 0; i < rgba.length; ++i) rgba[i] = image.pixel((i >> 2) % image.width, Math.floor((i >> 2) / image.width), i & 3);
    const decoded = decodePng(encodePng(image.width, image.height, rgba));
    assert.deepStrictEqual([decoded.width, decoded.height], [image.width, image.height], `${image.name}: size`);
    assert.ok(decoded.rgba.equals(rgba), `${image.name}: pixels`);
  }
  const png = encodePng(2, 2, Buffer.alloc(16, 1));
  png[png.length - 20] ^= 0xff;  // inside IDAT
  assert.throws(() => decodePng(png), /checksum/, 'a damaged chunk is found');
  assert.throws(() => encodePng(2, 2, Buffer.alloc(15)), /15 bytes/, 'a short image is refused');
}

function pixelAt(rgba, size, x, y) {
  const at = (Math.floor(y * size) * size + Math.floor(x * size)) * 4;
  return Array.from(rgba.subarray(at, at + 4));
}

function near(pixel, colour, tolerance, what) {
  const want = colour.map((v) => Math.round(v * 255));
  assert.ok([0, 1, 2].every((i) => Math.abs(pixel[i] - want[i]) <= tolerance), `${what}: ${pixel} is not ${want}`);
}

function checkIcon() {
  const colours = iconColours(CONTENT);
  for (const size of [192, 512]) {
    const rgba = drawIcon(colours, size);
    assert.strictEqual(rgba.length, size * size * 4);
    for (let i = 3; i < rgba.length; i += 4) assert.strictEqual(rgba[i], 255, `${size}: opaque`);
    near(pixelAt(rgba, size, 0.01, 0.01), colours.Water, 3, `${size}: the top corner is water`);
    // the ring's right side, between its ticks' ends and the middle cell's edge
    near(pixelAt(rgba, size, centre(1) + 0.105, centre(1) + 0.03), colours.TargetMark, 2, `${size}: the crosshair's ring`);
    near(pixelAt(rgba, size, centre(0), centre(2)), colours.HitMark, 2, `${size}: the hit's cross`);
    assert.ok(encodePng(size, size, rgba).equals(encodePng(size, size, drawIcon(colours, size))), `${size}: the same bytes each run`);
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'salvo-icon-'));
  try {
    fs.mkdirSync(path.join(dir, 'Game'));
    fs.writeFileSync(path.join(dir, 'Game', 'Materials.json'), JSON.stringify({ materials: [{ name: 'Water', color: [0, 0, 1] }] }));
    assert.throws(() => iconColours(dir), /no colour for Tile/, 'a missing material is named');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

function checkManifest() {
  const page = fs.readFileSync(path.join(WEB, 'index.html'), 'utf8');
  const colour = themeColour(page);
  assert.match(colour, /^#[0-9a-f]{6}$/);
  const m = manifest(colour, [192, 512]);
  assert.strictEqual(m.background_color, colour);
  assert.strictEqual(m.theme_color, colour);
  assert.deepStrictEqual(m.icons.map((i) => `${i.src} ${i.sizes} ${i.purpose}`),
    ['icon-192.png 192x192 any', 'icon-192.png 192x192 maskable', 'icon-512.png 512x512 any', 'icon-512.png 512x512 maskable']);
  assert.throws(() => themeColour('<meta name="viewport" content="width=device-width">'), /theme-color/);
}

function checkWorker() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'salvo-worker-'));
  const template = path.join(WEB, 'service-worker.js');
  const names = ['index.html', 'salvo.wasm', 'service-worker.js'];
  try {
    fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html>');
    fs.writeFileSync(path.join(dir, 'salvo.wasm'), Buffer.from([0, 97, 115, 109]));
    const first = writeWorker(template, dir, 'service-worker.js', names);
    assert.deepStrictEqual(first.files.map((f) => f.name), ['index.html', 'salvo.wasm'], 'the worker is not in its own list');
    assert.strictEqual(first.files[1].sha256, crypto.createHash('sha256').update(Buffer.from([0, 97, 115, 109])).digest('hex'));
    assert.match(first.cache, /^salvo-[0-9a-f]{16}$/);
    const text = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
    assert.doesNotThrow(() => new vm.Script(text), 'the written worker parses');
    assert.ok(text.includes(JSON.stringify(first)), 'the worker carries its list');
    assert.strictEqual(writeWorker(template, dir, 'service-worker.js', names).cache, first.cache, 'the same files, the same cache');
    fs.writeFileSync(path.join(dir, 'salvo.wasm'), Buffer.from([0, 97, 115, 109, 1]));
    assert.notStrictEqual(writeWorker(template, dir, 'service-worker.js', names).cache, first.cache, 'a changed file, a new cache');
    assert.throws(() => writeWorker(template, dir, 'service-worker.js', ['index.html', 'notes.md']), /no content type for notes.md/);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

for (const [name, check] of [['png', checkPngRoundTrip], ['icon', checkIcon], ['manifest', checkManifest], ['worker', checkWorker]]) {
  try {
    check();
    console.log(`${name}: passed`);
  } catch (e) {
    console.error(`app files test failed (${name}): ${e.message}`);
    process.exit(1);
  }
}
