// How much the page transfers and how soon it shows the game: the brotli and gzip size of
// every file the page loads (as the browser requested them; the copies the server sends), and
// the time from navigation to the first frame that drew the game (the start screen; the page's
// salvoFirstFrameMs), to the frame before it that only cleared the canvas (salvoClearFrameMs)
// and to the page's first paint (its own title screen, shown while the program downloads), in
// headless Chromium at a phone's viewport, on localhost and on a link
// throttled to 1.6 Mbps with 150 ms latency (the cache off, a fresh browser context per run;
// the median of RUNS runs, taken in turns on both links so that a load on the machine falls
// on both alike).
//
//   node web/bench/load-bench.js <web build folder> [another build folder]...
// (several folders are measured in turns, to compare builds under the same load).
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('../tests/lib/browser');
const { THROTTLED } = require('./network');

const RUNS = Number(process.env.RUNS || 5);
const TARGETS = { brotliKB: 170, gzipKB: 210, localhostS: 0.35, throttledS: 1.2 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// One navigation; returns the seconds to the first drawn frame and to the clear before it,
// and the files requested.
async function firstFrame(browser, url, network) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const files = new Set();
  page.on('request', (req) => files.add(new URL(req.url()).pathname));
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  await page.goto(url, { waitUntil: 'commit', timeout: 180000 });
  await page.waitForFunction(() => typeof window.salvoFirstFrameMs === 'number', null, { timeout: 180000, polling: 50 });
  const { drawn, clear } = await page.evaluate(() => ({ drawn: window.salvoFirstFrameMs, clear: window.salvoClearFrameMs }));
  const painted = await page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint ? paint.startTime : null;
  });
  await context.close();
  return {
    seconds: drawn / 1000,
    clearSeconds: typeof clear === 'number' ? clear / 1000 : null,
    paintSeconds: painted === null ? null : painted / 1000,
    files,
  };
}

// A file's bytes as sent: the server's precompressed copy where the build wrote one
// (web/build/precompress.js), else compressed here as it would have.
function encodedSize(file, raw, suffix, compress) {
  return fs.existsSync(file + suffix) ? fs.statSync(file + suffix).size : compress(raw).length;
}

function transferSizes(appDir, files) {
  return [...files].map((pathname) => {
    const name = pathname === '/' ? 'index.html' : pathname.replace(/^\//, '');
    const file = path.join(appDir, name);
    const raw = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    return {
      name,
      bytes: raw.length,
      brotli: encodedSize(file, raw, '.br', (b) => zlib.brotliCompressSync(b, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } })),
      gzip: encodedSize(file, raw, '.gz', (b) => zlib.gzipSync(b, { level: 9 })),
    };
  });
}

function verdict(value, target) { return value <= target ? 'ok' : 'OVER TARGET'; }
function kb(bytes) { return (bytes / 1000).toFixed(1).padStart(7); }

function reportSizes(sizes) {
  console.log('web transfer (every file the page loads, as the server sends it; KB = 1000 bytes):');
  console.log(`  ${'file'.padEnd(14)} ${'brotli'.padStart(7)}    ${'gzip'.padStart(7)}    raw`);
  for (const s of sizes) console.log(`  ${s.name.padEnd(14)} ${kb(s.brotli)} KB ${kb(s.gzip)} KB ${kb(s.bytes)} KB`);
  const brotli = sizes.reduce((sum, s) => sum + s.brotli, 0);
  const gzip = sizes.reduce((sum, s) => sum + s.gzip, 0);
  console.log(`  ${'total'.padEnd(14)} ${kb(brotli)} KB ${kb(gzip)} KB`);
  console.log(`  brotli total ${(brotli / 1000).toFixed(1)} KB  target <= ${TARGETS.brotliKB} KB: ${verdict(brotli / 1000, TARGETS.brotliKB)}`);
  console.log(`  gzip total   ${(gzip / 1000).toFixed(1)} KB  target <= ${TARGETS.gzipKB} KB: ${verdict(gzip / 1000, TARGETS.gzipKB)}`);
}

function runs(list, key) { return list.map((r) => (r[key] === null ? '-' : r[key].toFixed(3))).join(' '); }

function reportMoment(local, slow, key, what) {
  if (local.concat(slow).some((r) => r[key] === null)) return;
  console.log(`navigation to ${what}, median of ${RUNS}:`);
  console.log(`  localhost           ${median(local.map((r) => r[key])).toFixed(3)} s  (runs ${runs(local, key)})`);
  console.log(`  1.6 Mbps / 150 ms   ${median(slow.map((r) => r[key])).toFixed(3)} s  (runs ${runs(slow, key)})`);
}

function reportTimes(local, slow) {
  console.log(`navigation to the first frame with the start screen drawn, median of ${RUNS} (headless Chromium, 390x844 at 3x):`);
  const l = median(local.map((r) => r.seconds));
  const t = median(slow.map((r) => r.seconds));
  console.log(`  localhost           ${l.toFixed(3)} s  target <= ${TARGETS.localhostS} s: ${verdict(l, TARGETS.localhostS)}  (runs ${runs(local, 'seconds')})`);
  console.log(`  1.6 Mbps / 150 ms   ${t.toFixed(3)} s  target <= ${TARGETS.throttledS} s: ${verdict(t, TARGETS.throttledS)}  (runs ${runs(slow, 'seconds')})`);
  reportMoment(local, slow, 'clearSeconds', 'the frame before it, which only clears the canvas');
  reportMoment(local, slow, 'paintSeconds', "the page's first paint (its own title screen, while the program downloads)");
}

// Each folder is served on its own port; with several, the runs take them in turns (a run of
// each on both links, then the next), so that two builds are compared under the same load.
async function main(appDirs) {
  const servers = [];
  for (const dir of appDirs) servers.push(await startServer(dir));
  const browser = await launchChromium();
  try {
    const results = appDirs.map(() => ({ local: [], slow: [], files: new Set() }));
    for (let i = 0; i < RUNS; ++i) {
      for (let k = 0; k < appDirs.length; ++k) {
        const r = await firstFrame(browser, servers[k].url, null);
        results[k].local.push(r);
        results[k].files = r.files;
        results[k].slow.push(await firstFrame(browser, servers[k].url, THROTTLED));
      }
    }
    appDirs.forEach((dir, k) => {
      if (appDirs.length > 1) console.log(`== ${dir}`);
      reportSizes(transferSizes(dir, results[k].files));
      reportTimes(results[k].local, results[k].slow);
    });
  } finally {
    await browser.close();
    for (const server of servers) await server.close();
  }
}

const appDirs = process.argv.slice(2);
if (appDirs.length === 0 || appDirs.some((dir) => !fs.existsSync(path.join(dir, 'index.html')))) {
  console.error('usage: node web/bench/load-bench.js <web build folder with index.html> [another, measured in turns with it]...');
  process.exit(64);
}
main(appDirs.map((dir) => path.resolve(dir))).catch((e) => {
  console.error(`load bench failed: ${e.message}`);
  process.exit(1);
});
