// Playing a level as a phone's player does, shared by the browser tests: cells chosen from
// the test state and tapped once the view stands still, every mark checked to land on the
// tapped cell, lost levels retried, the reward taken.
'use strict';

const LEVEL_TIMEOUT_MS = 15 * 60 * 1000;  // for one attempt
const MAX_ATTEMPTS = 4;

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Every console error and uncaught page error goes into `problems`.
function watchConsole(page, problems) {
  page.on('console', (msg) => { if (msg.type() === 'error') problems.push(`console error: ${msg.text()}`); });
  page.on('pageerror', (err) => problems.push(`page error: ${err.message}`));
}

function inside([x, y, width, height], [px, py]) { return px >= x && px <= x + width && py >= y && py <= y + height; }

// A cell a finger marks now: open, with a tap point, and inside the aim view's region when the
// view pans (a touch that begins under the bars pans instead of marking).
function markable(c, aim) {
  return c && c.state === 'open' && c.tap && (!aim || !aim.canPan || inside(aim.region, c.tap));
}

// Cells next to a hit first, then any cell a finger can mark, in a checkerboard.
function chooseCell(field, aim) {
  const at = new Map(field.cells.map((c) => [`${c.column},${c.row}`, c]));
  for (const hit of field.cells.filter((c) => c.state === 'hit')) {
    for (const [dc, dr] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const n = at.get(`${hit.column + dc},${hit.row + dr}`);
      if (markable(n, aim)) return n;
    }
  }
  const open = field.cells.filter((c) => markable(c, aim));
  return open.find((c) => (c.column + c.row) % 2 === 0) || open[0] || null;
}

// No open cell is in view: one drag along a strip under the bars brings the nearest one
// towards the region's centre (from the top strip when the field is to move down, else from
// the bottom one). False when every open cell is in view already.
const MOST_PAN = 150;  // CSS pixels a drag
async function panTowardOpenCells(game, s) {
  const region = s.aim.region;
  const [cx, cy] = [region[0] + region[2] / 2, region[1] + region[3] / 2];
  const centre = (c) => [c.rect[0] + c.rect[2] / 2, c.rect[1] + c.rect[3] / 2];
  const away = s.enemy.cells.filter((c) => c.state === 'open' && !markable(c, s.aim));
  if (away.length === 0) return false;
  const distance = (c) => Math.hypot(centre(c)[0] - cx, centre(c)[1] - cy);
  const target = away.reduce((best, c) => (distance(c) < distance(best) ? c : best));
  const clamp = (v) => Math.max(-MOST_PAN, Math.min(MOST_PAN, v));
  const dx = clamp(cx - centre(target)[0]);
  const dy = clamp(cy - centre(target)[1]);
  const [width, height] = s.canvas;
  const fromY = dy > 0 ? region[1] / 2 : (region[1] + region[3] + height) / 2;
  await game.drag([width / 2, fromY], [width / 2 + dx, fromY + dy]);
  return true;
}

// The cell to tap once the view stands still: the camera swings to the enemy field as the
// human side starts taking marks, so the cell's tap point must be unchanged over SETTLE_FRAMES
// frames, all of them taking marks. Null when the turn ended meanwhile.
const SETTLE_FRAMES = 10;
async function settledChoice(game) {
  const deadline = Date.now() + 120000;
  const seen = [];  // states while marks are taken, oldest first
  while (Date.now() < deadline) {
    const s = await game.state();
    if (s.phase !== 'human turn' || !s.enemy) return null;
    if (!s.takesMarks) {
      seen.length = 0;
    } else {
      seen.push(s);
      const cell = chooseCell(s.enemy, s.aim);
      if (!cell) return null;  // nothing markable in view: the caller pans
      // the newest state at least SETTLE_FRAMES old; anything older is no longer needed
      while (seen.length > 1 && seen[1].frame <= s.frame - SETTLE_FRAMES) seen.shift();
      const old = seen[0].frame <= s.frame - SETTLE_FRAMES ? seen[0] : null;
      const was = cell && old && old.enemy.cells.find((c) => c.column === cell.column && c.row === cell.row);
      const still = was && was.tap && seen.filter((o) => o.frame >= old.frame).every((o) => {
        const c = o.enemy.cells.find((x) => x.column === cell.column && x.row === cell.row);
        return c && c.tap && Math.hypot(c.tap[0] - cell.tap[0], c.tap[1] - cell.tap[1]) < 0.5;
      });
      if (still) return cell;
    }
    await new Promise((done) => setTimeout(done, 100));
  }
  throw new Error('the view did not settle on the enemy field');
}

// One tap on an enemy cell; the mark must land on that very cell and on no other.
async function markCell(game, cell) {
  const before = await game.state();
  const wasMarked = new Set(before.enemy.cells.filter((c) => c.state !== 'open').map((c) => `${c.column},${c.row}`));
  await game.tap(cell.tap[0], cell.tap[1]);
  const after = await game.waitFor(`cell ${cell.column},${cell.row} to take the mark`, (s) => {
    if (!s.enemy || !s.takesMarks) return true;  // the volley flew
    const now = s.enemy.cells.find((c) => c.column === cell.column && c.row === cell.row);
    return now && now.state !== 'open';
  }, 20000);
  if (!after.enemy) return;
  const wrong = after.enemy.cells.filter((c) => c.state === 'marked' && !wasMarked.has(`${c.column},${c.row}`) &&
    !(c.column === cell.column && c.row === cell.row));
  check(wrong.length === 0, `tap on cell ${cell.column},${cell.row} marked ${wrong.map((c) => `${c.column},${c.row}`).join(' ')} instead`);
  const mine = after.enemy.cells.find((c) => c.column === cell.column && c.row === cell.row);
  check(mine && mine.state !== 'open', `cell ${cell.column},${cell.row} did not take the mark`);
}

// The level's start screen back after a retry: Start, then the fleet phase as `buildFleet`
// plays it (by default nothing: the fight starts without one).
function startShown(st) { return st.buttons.some((b) => b.name === 'StartButton' && b.pressable); }

// Plays until the level's end screen; a lost level is retried (and started again when the
// retry brings the start screen back). Returns the won end state (a challenge's shows
// CopyLink where a level's shows Next).
async function playLevel(game, restart = null, maxAttempts = MAX_ATTEMPTS) {
  let deadline = Date.now() + LEVEL_TIMEOUT_MS;
  let attempts = 1;
  let volleys = 0;
  let marks = 0;
  while (Date.now() < deadline) {
    const s = await game.waitFor('a human turn or the end screen',
      (st) => st.phase === 'ended' || startShown(st) ||
        (st.takesMarks && st.enemy && (chooseCell(st.enemy, st.aim) || (st.aim && st.aim.canPan))), 180000);
    if (s.phase !== 'ended' && startShown(s)) {
      if (restart) {
        await restart(game);
      } else {
        await game.tapRect(s.buttons.find((b) => b.name === 'StartButton').rect);
        await game.waitFor('the start screen to go', (st) => !startShown(st), 30000);
      }
      continue;
    }
    if (s.phase === 'ended') {
      if (s.buttons.some((b) => b.name === 'Next' || b.name === 'CopyLink')) {
        console.log(`level won after ${marks} marks, ${volleys} volleys, ${attempts} attempt(s)`);
        return s;
      }
      check(attempts < maxAttempts, `level lost ${attempts} times`);
      console.log(`level lost (attempt ${attempts} of ${maxAttempts}); retrying`);
      const retry = await game.waitForButton('Retry');
      await game.tapRect(retry.rect);
      await game.waitFor('the retry to start the level again', (st) => st.phase !== 'ended', 60000);
      ++attempts;
      deadline = Date.now() + LEVEL_TIMEOUT_MS;
      continue;
    }
    if (!chooseCell(s.enemy, s.aim)) {
      await panTowardOpenCells(game, s);
      continue;
    }
    const cell = await settledChoice(game);
    if (!cell) continue;
    await markCell(game, cell);
    ++marks;
    const after = await game.state();
    if (!after.takesMarks) ++volleys;
  }
  throw new Error('the level did not end in time');
}

async function takeReward(game) {
  const next = await game.waitForButton('Next');
  await game.tapRect(next.rect);
  const s = await game.waitFor('the next level\'s start screen after the reward',
    (st) => st.phase !== 'ended' && st.buttons.some((b) => b.name === 'StartButton'), 120000);
  console.log(`after the reward: level ${s.level}, ${s.coins} coins`);
  return s;
}

module.exports = { check, watchConsole, inside, chooseCell, settledChoice, markCell, playLevel, takeReward, SETTLE_FRAMES };
