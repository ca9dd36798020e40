// How soon the installed page opens from its offline copy: a first visit (the service
// worker keeps the build's files), then the network cut and the page opened again; the time
// from navigation to the first drawn frame, headless Chromium at a phone's viewport, a fresh
// browser context per run, the median of RUNS runs. Beside it the same opening with the
// network on the 1.6 Mbps / 150 ms link, where the page comes from the offline copy too and
// only the worker's look for a newer build goes out.
//
//   node web/bench/offline-bench.js <web build folder>
'use strict';
const fs = require('fs');
const path = require('path');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('../tests/lib/browser');
const { THROTTLED } = require('./network');

const RUNS = Number(process.env.RUNS || 3);
const TARGET_S = 0.5;  // an installed game opens about as fast as a local one

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const firstFrameS = async (page) => {
  await page.waitForFunction(() => typeof window.salvoFirstFrameMs === 'number', null, { timeout: 180000, polling: 50 });
  return (await page.evaluate(() => window.salvoFirstFrameMs)) / 1000;
};

// One run: the seconds to the first frame of the opening from the offline copy.
async function reopen(browser, url, network) {
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'commit', timeout: 180000 });
    await firstFrameS(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 120000 });
    if (network) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', network);
    } else {
      await context.setOffline(true);
    }
    await page.reload({ waitUntil: 'commit', timeout: 180000 });
    return await firstFrameS(page);
  } finally {
    await context.close();
  }
}

async function main(appDir) {
  const server = await startServer(appDir);
  const browser = await launchChromium();
  try {
    const offline = [];
    const slow = [];
    for (let i = 0; i < RUNS; ++i) offline.push(await reopen(browser, server.url, null));
    for (let i = 0; i < RUNS; ++i) slow.push(await reopen(browser, server.url, THROTTLED));
    const o = median(offline);
    const s = median(slow);
    const verdict = (v) => (v <= TARGET_S ? 'ok' : 'OVER TARGET');
    console.log(`navigation to first frame from the offline copy, median of ${RUNS} (headless Chromium, 390x844 at 3x):`);
    console.log(`  network cut         ${o.toFixed(3)} s  target <= ${TARGET_S} s: ${verdict(o)}  (runs ${offline.map((v) => v.toFixed(3)).join(' ')})`);
    console.log(`  1.6 Mbps / 150 ms   ${s.toFixed(3)} s  target <= ${TARGET_S} s: ${verdict(s)}  (runs ${slow.map((v) => v.toFixed(3)).join(' ')})`);
  } finally {
    await browser.close();
    await server.close();
  }
}

const [appDir] = process.argv.slice(2);
if (!appDir || !fs.existsSync(path.join(appDir, 'service-worker.js'))) {
  console.error('usage: node web/bench/offline-bench.js <web build folder with service-worker.js>');
  process.exit(64);
}
main(path.resolve(appDir)).catch((e) => {
  console.error(`offline bench failed: ${e.message}`);
  process.exit(1);
});
