// How much the page transfers and how soon it shows the game: the gzip size of every file the
// page loads (as the browser requested them), and the time from navigation to the first drawn
// frame in headless Chromium at a phone's viewport, on localhost and on a link throttled to
// 1.6 Mbps with 150 ms latency (the cache off, a fresh browser context per run; the median of
// RUNS runs). Where the page marks its second frame (the first with the scene built: the
// first frame shows only the sky), the time to it as well.
//
//   node web/bench/load-bench.js <web build folder>
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('../tests/lib/browser');
const { THROTTLED } = require('./network');

const RUNS = Number(process.env.RUNS || 3);
const TARGETS = { gzipKB: 300, localhostS: 0.3, throttledS: 1.5 };

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The page's mark of its second frame, the first with the scene built (ms; null without it).
async function secondFrameMs(page) {
  if (!(await page.evaluate(() => performance.getEntriesByName('salvo-frame-1').length > 0))) return null;
  try {
    await page.waitForFunction(() => performance.getEntriesByName('salvo-frame-2').length > 0, null, { timeout: 30000, polling: 50 });
  } catch (e) {
    return null;
  }
  return page.evaluate(() => performance.getEntriesByName('salvo-frame-2')[0].startTime);
}

// One navigation; returns the seconds to the first frame and to the second (null when the
// page does not mark it), and the files requested.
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
  const ms = await page.evaluate(() => window.salvoFirstFrameMs);
  const second = await secondFrameMs(page);
  await context.close();
  return { seconds: ms / 1000, sceneSeconds: second === null ? null : second / 1000, files };
}

function transferSizes(appDir, files) {
  return [...files].map((pathname) => {
    const name = pathname === '/' ? 'index.html' : pathname.replace(/^\//, '');
    const file = path.join(appDir, name);
    const raw = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    return { name, bytes: raw.length, gzip: zlib.gzipSync(raw, { level: 9 }).length };
  });
}

// The second frame, where the start screen first shows (the first frame is the sky alone).
function reportScene(local, slow) {
  if (local.concat(slow).some((r) => r.sceneSeconds === null)) return;
  const l = median(local.map((r) => r.sceneSeconds));
  const t = median(slow.map((r) => r.sceneSeconds));
  console.log(`navigation to the second frame, the first with the scene built, median of ${RUNS}:`);
  console.log(`  localhost           ${l.toFixed(3)} s  (runs ${local.map((r) => r.sceneSeconds.toFixed(3)).join(' ')})`);
  console.log(`  1.6 Mbps / 150 ms   ${t.toFixed(3)} s  (runs ${slow.map((r) => r.sceneSeconds.toFixed(3)).join(' ')})`);
}

function verdict(value, target) { return value <= target ? 'ok' : 'OVER TARGET'; }

async function main(appDir) {
  const server = await startServer(appDir);
  const browser = await launchChromium();
  try {
    const local = [];
    const slow = [];
    let files = new Set();
    for (let i = 0; i < RUNS; ++i) {
      const r = await firstFrame(browser, server.url, null);
      local.push(r);
      files = r.files;
    }
    for (let i = 0; i < RUNS; ++i) slow.push(await firstFrame(browser, server.url, THROTTLED));

    const sizes = transferSizes(appDir, files);
    const total = sizes.reduce((sum, s) => sum + s.gzip, 0);
    console.log('web transfer (gzip -9 of every file the page loads):');
    for (const s of sizes) console.log(`  ${s.name.padEnd(14)} ${(s.gzip / 1024).toFixed(1).padStart(8)} KB  (${(s.bytes / 1024).toFixed(1)} KB raw)`);
    const totalKB = total / 1024;
    console.log(`  ${'total'.padEnd(14)} ${totalKB.toFixed(1).padStart(8)} KB  target <= ${TARGETS.gzipKB} KB: ${verdict(totalKB, TARGETS.gzipKB)}`);
    const l = median(local.map((r) => r.seconds));
    const t = median(slow.map((r) => r.seconds));
    console.log(`navigation to first frame, median of ${RUNS} (headless Chromium, 390x844 at 3x):`);
    console.log(`  localhost           ${l.toFixed(3)} s  target <= ${TARGETS.localhostS} s: ${verdict(l, TARGETS.localhostS)}  (runs ${local.map((r) => r.seconds.toFixed(3)).join(' ')})`);
    console.log(`  1.6 Mbps / 150 ms   ${t.toFixed(3)} s  target <= ${TARGETS.throttledS} s: ${verdict(t, TARGETS.throttledS)}  (runs ${slow.map((r) => r.seconds.toFixed(3)).join(' ')})`);
    reportScene(local, slow);
  } finally {
    await browser.close();
    await server.close();
  }
}

const [appDir] = process.argv.slice(2);
if (!appDir || !fs.existsSync(path.join(appDir, 'index.html'))) {
  console.error('usage: node web/bench/load-bench.js <web build folder with index.html>');
  process.exit(64);
}
main(path.resolve(appDir)).catch((e) => {
  console.error(`load bench failed: ${e.message}`);
  process.exit(1);
});
