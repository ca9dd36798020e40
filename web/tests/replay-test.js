// A session recorded in the browser replays natively to the same game: Chromium at a phone's
// viewport opens the page with `?autotest&record`, sets the battle speed to 3x in the settings
// panel, plays the first level to its end with real touches (noting the cells it marks, in
// order), opens the settings panel again and presses "Save replay", which downloads the
// recording. The desktop build's salvo then replays the file headless with a trace, and the
// test checks that
//   - the replay ran the recording's frames and won the level, as the browser did;
//   - the player's volleys in the trace are the cells tapped in the browser, in their order,
//     each a hit or a miss as the browser showed it, and every hit the browser showed on
//     either field is a hit of the replay (the enemy's shots too);
//   - the replay is refused by neither side's version or content check, and a second replay
//     writes the same trace byte for byte.
//
//   node replay-test.js <folder of the web build> <the desktop build's salvo>
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const { startServer } = require('../server');
const { launchChromium, PHONE } = require('./lib/browser');
const { GamePage } = require('./lib/game-page');
const { check, chooseCell, markCell, settledChoice, watchConsole } = require('./lib/play');

const LEVEL_TIMEOUT_MS = 15 * 60 * 1000;

function startShown(st) { return st.buttons.some((b) => b.name === 'StartButton' && b.pressable); }

// Plays the level to its won end screen, tapping cells a finger can mark; returns the end
// state and the cells tapped, in order.
async function playRecorded(game) {
  const tapped = [];
  const deadline = Date.now() + LEVEL_TIMEOUT_MS;
  while (Date.now() < deadline) {
    const s = await game.waitFor('a human turn or the end screen',
      (st) => st.phase === 'ended' || startShown(st) || (st.takesMarks && st.enemy && chooseCell(st.enemy, st.aim)), 180000);
    if (s.phase === 'ended') {
      if (s.buttons.some((b) => b.name === 'Next')) return { end: s, tapped };
      const retry = await game.waitForButton('Retry');
      await game.tapRect(retry.rect);
      await game.waitFor('the retry to start the level again', (st) => st.phase !== 'ended', 60000);
      continue;
    }
    if (startShown(s)) {
      await game.tapRect(s.buttons.find((b) => b.name === 'StartButton').rect);
      await game.waitFor('the start screen to go', (st) => !startShown(st), 30000);
      continue;
    }
    const cell = await settledChoice(game);
    if (!cell) continue;
    await markCell(game, cell);
    tapped.push([cell.column, cell.row]);
  }
  throw new Error('the level did not end in time');
}

// The settings panel's speed button twice (1x, 2x, 3x), then Resume: a faster level, and the
// panel's taps in the recording.
async function setSpeed3x(game) {
  await game.tapRect((await game.waitForButton('SettingsButton')).rect);
  for (let i = 0; i < 2; ++i) {
    await game.tapRect((await game.waitForButton('SpeedButton', 30000)).rect);
    await game.page.waitForTimeout(300);
  }
  await game.tapRect((await game.waitForButton('ResumeButton', 30000)).rect);
  await game.waitFor('the settings panel to close', (st) => !st.buttons.some((b) => b.name === 'ResumeButton'), 30000);
}

async function saveReplay(game, page, file) {
  const open = await game.waitForButton('SettingsButton');
  await game.tapRect(open.rect);
  const save = await game.waitForButton('SaveReplayButton', 30000);
  const [download] = await Promise.all([page.waitForEvent('download', { timeout: 30000 }), game.tapRect(save.rect)]);
  check(download.suggestedFilename() === 'salvo-replay.jsonl', `the download is named ${download.suggestedFilename()}`);
  await download.saveAs(file);
}

function readTrace(file) {
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l));
}

// Where the trace's shots landed, field by field, in order: [field, column, row, "hit"|"missed"].
function landings(trace) {
  return trace.filter((e) => e.ev === 'ON_AMMO_HIT' || e.ev === 'ON_AMMO_MISS')
    .map((e) => [...e.ammo.target, e.ev === 'ON_AMMO_HIT' ? 'hit' : 'missed']);
}

// Each landing shows on the browser's field as it did in the replay, and every hit the
// browser shows is one of the replay's (a miss may also show where a sunk ship's surroundings
// were cleared, without a shot).
function compareField(name, fieldIndex, shown, landed) {
  const state = new Map(shown.cells.map((c) => [`${c.column},${c.row}`, c.state]));
  const mine = landed.filter(([field]) => field === fieldIndex);
  for (const [, column, row, outcome] of mine) {
    const here = state.get(`${column},${row}`);
    check(here === outcome, `${name} field cell ${column},${row}: ${here} in the browser, ${outcome} in the replay`);
  }
  const hits = new Set(mine.filter(([, , , o]) => o === 'hit').map(([, c, r]) => `${c},${r}`));
  for (const c of shown.cells.filter((x) => x.state === 'hit')) {
    check(hits.has(`${c.column},${c.row}`), `${name} field cell ${c.column},${c.row} is hit in the browser, not in the replay`);
  }
  return mine;
}

async function run(appDir, salvo) {
  check(fs.existsSync(path.join(appDir, 'index.html')), `no web build in ${appDir}`);
  check(fs.existsSync(salvo), `no desktop build's salvo at ${salvo} (build the native preset first)`);
  const work = fs.mkdtempSync(path.join(process.env.TEST_TMPDIR || os.tmpdir(), 'salvo-replay-'));
  const recording = path.join(work, 'browser.jsonl');
  const server = await startServer(appDir);
  const browser = await launchChromium();
  const problems = [];
  let played;
  try {
    const context = await browser.newContext({ ...PHONE, acceptDownloads: true });
    const page = await context.newPage();
    watchConsole(page, problems);
    const game = new GamePage(page, null);
    await game.open(server.url + '?autotest&record');
    const began = Date.now();
    const firstFrame = await game.frames();
    await setSpeed3x(game);
    played = await playRecorded(game);
    const seconds = (Date.now() - began) / 1000;
    // The recorded session's clock is simulated, paced by the display: below 60 frames a
    // second the browser's game runs slower than the wall clock, never differently.
    console.log(`browser: level won after ${played.tapped.length} marks, frame ${played.end.frame}, ` +
      `${((played.end.frame - firstFrame) / seconds).toFixed(1)} frames a second of wall time`);
    await saveReplay(game, page, recording);
    await context.close();
  } finally {
    await browser.close();
    await server.close();
  }
  check(problems.length === 0, problems.join('\n'));

  const lines = fs.readFileSync(recording, 'utf8').split('\n').filter((l) => l);
  const header = JSON.parse(lines[0]);
  const end = JSON.parse(lines[lines.length - 1]);
  check(header.page === true && header.save_button === true && header.store === 'fresh',
    `the browser's recording starts ${lines[0]}`);
  console.log(`recording: ${lines.length - 2} events and screens over ${end.f} frames, screen ${header.screen.join('x')}`);

  const replay = (trace) => execFileSync(salvo, ['--headless', '--replay', recording, '--trace', trace],
    { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  const first = path.join(work, 'first.jsonl');
  const second = path.join(work, 'second.jsonl');
  const out = replay(first);
  process.stdout.write(out);
  check(out.includes(`replayed ${end.f} frames`), 'the replay did not run the recording\'s frames');
  check(/attempt=1 level=1 .*result=won/.test(out), 'the replay did not win the first level');
  replay(second);
  check(fs.readFileSync(first).equals(fs.readFileSync(second)), 'two replays of one recording wrote different traces');

  const trace = readTrace(first);
  const volleys = trace.filter((e) => e.ev === 'launch' && e.side === 0).flatMap((e) => e.targets.map(([, c, r]) => [c, r]));
  check(JSON.stringify(volleys) === JSON.stringify(played.tapped),
    `the replay's shots ${JSON.stringify(volleys)} are not the browser's ${JSON.stringify(played.tapped)}`);
  const landed = landings(trace);
  const atEnemy = compareField('enemy', 1, played.end.enemy, landed);
  const atOwn = compareField('own', 0, played.end.own, landed);
  check(JSON.stringify(atEnemy.map(([, c, r]) => [c, r])) === JSON.stringify(played.tapped),
    'the replay\'s shots did not land in the order the browser tapped them');
  const sunk = trace.filter((e) => e.ev === 'ship_destroyed' && e.side === 1).length;
  const hits = atEnemy.filter(([, , , o]) => o === 'hit').length;
  check(sunk > 0 && hits > 0, `the replay sank ${sunk} enemy ships with ${hits} hits`);
  const speed = trace.filter((e) => e.ev === 'prefs' && e.key === 'BATTLE_SPEED').map((e) => e.value);
  check(speed[speed.length - 1] === 3, `the replay's battle speed went ${JSON.stringify(speed)}, not to 3`);
  const won = trace.find((e) => e.ev === 'ON_LEVEL_END');
  check(won && won.value === true, 'the replay\'s level did not end won');
  console.log(`replay: the same ${volleys.length} shots (${hits} hits), ${atOwn.length} enemy shots, ${sunk} sunk; ` +
    `level end at frame ${won.f} (the browser's end screen was read at frame ${played.end.frame})`);
  fs.rmSync(work, { recursive: true, force: true });
}

const [appDir, salvo] = process.argv.slice(2);
if (!appDir || !salvo) {
  console.error('usage: node replay-test.js <web build folder> <desktop salvo>');
  process.exit(64);
}
run(path.resolve(appDir), path.resolve(salvo)).then(
  () => console.log('browser replay test passed'),
  (err) => {
    console.error(`browser replay test failed: ${err.message}`);
    process.exit(1);
  });
