// Writes the web app manifest that makes the page installable (Add to Home Screen): the
// game's name, upright, standalone, its icons (icon-<size>.png, drawn by icon/draw-icon.js),
// and the page's own colour (its theme-color) for the title bar and the splash screen, so
// that the splash, the loading screen and the page's background are one colour.
//
//   node write-manifest.js <page: web/index.html> <out: salvo.webmanifest> <icon size>...
'use strict';
const fs = require('fs');

// The page's theme colour: the content of its <meta name="theme-color">.
function themeColour(page) {
  const meta = /<meta\s+name="theme-color"\s+content="(#[0-9a-fA-F]{6})"/.exec(page);
  if (!meta) throw new Error('the page has no <meta name="theme-color" content="#rrggbb">');
  return meta[1].toLowerCase();
}

function manifest(colour, sizes) {
  const icons = sizes.flatMap((size) => ['any', 'maskable'].map((purpose) => (
    { src: `icon-${size}.png`, sizes: `${size}x${size}`, type: 'image/png', purpose })));
  return {
    id: './',
    name: 'Salvo',
    short_name: 'Salvo',
    description: 'A turn-based naval battle: your fleet against the computer\'s, salvo for salvo.',
    lang: 'en',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    theme_color: colour,
    background_color: colour,
    icons,
  };
}

function main(argv) {
  const [pageFile, out, ...sizes] = argv;
  if (!pageFile || !out || sizes.length === 0) {
    console.error('usage: node write-manifest.js <page> <out> <icon size>...');
    process.exit(64);
  }
  try {
    const text = JSON.stringify(manifest(themeColour(fs.readFileSync(pageFile, 'utf8')), sizes.map(Number)), null, 1) + '\n';
    fs.writeFileSync(out, text);
  } catch (e) {
    console.error(`write-manifest: ${e.message}`);
    process.exit(1);
  }
}

module.exports = { themeColour, manifest };

if (require.main === module) main(process.argv.slice(2));
