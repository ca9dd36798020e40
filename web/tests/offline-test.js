// The web build as an installed app: Chromium at a phone's viewport, the page served from a
// local server (localhost, where browsers allow service workers). It checks that
//   - the page is installable: the manifest parses without errors or console warnings, its
//     icons are PNGs of the sizes it names, and Chromium's installability check has nothing
//     to say;
//   - after one visit the page's offline copy holds every file of the build under the cache
//     the build's worker names, and with the network cut a reload opens the game and a level
//     is played to its end;
//   - a new build (one file changed) is taken as a whole: at the next visit with a network
//     the old page runs on and says a new version is ready, its Reload opens the new page,
//     whose cache holds exactly the new build's files, the old cache gone, the progress kept,
//     and the new page plays offline too;
//   - a build whose files do not match its worker's list (a file of yet another build on the
//     server) is never taken: the install fails, the page stays on the build it has and says
//     nothing.
//
//   node offline-test.js <folder of the test page (build/web/app/autotest): its hooks drive the game>
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer } = require('../server');
const { decodePng } = require('../build/icon/png');
const { launchChromium, launchProfileChromium, runBrowserTest, PHONE } = require('./lib/browser');
const { GamePage } = require('./lib/game-page');
const { check, playLevel, takeReward, watchConsole } = require('./lib/play');

const WEB = path.join(__dirname, '..');
const WORKER = 'service-worker.js';

// The build record a worker file carries: { cache, files: [{ name, sha256, type }] }.
function workerBuild(dir) {
  const text = fs.readFileSync(path.join(dir, WORKER), 'utf8');
  const m = /const BUILD = (\{.*?\});/.exec(text);
  check(m, `${WORKER} in ${dir} carries no build record`);
  return JSON.parse(m[1]);
}

function servedNames(dir) {
  return JSON.parse(fs.readFileSync(path.join(dir, 'served.json'), 'utf8')).files.map((f) => f.name);
}

// A copy of the build's served files with the page marked as build `mark`, its worker and
// served list written again as the build writes them; `tear` then changes the page once more
// behind the worker's back (a server holding files of two builds).
function nextBuild(appDir, mark, { tear = false } = {}) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), `salvo-build-${mark}-`));
  const names = servedNames(appDir);
  for (const name of names) fs.copyFileSync(path.join(appDir, name), path.join(dir, name));
  const markPage = (text) => {
    const page = fs.readFileSync(path.join(dir, 'index.html'), 'utf8');
    const marked = page.replace(/<title>Salvo<\/title>(<meta name="salvo-test-build" content="[^"]*">)?/,
      `<title>Salvo</title><meta name="salvo-test-build" content="${text}">`);
    check(marked !== page, 'the page has no <title>Salvo</title> to mark');
    fs.writeFileSync(path.join(dir, 'index.html'), marked);
  };
  markPage(String(mark));
  execFileSync(process.execPath, [path.join(WEB, 'build', 'write-worker.js'), path.join(WEB, WORKER), dir, WORKER, ...names]);
  if (tear) markPage(`${mark} torn`);
  execFileSync(process.execPath, [path.join(WEB, 'build', 'precompress.js'), dir, ...names]);
  return dir;
}

// Serves one folder at a time on a fixed port: the same origin, so the same worker
// registration, across builds.
async function serveAt(dir, port) {
  const server = await startServer(dir, { port, log: () => {} });
  return server;
}

const pageBuild = (page) => page.evaluate(() => {
  const meta = document.querySelector('meta[name="salvo-test-build"]');
  return meta ? meta.content : 'original';
});

// The page's caches: { name: { file name: sha256 of the kept body } }.
const cachesOf = (page) => page.evaluate(async () => {
  const hex = (b) => Array.from(new Uint8Array(b), (x) => x.toString(16).padStart(2, '0')).join('');
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    out[name] = {};
    for (const request of await cache.keys()) {
      const body = await (await cache.match(request)).arrayBuffer();
      out[name][new URL(request.url).pathname.slice(1)] = hex(await crypto.subtle.digest('SHA-256', body));
    }
  }
  return out;
});

// The only cache is the build's own and holds exactly its files, each with its hash.
function checkCacheHolds(caches, build, where) {
  const names = Object.keys(caches);
  check(names.length === 1 && names[0] === build.cache, `${where}: caches ${names.join(', ')}, not just ${build.cache}`);
  const kept = caches[build.cache];
  const want = Object.fromEntries(build.files.map((f) => [f.name, f.sha256]));
  check(JSON.stringify(Object.entries(kept).sort()) === JSON.stringify(Object.entries(want).sort()),
    `${where}: the cache holds ${JSON.stringify(kept)}, not the build's ${JSON.stringify(want)}`);
}

// The icon's pixels as the browser decodes them (base64 RGBA): our PNG writer read by
// another decoder than our own.
const browserPixels = (page, src) => page.evaluate(async (name) => {
  const image = await createImageBitmap(await (await fetch(name)).blob(), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(image.width, image.height);
  const context = canvas.getContext('2d');
  context.drawImage(image, 0, 0);
  const bytes = context.getImageData(0, 0, image.width, image.height).data;
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}, src);

// Chromium checks installability only outside private windows: this check has a profile
// of its own.
async function checkInstallable(url, appDir) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'salvo-profile-'));
  const context = await launchProfileChromium(profile, PHONE);
  const warnings = [];
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('console', (msg) => { if (msg.type() === 'warning' || msg.type() === 'error') warnings.push(msg.text()); });
    await new GamePage(page, null).open(url);
    await controlled(page);
    const cdp = await context.newCDPSession(page);
    const manifest = await cdp.send('Page.getAppManifest');
    check(manifest.url.endsWith('/salvo.webmanifest'), `the page links the manifest ${manifest.url}`);
    check(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
    const data = JSON.parse(manifest.data);
    check(data.name === 'Salvo' && data.short_name && data.orientation === 'portrait' && data.display === 'standalone',
      `manifest: ${manifest.data}`);
    for (const icon of data.icons) {
      const { width, height, rgba } = decodePng(fs.readFileSync(path.join(appDir, icon.src)));
      check(icon.sizes === `${width}x${height}` && width === height, `${icon.src} is ${width}x${height}, named ${icon.sizes}`);
      const seen = await browserPixels(page, icon.src);
      check(seen === rgba.toString('base64'), `${icon.src}: the browser decodes other pixels than were drawn`);
    }
    const sizes = new Set(data.icons.map((i) => i.sizes));
    check(sizes.has('192x192') && sizes.has('512x512'), `icons of ${[...sizes].join(', ')}`);
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    check(installabilityErrors.length === 0, `installability: ${JSON.stringify(installabilityErrors)}`);
    const said = warnings.filter((w) => /manifest/i.test(w));
    check(said.length === 0, `console messages about the manifest: ${said.join('; ')}`);
    console.log(`installable: manifest without errors, icons ${[...sizes].join(' and ')}`);
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

const controlled = (page) => page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });

async function firstVisitThenOffline(context, game, url, appDir) {
  await game.open(url);
  await controlled(game.page);
  checkCacheHolds(await cachesOf(game.page), workerBuild(appDir), 'after the first visit');
  console.log(`first visit: the offline copy ${workerBuild(appDir).cache} holds the build's ${workerBuild(appDir).files.length} files`);
  await context.setOffline(true);
  await game.page.reload();
  await game.waitReady();
  const start = await game.state();
  check(start.level === 1, `offline the game opened at level ${start.level}`);
  await playLevel(game);
  const progress = await takeReward(game);
  console.log(`offline: the page opened and level 1 was played to its win (now level ${progress.level}, ${progress.coins} coins)`);
  return progress;
}

// The notice of a new version, when shown: its text and its Reload button's box.
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('update');
  if (!box || box.hidden) return null;
  const r = box.querySelector('.reload').getBoundingClientRect();
  return { text: box.textContent, reload: [r.x, r.y, r.width, r.height] };
});

async function waitNotice(page) {
  const deadline = Date.now() + 120000;
  for (;;) {
    const n = await notice(page);
    if (n) return n;
    check(Date.now() < deadline, 'the page never said a new version is ready');
    await page.waitForTimeout(200);
  }
}

async function takeUpdate(context, game, server, nextDir, progress) {
  const before = workerBuild(server.dir);
  const after = workerBuild(nextDir);
  check(before.cache !== after.cache, `a changed page kept the cache name ${before.cache}`);
  const next = await serveAt(nextDir, server.port);
  await context.setOffline(false);
  await game.page.reload();
  await game.waitReady();
  const shown = await waitNotice(game.page);
  check(await pageBuild(game.page) === 'original', 'the new build was shown before the player reloaded');
  const both = await cachesOf(game.page);
  check(Object.keys(both).sort().join() === [before.cache, after.cache].sort().join(),
    `while the new version waits: caches ${Object.keys(both).join(', ')}`);
  await game.tapRect(shown.reload);
  await game.page.waitForFunction(() => document.querySelector('meta[name="salvo-test-build"]'), null, { timeout: 60000 });
  await game.waitReady();
  await controlled(game.page);
  check(await pageBuild(game.page) === '2', `after Reload the page is build ${await pageBuild(game.page)}`);
  checkCacheHolds(await cachesOf(game.page), after, 'after the update');
  const s = await game.state();
  check(s.level === progress.level && s.coins === progress.coins,
    `after the update: level ${s.level}, ${s.coins} coins; before it level ${progress.level}, ${progress.coins} coins`);
  await context.setOffline(true);
  await game.page.reload();
  await game.waitReady();
  check(await pageBuild(game.page) === '2', 'offline after the update the page is not the new build');
  await context.setOffline(false);
  console.log(`update: "${shown.text.replace(/Reload.*/, '')}" shown on the old page; Reload moved to ${after.cache} as a whole, ` +
    `progress kept (level ${s.level}, ${s.coins} coins), offline it opens the new build`);
  return { ...next, dir: nextDir };
}

// A build whose page is not the one its worker lists: the install must fail and change nothing.
async function refuseTornBuild(game, server, tornDir) {
  const kept = workerBuild(server.dir);
  const torn = await serveAt(tornDir, server.port);
  const state = await game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const settled = new Promise((done) => registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker.addEventListener('statechange', () => { if (worker.state === 'installed' || worker.state === 'redundant') done(worker.state); });
    }));
    await registration.update();
    return settled;
  });
  check(state === 'redundant', `a worker whose page is of another build was ${state}`);
  check(await notice(game.page) === null, 'a build that failed to install was announced');
  checkCacheHolds(await cachesOf(game.page), kept, 'after a torn build');
  await torn.close();
  console.log('torn build: its worker failed to install; the page keeps its own build and says nothing');
}

async function run(appDir) {
  check(fs.existsSync(path.join(appDir, WORKER)), `no ${WORKER} in ${appDir}`);
  const made = [nextBuild(appDir, 2), nextBuild(appDir, 3, { tear: true })];
  let server = { ...(await serveAt(appDir, 0)), dir: appDir };
  const browser = await launchChromium();
  const problems = [];
  try {
    await checkInstallable(server.url + '?autotest', appDir);
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    watchConsole(page, problems);
    const game = new GamePage(page, null);
    const progress = await firstVisitThenOffline(context, game, server.url + '?autotest', appDir);
    await server.close();
    server = await takeUpdate(context, game, server, made[0], progress);
    await server.close();
    await refuseTornBuild(game, server, made[1]);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
    for (const dir of made) fs.rmSync(dir, { recursive: true, force: true });
  }
  check(problems.length === 0, problems.join('\n'));
}

runBrowserTest('browser offline test', run);
