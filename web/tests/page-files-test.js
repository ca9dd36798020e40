// What the build writes for the two pages: the page players get carries none of the browser
// tests' hooks and the test page carries them; both pages were written whole (no placeholder
// of web/index.html left, the loading screen's fonts in the page); and each folder's
// served.json lists what its page loads.
//
//   node page-files-test.js <player page folder> <test page folder>
'use strict';
const fs = require('fs');
const path = require('path');

const HOOK_NAMES = ['salvoTest', 'salvo_test_state', 'salvo_test_frames'];

function pageProblems(folder, withHooks) {
  const problems = [];
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  const left = page.match(/@SALVO_[A-Z_]+@/g);
  if (left) problems.push(`${folder}/index.html keeps the placeholders ${[...new Set(left)].join(', ')}`);
  const faces = page.match(/@font-face \{[^}]*url\(data:font\/woff2;base64,[A-Za-z0-9+/=]{200,}\)/g) || [];
  if (faces.length !== 2) problems.push(`${folder}/index.html has ${faces.length} loading-screen fonts, not 2`);
  for (const name of HOOK_NAMES) {
    if (page.includes(name) !== withHooks) {
      problems.push(`${folder}/index.html ${withHooks ? 'lacks' : 'carries'} the test hook ${name}`);
    }
  }
  const served = JSON.parse(fs.readFileSync(path.join(folder, 'served.json'), 'utf8'));
  const names = (served.files || []).map((entry) => entry.name);
  for (const name of ['index.html', 'salvo.wasm', 'salvo.data']) {
    if (!names.includes(name)) problems.push(`${folder}/served.json does not list ${name}`);
  }
  return problems;
}

const [playerDir, testDir] = process.argv.slice(2);
if (!playerDir || !testDir) {
  console.error('usage: node page-files-test.js <player page folder> <test page folder>');
  process.exit(64);
}
const problems = [...pageProblems(playerDir, false), ...pageProblems(testDir, true)];
if (problems.length > 0) {
  console.error(`page files test failed:\n  ${problems.join('\n  ')}`);
  process.exit(1);
}
console.log('page files test passed');
