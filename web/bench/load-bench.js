// How much the page transfers and how soon it shows the game: the gzip size of every file the
// page loads (as the browser requested them), and the time from navigation to the first drawn
// frame in headless Chromium at a phone's viewport, on localhost and on a link throttled to
// 1.6 Mbps with 150 ms latency (the cache off, a fresh browser context per run; the median of
// RUNS runs).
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

// One navigation; returns the seconds to the first frame and the files requested.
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
  await context.close();
  return { seconds: ms / 1000, files };
}

function transferSizes(appDir, files) {
  return [...files].map((pathname) => {
    const name = pathname === '/' ? 'index.html' : pathname.replace(/^\//, '');
    const file = path.join(appDir, name);
    const raw = fs.existsSync(file) ? fs.readFileSync(file) : Buffer.alloc(0);
    return { name, bytes: raw.length, gzip: zlib.gzipSync(raw, { level: 9 }).length };
  });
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
      local.push(r.seconds);
      files = r.files;
    }
    for (let i = 0; i < RUNS; ++i) slow.push((await firstFrame(browser, server.url, THROTTLED)).seconds);

    const sizes = transferSizes(appDir, files);
    const total = sizes.reduce((sum, s) => sum + s.gzip, 0);
    console.log('web transfer (gzip -9 of every file the page loads):');
    for (const s of sizes) console.log(`  ${s.name.padEnd(14)} ${(s.gzip / 1024).toFixed(1).padStart(8)} KB  (${(s.bytes / 1024).toFixed(1)} KB raw)`);
    const totalKB = total / 1024;
    console.log(`  ${'total'.padEnd(14)} ${totalKB.toFixed(1).padStart(8)} KB  target <= ${TARGETS.gzipKB} KB: ${verdict(totalKB, TARGETS.gzipKB)}`);
    const l = median(local);
    const t = median(slow);
    console.log(`navigation to first frame, median of ${RUNS} (headless Chromium, 390x844 at 3x):`);
    console.log(`  localhost           ${l.toFixed(3)} s  target <= ${TARGETS.localhostS} s: ${verdict(l, TARGETS.localhostS)}  (runs ${local.map((v) => v.toFixed(3)).join(' ')})`);
    console.log(`  1.6 Mbps / 150 ms   ${t.toFixed(3)} s  target <= ${TARGETS.throttledS} s: ${verdict(t, TARGETS.throttledS)}  (runs ${slow.map((v) => v.toFixed(3)).join(' ')})`);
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
