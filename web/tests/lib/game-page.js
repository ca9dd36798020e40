// The game's page as a test drives it: its state through window.salvoTest (the page's
// `?autotest` hooks), taps as real touch events at CSS pixels, waits on the state (never on
// fixed sleeps) with generous limits for a loaded machine.
'use strict';
const path = require('path');

const POLL_MS = 100;

class GamePage {
  constructor(page, shotsDir) {
    this.page = page;
    this.shotsDir = shotsDir || null;
    this.shots = 0;
  }

  async open(url) {
    await this.page.goto(url, { waitUntil: 'load', timeout: 180000 });
    await this.waitReady();
  }

  // The program runs and has drawn a frame.
  async waitReady() {
    await this.page.waitForFunction(() => window.salvoTest && window.salvoTest.ready(), null,
      { timeout: 180000, polling: POLL_MS });
  }

  state() { return this.page.evaluate(() => window.salvoTest.state()); }
  frames() { return this.page.evaluate(() => window.salvoTest.frames()); }

  // Polls the state until `predicate` holds; returns that state.
  async waitFor(what, predicate, timeoutMs) {
    const deadline = Date.now() + timeoutMs;
    let last = null;
    while (Date.now() < deadline) {
      last = await this.state();
      if (predicate(last)) return last;
      await new Promise((done) => setTimeout(done, POLL_MS));
    }
    const buttons = last ? last.buttons.map((b) => b.name).join(', ') : 'none';
    throw new Error(`timed out waiting for ${what} (scene ${last && last.scene}, phase ${last && last.phase}, buttons ${buttons})`);
  }

  // Waits for the button to be pressable (on screen, interactable, nothing over it).
  async waitForButton(name, timeoutMs = 120000) {
    const s = await this.waitFor(`the ${name} button`, (st) => st.buttons.some((b) => b.name === name && b.pressable), timeoutMs);
    return s.buttons.find((b) => b.name === name);
  }

  tap(x, y) { return this.page.touchscreen.tap(x, y); }

  // One finger pressed at `from`, moved to `to` in `steps` touch moves a frame apart, lifted
  // there: real touch events through the browser's input pipeline.
  async drag([x0, y0], [x1, y1], steps = 12) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    const touch = (type, x, y) => this.cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
    await touch('touchStart', x0, y0);
    for (let i = 1; i <= steps; ++i) {
      await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
      await touch('touchMove', x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
    }
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
    await touch('touchEnd', x1, y1);
  }
  tapRect([x, y, width, height]) { return this.tap(x + width / 2, y + height / 2); }

  async shot(name) {
    if (!this.shotsDir) return;
    this.shots += 1;
    await this.page.screenshot({ path: path.join(this.shotsDir, `${String(this.shots).padStart(2, '0')}-${name}.png`) });
  }
}

module.exports = { GamePage };
