// A new player's way from the first lesson into the second sea, by touch in a phone's
// browser (390 x 844 CSS pixels at 3 device pixels each): every level from the shooting lesson
// is started with Start, the ship-adding lesson's ship bought, the merging lesson's ships
// dragged onto each other, ships bought while the shop sells and a full fleet's equal pair
// merged once a level, then Fight (the first battle's speed set to the fastest in the settings
// panel), the battle played by tapping cells (panning the view on
// the larger fields), lost levels retried and the reward taken, until the level past the last
// of the first sea is reached. Too long for every test run: run it by hand.
//
//   node journey-test.js <test page folder, build/web/app/autotest> [last level, default 13] [first level, default 1]
// A first level past 1 starts a new profile in memory there (`?autotest&level=N`).
// SALVO_SHOTS=<folder> keeps a screenshot of each level's battle and of the end.
'use strict';
const path = require('path');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('./lib/browser');
const { GamePage } = require('./lib/game-page');
const { check, playLevel, takeReward, watchConsole } = require('./lib/play');

const FLEET_CAP = 4;
// Attempts a level may take: a profile started late has a new player's small fleet.
const JOURNEY_ATTEMPTS = 12;
const PAUSE_MS = 1500;  // for a purchase or a merge to show
const BATTLE_SPEEDS = 3;  // 1x to 3x

function pause(ms) { return new Promise((done) => setTimeout(done, ms)); }

function button(s, name) { return s.buttons.find((b) => b.name === name && b.pressable); }

// Two ships of one size a finger can take, as [from, to] CSS points; null without a pair.
function equalPair(s) {
  const ships = s.ships.filter((ship) => ship.tap);
  for (let a = 0; a < ships.length; ++a) {
    for (let b = a + 1; b < ships.length; ++b) {
      if (ships[a].decks === ships[b].decks) return [ships[a].tap, ships[b].tap];
    }
  }
  return null;
}

// Start until the start screen goes: a tap made while the level's screens are still coming
// up can be lost, so one that did nothing is made again.
async function startLevel(game) {
  for (let tries = 0; tries < 5; ++tries) {
    const start = await game.waitForButton('StartButton');
    await game.tapRect(start.rect);
    try {
      await game.waitFor('the start screen to go', (st) => !button(st, 'StartButton'), 5000);
      return;
    } catch (e) {
      console.log(`  Start did not take (try ${tries + 1}); tapping again`);
    }
  }
  throw new Error('Start never started the level');
}

// The fleet phase until the fight starts (or the battle begins without one, as the first
// lesson does).
async function buildFleet(game) {
  let merged = false;
  let buyRefused = false;
  const deadline = Date.now() + 5 * 60 * 1000;
  while (Date.now() < deadline) {
    const s = await game.state();
    if (s.phase !== 'fleet' && s.phase !== 'placing') return;
    const fight = button(s, 'FightButton');
    const buy = button(s, 'BuyButton');
    if (buy && !buyRefused && s.ships.length < FLEET_CAP) {
      await game.tapRect(buy.rect);
      await pause(PAUSE_MS);
      buyRefused = (await game.state()).ships.length <= s.ships.length;
      continue;
    }
    const pair = equalPair(s);
    if (pair && (!fight || (!merged && s.ships.length >= FLEET_CAP))) {
      await game.drag(pair[0], pair[1], 20);
      merged = true;
      await pause(PAUSE_MS);
      continue;
    }
    if (fight) {
      await game.tapRect(fight.rect);
      await game.waitFor('the fight to start', (st) => !button(st, 'FightButton'), 30000);
      return;
    }
    await pause(200);
  }
  throw new Error('the fleet phase did not end');
}

// The battle speed a player who dislikes slow animations picks, once: the settings panel's
// speed button pressed until it shows the fastest, then back to the battle.
async function fastestBattles(game) {
  await game.tapRect((await game.waitForButton('SettingsButton')).rect);
  for (let press = 1; press < BATTLE_SPEEDS; ++press) {
    await game.tapRect((await game.waitForButton('SpeedButton', 10000)).rect);
    await pause(300);
  }
  await game.tapRect((await game.waitForButton('ResumeButton', 10000)).rect);
  await game.waitFor('the settings panel to close', (st) => !button(st, 'ResumeButton'), 10000);
  console.log(`battle speed set to ${BATTLE_SPEEDS}x in the settings panel`);
}

async function run(appDir, lastLevel, firstLevel, shots) {
  const server = await startServer(appDir);
  const browser = await launchChromium();
  const problems = [];
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    watchConsole(page, problems);
    const game = new GamePage(page, shots);
    await game.open(server.url + (firstLevel > 1 ? `?autotest&level=${firstLevel}` : '?autotest'));
    let s = await game.state();
    check(s.level === firstLevel, `the journey starts at level ${s.level}, not ${firstLevel}`);
    const t0 = Date.now();
    // Where the game stands, every half minute, for a run that seems stuck.
    const watch = setInterval(() => {
      game.state().then((st) => console.log(`  ... level ${st.level}, ${st.phase}, takes marks ${st.takesMarks}, ` +
        `buttons ${st.buttons.filter((b) => b.pressable).map((b) => b.name).join(' ')}`), () => {});
    }, 30000);
    while (s.level < lastLevel) {
      const level = s.level;
      await startLevel(game);
      await buildFleet(game);
      if (level === firstLevel) await fastestBattles(game);
      await game.shot(`level-${level}`);
      await playLevel(game, async (g) => { await startLevel(g); await buildFleet(g); }, JOURNEY_ATTEMPTS);
      s = await takeReward(game);
      check(s.level === level + 1, `after level ${level} the game is at level ${s.level}`);
      console.log(`level ${level} (${s.scene} next) won by touch; ${s.coins} coins, fleet of ${s.ships.length}; ` +
        `${((Date.now() - t0) / 60000).toFixed(1)} min`);
    }
    clearInterval(watch);
    await game.shot('second-sea');
    console.log(`reached level ${s.level}, scene ${s.scene}`);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  check(problems.length === 0, problems.join('\n'));
}

const [appDir, last, first] = process.argv.slice(2);
if (!appDir) {
  console.error('usage: node journey-test.js <test page folder, build/web/app/autotest> [last level] [first level]');
  process.exit(64);
}
run(path.resolve(appDir), Number(last || 13), Number(first || 1), process.env.SALVO_SHOTS).then(
  () => console.log('browser journey passed'),
  (err) => {
    console.error(`browser journey failed: ${err.message}`);
    process.exit(1);
  });
