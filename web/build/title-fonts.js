// Writes the @font-face rules the page's loading screen draws the game's title with: each
// font cut down to the few characters the screen shows and carried in the page itself as a
// data address (WOFF2), so that the title shows in the game's own letters before anything
// else has arrived. The licences are the game's fonts' own, served beside the page.
//
//   node title-fonts.js <pyftsubset> <out.css> <family>|<font file>|<pyftsubset's --text=... or --unicodes=...>...
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

function fontFace(pyftsubset, family, font, characters) {
  if (!/^--(text|unicodes)=./.test(characters)) throw new Error(`not a --text= or --unicodes= choice: ${characters}`);
  const cut = path.join(os.tmpdir(), `salvo-title-font-${process.pid}-${family}.woff2`);
  try {
    execFileSync(pyftsubset, [font, characters, '--flavor=woff2', '--no-hinting', '--layout-features=',
      '--name-IDs=', '--drop-tables+=FFTM', `--output-file=${cut}`], { stdio: ['ignore', 'ignore', 'inherit'] });
    const data = fs.readFileSync(cut).toString('base64');
    return `@font-face { font-family: "${family}"; src: url(data:font/woff2;base64,${data}) format("woff2"); font-display: block; }`;
  } finally {
    fs.rmSync(cut, { force: true });
  }
}

function main() {
  const [pyftsubset, out, ...entries] = process.argv.slice(2);
  if (!out || entries.length === 0 || entries.some((e) => e.split('|').length !== 3)) {
    console.error('usage: node title-fonts.js <pyftsubset> <out.css> <family>|<font file>|--text=<characters> or --unicodes=<U+XXXX,...>...');
    process.exit(64);
  }
  const rules = entries.map((entry) => fontFace(pyftsubset, ...entry.split('|')));
  fs.mkdirSync(path.dirname(out), { recursive: true });
  fs.writeFileSync(out, rules.join('\n    ') + '\n');
}

main();
