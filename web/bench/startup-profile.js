// Where the page's start-up time goes: for one navigation on localhost and one on the
// throttled link of load-bench.js, when each file was requested and arrived (Resource
// Timing) and the page's own marks (performance.mark):
//   salvo-data         the packed data is in and salvo.js starts
//   salvo-compiled     the program has compiled
//   salvo-runtime      its main() is about to run
//   salvo-clear-frame  the first frame, which only clears the canvas
//   salvo-first-frame  the first frame that drew the game (the start screen); the loading
//                      screen has gone
//   salvo-frame-N      frames 1 to 3: the second is the first with the scene built, the
//                      third the first after the sound's device opened
// With PROFILE=1 it also lists the functions that took the main thread's time from the
// navigation to the third frame (the CPU profiler; a build linked with --profiling-funcs
// names the program's own, and each name has its script line and column, as salvo.js is
// minified).
//
//   node web/bench/startup-profile.js <web build folder> [--throttled-only | --local-only]
'use strict';
const fs = require('fs');
const path = require('path');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('../tests/lib/browser');
const { THROTTLED } = require('./network');

function ms(v) { return `${v.toFixed(0).padStart(6)} ms`; }

async function timeline(page) {
  return page.evaluate(() => ({
    resources: performance.getEntriesByType('resource').map((r) => ({
      name: new URL(r.name).pathname, start: r.startTime, firstByte: r.responseStart, end: r.responseEnd,
    })),
    nav: (() => { const n = performance.getEntriesByType('navigation')[0]; return { firstByte: n.responseStart, end: n.responseEnd }; })(),
    marks: performance.getEntriesByType('mark').map((m) => ({ name: m.name, at: m.startTime })),
  }));
}

// Self time per function over the profile, largest first.
function topFunctions(profile, count) {
  const self = new Map();
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const dt = profile.timeDeltas;
  for (let i = 0; i < profile.samples.length; ++i) {
    const node = byId.get(profile.samples[i]);
    const f = node.callFrame;
    const key = `${f.functionName || '(anonymous)'} ${path.basename(f.url || '')}:${f.lineNumber + 1}:${f.columnNumber + 1}`;
    self.set(key, (self.get(key) || 0) + (dt[i] || 0) / 1000);
  }
  return [...self.entries()].sort((a, b) => b[1] - a[1]).slice(0, count);
}

async function run(browser, url, network, label) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  if (network) await cdp.send('Network.emulateNetworkConditions', network);
  const profiling = process.env.PROFILE === '1';
  if (profiling) {
    await cdp.send('Profiler.enable');
    await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
    await cdp.send('Profiler.start');
  }
  await page.goto(url, { waitUntil: 'commit', timeout: 180000 });
  await page.waitForFunction(() => performance.getEntriesByName('salvo-frame-3').length > 0, null, { timeout: 180000, polling: 50 });
  const t = await timeline(page);
  const first = await page.evaluate(() => window.salvoFirstFrameMs);
  console.log(`${label}:`);
  console.log(`  ${'index.html'.padEnd(22)} first byte ${ms(t.nav.firstByte)}  done ${ms(t.nav.end)}`);
  for (const r of t.resources) {
    console.log(`  ${r.name.padEnd(22)} asked ${ms(r.start)}  first byte ${ms(r.firstByte)}  done ${ms(r.end)}`);
  }
  for (const m of t.marks) console.log(`  mark ${m.name.padEnd(17)} ${ms(m.at)}`);
  console.log(`  first frame                  ${ms(first)}`);
  if (profiling) {
    const { profile } = await cdp.send('Profiler.stop');
    console.log('  main thread self time, largest first:');
    for (const [name, time] of topFunctions(profile, Number(process.env.TOP || 25))) console.log(`    ${ms(time)}  ${name}`);
  }
  await context.close();
}

async function main(appDir, which) {
  const server = await startServer(appDir);
  const browser = await launchChromium();
  try {
    if (which !== '--throttled-only') await run(browser, server.url, null, 'localhost');
    if (which !== '--local-only') await run(browser, server.url, THROTTLED, '1.6 Mbps / 150 ms');
  } finally {
    await browser.close();
    await server.close();
  }
}

const [appDir, which] = process.argv.slice(2);
if (!appDir || !fs.existsSync(path.join(appDir, 'index.html'))) {
  console.error('usage: node web/bench/startup-profile.js <web build folder with index.html> [--throttled-only | --local-only]');
  process.exit(64);
}
main(path.resolve(appDir), which).catch((e) => {
  console.error(`startup profile failed: ${e.message}`);
  process.exit(1);
});
