// The web build in a real browser, as a phone plays it: Chromium at a phone's viewport
// (390 x 844, three device pixels per CSS pixel, touch), the page served compressed from a
// local server, every tap a real touch event. It checks that
//   - the canvas fills the screen at the device's pixels (drawn at the screen's own aspect),
//     also once the phone is turned;
//   - the first tap on Start starts the level (and a mouse click does in a desktop window);
//   - every tapped enemy cell takes the mark (a touch acting where the previous one was
//     marks the wrong cell or none), until volleys fly and the first level is won;
//   - the sound reaches the device after the first touch, with the music on, and the battle
//     plays its sounds;
//   - a hidden page steps no frames and comes back without a jump in time;
//   - the progress survives a reload (browser storage), and refused storage leaves the game
//     playable with one warning line;
//   - on the largest field (`?autotest&level=21`) the cells are zoomed to 44 CSS pixels or
//     more, a finger dragged along the strip under the field pans the view without marking
//     anything, and a tap on a cell brought into view marks it;
//   - no widget that draws lies over a cell in view that the player may tap, whenever the view
//     stands still, in the fleet phase, on both sides' turns and on the end screen, on the
//     first level and on the largest field;
//   - the page's live region tells a screen reader the turns, the shots, the sinking and the
//     level's result;
//   - nothing is written to the console as an error.
//
//   node play-test.js <folder of the test page (build/web/app/autotest): index.html, salvo.wasm, salvo.data>
// SALVO_SHOTS=<folder> keeps a screenshot of each step there.
'use strict';
const fs = require('fs');
const path = require('path');
const { startServer } = require('../server');
const { launchChromium, runBrowserTest, PHONE } = require('./lib/browser');
const { GamePage } = require('./lib/game-page');
const { check, inside, markCell, playLevel, takeReward, watchConsole, SETTLE_FRAMES } = require('./lib/play');

// Browsers may hold a page's sound back until the user's first touch (whether they do is the
// browser's policy, so it is only reported); after it (the tap on Start) the sound reaches the
// device and the music plays.
async function checkSoundStarts(game, before) {
  const s = await game.waitFor('the sound to start after the first touch', (st) => st.audio.audible && st.audio.music, 10000);
  console.log(`sound ${before.audio.audible ? 'already on' : 'held back'} before the first touch, on after it ` +
    `(music ${s.audio.music}, ${s.audio.sounds} sounds so far)`);
}

async function checkCanvas(game) {
  const s = await game.state();
  const [cssWidth, cssHeight, width, height] = s.canvas;
  check(cssWidth === PHONE.viewport.width && cssHeight === PHONE.viewport.height,
    `canvas is ${cssWidth}x${cssHeight} CSS pixels, not the whole ${PHONE.viewport.width}x${PHONE.viewport.height} screen`);
  check(width === cssWidth * PHONE.deviceScaleFactor && height === cssHeight * PHONE.deviceScaleFactor,
    `canvas draws ${width}x${height} pixels for ${cssWidth}x${cssHeight} CSS pixels at ratio ${PHONE.deviceScaleFactor}`);
  console.log(`canvas ${cssWidth}x${cssHeight} CSS px, ${width}x${height} px`);
}

// The first tap on Start must start the level: no second tap is made.
async function pressStart(game) {
  const start = await game.waitForButton('StartButton');
  const before = await game.state();
  await game.tapRect(start.rect);
  await game.waitFor('the start screen to go after one tap on Start',
    (s) => !s.buttons.some((b) => b.name === 'StartButton') || s.phase !== before.phase, 30000);
  console.log('first tap on Start started the level');
}

// A hidden page steps no frames; shown again it goes on with no jump in its clock.
async function checkPause(game, page) {
  const hiddenMs = 2000;
  const before = await game.state();
  const t0 = Date.now();
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const framesHidden = await game.frames();
  await page.waitForTimeout(hiddenMs);
  const framesLater = await game.frames();
  check(framesLater <= framesHidden + 1, `hidden page stepped ${framesLater - framesHidden} frames`);
  await page.evaluate(() => {
    delete document.hidden;
    delete document.visibilityState;
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const after = await game.waitFor('frames after the page shows again', (s) => s.frame >= framesLater + 3, 60000);
  const wallSeconds = (Date.now() - t0) / 1000;
  const gameSeconds = after.realTime - before.realTime;
  check(gameSeconds < wallSeconds - hiddenMs / 1000 + 0.5,
    `clock jumped: ${gameSeconds.toFixed(2)} s passed in the game over ${wallSeconds.toFixed(2)} s with ${hiddenMs / 1000} s hidden`);
  console.log(`hidden ${hiddenMs / 1000} s: no frames stepped, game clock moved ${gameSeconds.toFixed(2)} s over ${wallSeconds.toFixed(2)} s`);
}

// The phone turned on its side: the canvas follows at the device's pixels.
async function checkTurn(game, page) {
  const { width, height } = PHONE.viewport;
  const ratio = PHONE.deviceScaleFactor;
  await page.setViewportSize({ width: height, height: width });
  const want = [height, width, height * ratio, width * ratio].join('x');
  await game.waitFor(`a ${want} canvas after the turn`, (s) => s.canvas.join('x') === want, 30000);
  await game.shot('turned');
  console.log(`turned: canvas ${want}`);
}

// With the page's storage refused the game still starts, says once that progress stays in
// memory, and writes no error.
async function checkRefusedStorage(browser, url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', { configurable: true, get() { throw new DOMException('refused', 'SecurityError'); } });
  });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (msg) => lines.push({ type: msg.type(), text: msg.text() }));
  page.on('pageerror', (err) => lines.push({ type: 'error', text: err.message }));
  const game = new GamePage(page, null);
  await game.open(url);
  await game.waitForButton('StartButton');
  await context.close();
  const errors = lines.filter((l) => l.type === 'error');
  check(errors.length === 0, `with storage refused: ${errors.map((l) => l.text).join('; ')}`);
  const warned = lines.filter((l) => l.type === 'warning' && /storage unavailable.*memory/i.test(l.text));
  check(warned.length === 1, `with storage refused the page warned ${warned.length} times that progress stays in memory`);
  console.log(`storage refused: the game starts, warning "${warned[0].text}"`);
}

// A desktop browser window: the canvas follows its size and a mouse click presses Start.
async function checkMouse(browser, url, problems) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  watchConsole(page, problems);
  const game = new GamePage(page, null);
  await game.open(url);
  const s = await game.state();
  check(s.canvas.join('x') === '800x600x800x600', `the canvas of an 800x600 window is ${s.canvas.join('x')}`);
  const start = await game.waitForButton('StartButton');
  const [x, y, width, height] = start.rect;
  await page.mouse.click(x + width / 2, y + height / 2);
  await game.waitFor('the start screen to go after a click on Start', (st) => !st.buttons.some((b) => b.name === 'StartButton'), 30000);
  await context.close();
  console.log('mouse: one click on Start started the level in an 800x600 window');
}

// The cells a tap may reach in this state: on the human side's turn the enemy's field (inside
// the aim view's region while it pans), otherwise both fields; each cut to the screen, and
// none under a modal screen (an end screen, the settings panel).
function cellsInView(s) {
  const [width, height] = s.canvas;
  const cut = (a, b) => {
    const x = Math.max(a[0], b[0]);
    const y = Math.max(a[1], b[1]);
    const w = Math.min(a[0] + a[2], b[0] + b[2]) - x;
    const h = Math.min(a[1] + a[3], b[1] + b[3]) - y;
    return w > 0 && h > 0 ? [x, y, w, h] : null;
  };
  const aiming = s.phase === 'human turn';
  const area = aiming && s.aim && s.aim.canPan ? cut([0, 0, width, height], s.aim.region) : [0, 0, width, height];
  const modal = s.widgets.filter((w) => w.modal).map((w) => w.rect);
  const fields = aiming ? [['enemy', s.enemy]] : [['enemy', s.enemy], ['own', s.own]];
  const cells = [];
  for (const [side, field] of fields) {
    for (const c of (field && area ? field.cells : [])) {
      const rect = c.rect && cut(c.rect, area);
      if (rect && !modal.some((m) => overlaps(m, rect))) cells.push({ name: `${side} ${c.column},${c.row}`, rect });
    }
  }
  return cells;
}

const COVER_TOLERANCE = 1;  // CSS pixels of overlap on either axis that count as none
function overlaps(a, b) {
  const w = Math.min(a[0] + a[2], b[0] + b[2]) - Math.max(a[0], b[0]);
  const h = Math.min(a[1] + a[3], b[1] + b[3]) - Math.max(a[1], b[1]);
  return w > COVER_TOLERANCE && h > COVER_TOLERANCE;
}

// Watches the game while the test plays it: whenever the view has stood still for
// SETTLE_FRAMES frames (every cell where it was), every drawn widget of no modal screen is
// checked against the cells in view. stop() gives the phases checked (the test state's, with
// the fleet phase's shop as "shop") and what covered what.
function watchCover(game) {
  const checked = new Set();
  const seen = new Set();  // every phase a state showed, standing still or not
  const covered = [];
  let last = null;
  let running = true;
  const rects = (s) => JSON.stringify([s.phase, s.enemy && s.enemy.cells.map((c) => c.rect), s.own && s.own.cells.map((c) => c.rect)]);
  const loop = (async () => {
    while (running) {
      let s = null;
      try { s = await game.state(); } catch (err) { break; }  // the page went
      seen.add(s.phase);
      if (last && s.frame >= last.frame + SETTLE_FRAMES && rects(s) === rects(last)) {
        checked.add(s.buttons.some((b) => b.name === 'FightButton') ? 'shop' : s.phase);
        const cells = cellsInView(s);
        for (const w of s.widgets.filter((x) => !x.modal)) {
          for (const c of cells.filter((x) => overlaps(w.rect, x.rect))) {
            if (covered.length < 12) covered.push(`${s.phase}: ${w.name} [${w.rect.map((v) => v.toFixed(0))}] over ${c.name}`);
          }
        }
        last = s;
      } else if (!last || s.frame >= last.frame + SETTLE_FRAMES || rects(s) !== rects(last)) {
        last = s;
      }
      // Often enough to catch the enemy's short turns standing still on a loaded machine.
      await new Promise((done) => setTimeout(done, 40));
    }
  })();
  return {
    has: (phase) => checked.has(phase),
    seen: (phase) => seen.has(phase),
    stop: async () => { running = false; await loop; return { checked, covered }; },
  };
}

// Until the watcher has seen the phase stand still (or 30 s passed: checkCover then says so).
async function standStill(cover, page, phase) {
  for (const deadline = Date.now() + 30000; !cover.has(phase) && Date.now() < deadline;) await page.waitForTimeout(200);
}

function checkCover({ checked, covered }, where, phases) {
  check(covered.length === 0, `${where}: the interface covers cells:\n  ${covered.join('\n  ')}`);
  const missing = phases.filter((p) => !checked.has(p));
  check(missing.length === 0, `${where}: the view never stood still in the phase(s) ${missing.join(', ')}`);
  console.log(`${where}: no widget over a cell in view (${[...checked].join(', ')})`);
}

// The live region's texts as they were posted, kept by the page from its opening.
async function watchAnnouncer(page) {
  await page.evaluate(() => {
    const region = document.getElementById('announcer');
    window.salvoAnnounced = [];
    if (!region) return;
    new MutationObserver((changes) => {
      for (const change of changes) for (const node of change.addedNodes) window.salvoAnnounced.push(node.textContent);
    }).observe(region, { childList: true });
  });
}

async function checkAnnounced(page, enemyTurned) {
  const region = await page.evaluate(() => {
    const r = document.getElementById('announcer');
    return r && { live: r.getAttribute('aria-live'), role: r.getAttribute('role') };
  });
  check(region && region.live === 'polite', `the page has no polite live region: ${JSON.stringify(region)}`);
  const said = await page.evaluate(() => window.salvoAnnounced);
  for (const text of ['Your turn', ...(enemyTurned ? ['Enemy turn'] : []), 'Enemy ship sunk']) {
    check(said.includes(text), `the live region never said "${text}": ${said.join(' | ')}`);
  }
  check(!enemyTurned || said.includes('Miss') || said.includes('The enemy missed'), `the live region never told a miss: ${said.join(' | ')}`);
  check(said[said.length - 1] === 'Victory: level won', `the live region's last text is "${said[said.length - 1]}", not the result`);
  console.log(`live region said ${said.length} texts, the last "${said[said.length - 1]}"`);
}

const FINGERTIP = 44;  // CSS pixels
const LARGEST_FIELD_LEVEL = 21;

// The human side's turn on the largest field with the view standing still: two states
// SETTLE_FRAMES apart with every cell where it was.
async function settledAim(game) {
  let last = null;
  const deadline = Date.now() + 120000;
  while (Date.now() < deadline) {
    const s = await game.state();
    if (s.takesMarks && s.enemy && s.aim) {
      const same = last && s.frame >= last.frame + SETTLE_FRAMES && s.enemy.cells.every((c, i) => {
        const was = last.enemy.cells[i];
        return Math.abs(c.rect[0] - was.rect[0]) < 0.5 && Math.abs(c.rect[1] - was.rect[1]) < 0.5;
      });
      if (same) return s;
      if (!last || s.frame >= last.frame + SETTLE_FRAMES) last = s;
    } else {
      last = null;
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error('the view did not settle on the largest field');
}

async function checkPan(browser, url, problems, shots) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  watchConsole(page, problems);
  const game = new GamePage(page, shots);
  await game.open(`${url}?autotest&level=${LARGEST_FIELD_LEVEL}`);
  const cover = watchCover(game);
  const start = await game.waitForButton('StartButton');
  await game.tapRect(start.rect);
  const fight = await game.waitForButton('FightButton');
  await standStill(cover, page, 'shop');  // as a player looks at it (the enemy's field sails in first)
  await game.tapRect(fight.rect);
  const before = await settledAim(game);
  await game.shot('largest-field');
  check(before.enemy.columns === 10, `level ${LARGEST_FIELD_LEVEL} has a ${before.enemy.columns}-column field, not the largest`);
  check(before.aim.canPan, `the 10x10 field fits a ${PHONE.viewport.width} CSS pixel screen at zoom ${before.aim.zoom}: no pan`);
  const region = before.aim.region;
  const seen = before.enemy.cells.filter((c) => inside(region, [c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2]));
  const smallest = Math.min(...seen.map((c) => Math.min(c.rect[2], c.rect[3])));
  check(smallest >= FINGERTIP - 0.5, `a cell in view is ${smallest.toFixed(1)} CSS pixels: under a fingertip`);

  // Along the strip under the field, towards the side with more of the field beyond the edge.
  const xs = before.enemy.cells.map((c) => c.rect[0]);
  const leftBeyond = region[0] - Math.min(...xs);
  const rightBeyond = Math.max(...before.enemy.cells.map((c) => c.rect[0] + c.rect[2])) - (region[0] + region[2]);
  const dx = rightBeyond > leftBeyond ? -120 : 120;
  const stripY = (region[1] + region[3] + PHONE.viewport.height) / 2;
  const from = [PHONE.viewport.width / 2, stripY];
  await game.drag(from, [from[0] + dx, stripY]);
  const after = await settledAim(game);
  await game.shot('panned');
  const marked = after.enemy.cells.filter((c) => c.state === 'marked');
  check(marked.length === 0, `the pan drag marked ${marked.map((c) => `${c.column},${c.row}`).join(' ')}`);
  const moved = after.enemy.cells[0].rect[0] - before.enemy.cells[0].rect[0];
  check(Math.sign(moved) === Math.sign(dx) && Math.abs(moved) > Math.abs(dx) / 3,
    `a ${dx} CSS pixel drag moved the field by ${moved.toFixed(1)}`);

  const cell = after.enemy.cells.find((c) => c.state === 'open' && c.tap && inside(region, c.tap) &&
    !before.enemy.cells.some((b) => b.column === c.column && b.row === c.row && b.tap && inside(region, b.tap)));
  check(cell, 'the pan brought no new cell into view');
  await markCell(game, cell);
  checkCover(await cover.stop(), `level ${LARGEST_FIELD_LEVEL}`, ['shop', 'human turn']);
  console.log(`largest field: zoom ${before.aim.zoom.toFixed(2)}, cells ${smallest.toFixed(1)} CSS px or more; ` +
    `a ${dx} px drag moved it ${moved.toFixed(1)} px and marked nothing; cell ${cell.column},${cell.row} brought into view took a tap`);
  await context.close();
}

async function run(appDir, shots) {
  check(fs.existsSync(path.join(appDir, 'index.html')), `no web build in ${appDir}`);
  const server = await startServer(appDir);
  const browser = await launchChromium();
  const problems = [];
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    watchConsole(page, problems);
    const game = new GamePage(page, shots);
    await game.open(server.url + '?autotest');
    await watchAnnouncer(page);
    const cover = watchCover(game);
    await checkCanvas(game);
    const fresh = await game.state();
    check(fresh.level === 1 && fresh.coins === 0, `a fresh browser starts at level ${fresh.level} with ${fresh.coins} coins`);
    await game.shot('start');
    await standStill(cover, page, 'fleet');  // the start screen as a player looks at it
    const beforeTouch = await game.state();
    await pressStart(game);
    await checkSoundStarts(game, beforeTouch);
    await checkPause(game, page);
    await game.shot('battle');
    const won = await playLevel(game);
    await standStill(cover, page, 'ended');
    // An unseeded page may sink the lesson's one enemy boat with the first volley: then the
    // enemy never had a turn to look at or announce.
    const enemyTurned = cover.seen('enemy turn');
    checkCover(await cover.stop(), 'level 1', ['fleet', 'human turn', ...(enemyTurned ? ['enemy turn'] : []), 'ended']);
    await checkAnnounced(page, enemyTurned);
    check(won.audio.sounds > 0, 'the battle played no sound');
    console.log(`the battle played ${won.audio.sounds} sounds`);
    await game.shot('won');
    const progress = await takeReward(game);
    check(progress.level > fresh.level || progress.coins > fresh.coins, 'winning the level kept no progress');
    await page.reload();
    await game.waitReady();
    const reloaded = await game.state();
    await game.shot('reloaded');
    check(reloaded.level === progress.level && reloaded.coins === progress.coins,
      `after a reload: level ${reloaded.level}, ${reloaded.coins} coins; before it: level ${progress.level}, ${progress.coins} coins`);
    console.log(`progress kept over a reload: level ${reloaded.level}, ${reloaded.coins} coins`);
    await checkTurn(game, page);
    await context.close();
    await checkRefusedStorage(browser, server.url + '?autotest');
    await checkMouse(browser, server.url + '?autotest', problems);
    await checkPan(browser, server.url, problems, shots);
  } finally {
    await browser.close();
    await server.close();
  }
  check(problems.length === 0, problems.join('\n'));
}

runBrowserTest('browser play test', run);
