// Challenge links in a real browser, at a phone's viewport. It checks that
//   - a bad link (a level the game does not have) opens the player's own game (the title
//     screen, their level) with one warning line in the console and a short line over the
//     page saying why;
//   - a good link with a friend's figures opens its level on a new profile (no title
//     screen, the figures to beat over Start), and played to its win the win screen's Copy
//     link puts the link with the figures taken on the clipboard;
//   - neither touches the player's browser storage (nor does an option changed in the
//     challenge: the battle speed), and Play on opens the page without the challenge, where
//     the player's own progress is as it was;
//   - nothing is written to the console as an error.
//
//   node challenge-test.js <test page folder, build/web/app/autotest>
// SALVO_SHOTS=<folder> keeps a screenshot of each step there.
'use strict';
const fs = require('fs');
const path = require('path');
const { startServer } = require('../server');
const { launchChromium, runBrowserTest, PHONE } = require('./lib/browser');
const { GamePage } = require('./lib/game-page');
const { check, playLevel, watchConsole } = require('./lib/play');

const LEVEL = 4;  // the first level after the lessons: a small field, a short battle
const SEED = 7;
const OWN_COINS = 55;
const BATTLE_SPEEDS = 3;

// Every key of the page's storage with its value, as one text.
function storage(page) {
  return page.evaluate(() => JSON.stringify(Object.keys(localStorage).sort().map((k) => [k, localStorage.getItem(k)])));
}

// A drawn widget's name is "Parent/Object".
function shows(state, name) { return state.widgets.some((w) => w.name.split('/').pop() === name); }

function notice(page) {
  return page.evaluate(() => {
    const line = document.getElementById('challenge-notice');
    return line ? line.textContent : null;
  });
}

async function startFight(game) {
  const start = await game.waitForButton('StartButton');
  await game.tapRect(start.rect);
  const fight = await game.waitForButton('FightButton');
  await game.tapRect(fight.rect);
  await game.waitFor('the fight to start', (st) => !st.buttons.some((b) => b.name === 'FightButton'), 60000);
}

// The battle at its fastest, through the settings panel: an option changed in a challenge
// stays in its profile too.
async function fastestBattles(game) {
  await game.tapRect((await game.waitForButton('SettingsButton')).rect);
  for (let press = 1; press < BATTLE_SPEEDS; ++press) {
    const before = await game.frames();
    await game.tapRect((await game.waitForButton('SpeedButton', 10000)).rect);
    await game.page.waitForFunction((f) => window.salvoTest.frames() > f + 10, before, { timeout: 10000 });
  }
  await game.tapRect((await game.waitForButton('ResumeButton', 10000)).rect);
  await game.waitFor('the settings panel to close', (st) => !st.buttons.some((b) => b.name === 'ResumeButton'), 10000);
}

async function checkBadLink(game, page, url, own, warnings) {
  await game.open(`${url}?autotest&challenge=99-${SEED}`);
  await game.waitForButton('StartButton');
  const s = await game.state();
  await game.shot('bad-link');
  const line = await notice(page);
  check(line && line.includes('there is no level 99'), `a bad link showed the player ${JSON.stringify(line)}`);
  check(s.level === own.level && s.coins === own.coins && s.buttons.some((b) => b.name === 'TitleSettingsButton'),
    `a bad link opened level ${s.level} without the title screen, not the player's own game at level ${own.level}`);
  check(!shows(s, 'ChallengeNote'), 'a bad link showed a challenge note');
  const said = warnings.filter((t) => t.includes('challenge link not opened: there is no level 99'));
  check(said.length === 1, `a bad link wrote ${said.length} warning lines`);
  console.log(`bad link: the player's own game at level ${s.level}, the page said "${line}"`);
}

async function checkGoodLink(game, page, url) {
  await game.open(`${url}?autotest&challenge=${LEVEL}-${SEED}&turns=99&shots=99`);
  await game.waitForButton('StartButton');
  const s = await game.state();
  await game.shot('challenge-start');
  check(s.level === LEVEL && s.coins === 0, `the challenge opened level ${s.level} with ${s.coins} coins, not a new profile at ${LEVEL}`);
  check(shows(s, 'ChallengeNote'), 'the challenge shows no note over Start');
  check(await notice(page) === null, 'a good link showed a refusal');
  await fastestBattles(game);
  await startFight(game);
  const won = await playLevel(game, startFight);
  await game.shot('challenge-won');
  check(won.buttons.some((b) => b.name === 'PlayOn'), 'the challenge\'s win screen has no Play on');
  const copy = await game.waitForButton('CopyLink');
  await game.tapRect(copy.rect);
  const wanted = new RegExp(`^${url.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&')}\\?challenge=${LEVEL}-${SEED}&turns=\\d+&shots=\\d+$`);
  await page.waitForFunction(() => document.getElementById('challenge-notice'), null, { timeout: 30000 });
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  check(wanted.test(copied), `Copy link put ${JSON.stringify(copied)} on the clipboard`);
  check(await notice(page) === copied, 'the page does not show the link copied');
  console.log(`challenge: level ${LEVEL} won, Copy link gave ${copied}`);
  return game.waitForButton('PlayOn');
}

async function run(appDir, shots) {
  check(fs.existsSync(path.join(appDir, 'index.html')), `no web build in ${appDir}`);
  const server = await startServer(appDir);
  const browser = await launchChromium();
  const problems = [];
  try {
    const context = await browser.newContext({ ...PHONE, permissions: ['clipboard-read', 'clipboard-write'] });
    const page = await context.newPage();
    watchConsole(page, problems);
    const warnings = [];
    page.on('console', (msg) => { if (msg.type() === 'warning') warnings.push(msg.text()); });
    const game = new GamePage(page, shots);
    // The player's own progress: a first visit, then coins of their own.
    await game.open(`${server.url}?autotest`);
    await page.evaluate((coins) => localStorage.setItem('salvo:CURRENCY', `i:${coins}`), OWN_COINS);
    await game.open(`${server.url}?autotest`);
    await game.waitForButton('StartButton');
    const own = await game.state();
    check(own.coins === OWN_COINS, `the player's own game shows ${own.coins} coins, not the ${OWN_COINS} stored`);
    const stored = await storage(page);

    await checkBadLink(game, page, server.url, own, warnings);
    check(await storage(page) === stored, 'a bad link changed the player\'s storage before anything was played');
    const playOn = await checkGoodLink(game, page, server.url);
    check(await storage(page) === stored, 'the challenge wrote into the player\'s storage');

    await game.tapRect(playOn.rect);
    await page.waitForURL((u) => u.search === '' && u.pathname === new URL(server.url).pathname, { timeout: 60000 });
    await page.waitForLoadState('load');
    await page.waitForFunction(() => document.querySelector('canvas'), null, { timeout: 60000 });
    check(await storage(page) === stored, 'after Play on the player\'s storage is not as it was');
    console.log(`Play on opened ${page.url()}: the player's storage as it was`);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  check(problems.length === 0, problems.join('\n'));
}

runBrowserTest('browser challenge test', run);
