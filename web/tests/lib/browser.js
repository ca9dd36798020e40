// Launches the machine's own Chromium through playwright-core (which downloads no browser):
// $CHROMIUM when set, else the first chromium on PATH. Headless, WebGL 2 on SwiftShader.
'use strict';
const fs = require('fs');
const path = require('path');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of String(process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  return null;
}

function loadPlaywright() {
  try {
    return require('playwright-core');
  } catch (e) {
    throw new Error('playwright-core is not installed: run `npm ci` in web/tests');
  }
}

function launchOptions() {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no Chromium found: install Debian\'s chromium or set CHROMIUM');
  const args = [
    '--use-gl=swiftshader', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
    '--disable-background-networking', '--disable-component-update', '--disable-default-apps', '--disable-sync',
    '--disable-dev-shm-usage', '--no-first-run', '--mute-audio',
  ];
  // Chromium's sandbox refuses to start as root.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return { executablePath, headless: true, args, timeout: 120000 };
}

async function launchChromium() {
  return loadPlaywright().chromium.launch(launchOptions());
}

// A browser with a profile on disk (`userDataDir`) and one context, `contextOptions`: unlike
// the contexts of launchChromium, which are private windows, a page there can be installed.
async function launchProfileChromium(userDataDir, contextOptions) {
  return loadPlaywright().chromium.launchPersistentContext(userDataDir, { ...launchOptions(), ...contextOptions });
}

// A phone held upright: 390 x 844 CSS pixels at three device pixels each, touch.
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

// A browser test's command line, `node <test>.js <test page folder>`: runs run(folder, shots)
// (shots: $SALVO_SHOTS, a folder for pictures or undefined) and says "<what> passed", or
// "<what> failed: ..." with exit 1; exit 64 without a folder.
function runBrowserTest(what, run) {
  const [appDir] = process.argv.slice(2);
  if (!appDir) {
    console.error(`usage: node ${path.basename(process.argv[1])} <test page folder, build/web/app/autotest>`);
    process.exit(64);
  }
  run(path.resolve(appDir), process.env.SALVO_SHOTS).then(
    () => console.log(`${what} passed`),
    (err) => {
      console.error(`${what} failed: ${err.message}`);
      process.exit(1);
    });
}

module.exports = { findChromium, launchChromium, launchProfileChromium, runBrowserTest, PHONE };
