// Plays the first-play tutorial in the real game window at every screen shape a player uses, tapping
// only where the game points (its --probe file), and checks that each game ends with the tutorial
// complete:
//   node tests/window/tutorial.js VELMORA [WIDTHxHEIGHT...]
//   node tests/window/tutorial.js --picture STAGE:WHAT DIR VELMORA [WIDTHxHEIGHT...]
// The second form plays each shape only up to the first moment the stage STAGE points at WHAT (for
// example UpgradeCookTime:button, the upgrade screen with its highlight) and leaves the window's last
// frame in DIR/tutorial-<stage>-<shape>.png: pictures of where the game points, at every shape.
// Needs an X display big enough for the largest window (tests/window/run starts one) and xdotool.
// Each shape is a new game in a data folder of its own; clicks go through the X server as a mouse's
// would. Fails on a stage that stops pointing anywhere the game answers, or on a game that fails.
'use strict';

const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SHAPES = ['360x800', '390x844', '412x915', '820x1180', '844x390', '540x960', '1080x1920', '1920x1080'];
// A stage that points nowhere new for this long has lost its way (a guest walks in, a dish is eaten
// and paid for well within it).
const STAGE_TIMEOUT_MS = 120000;

function step(text) {
  process.stderr.write(`window tutorial: ${text}\n`);
}

// The probe's lines so far.
function lines(file) {
  let text = '';
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
  }
  return text.split('\n').filter((l) => l.endsWith('}')).map((l) => JSON.parse(l));
}

// What the game wants, as one comparable text: the same stage pointing at the same thing.
function wantKey(line) {
  if (!line.tap) return `${line.stage}:wait`;
  return `${line.stage}:${line.what}:${Math.round(line.tap.x)},${Math.round(line.tap.y)}`;
}

// Resolves with the first new line (after `seen` lines) that check() accepts; watches the file.
function nextLine(file, seen, check, game, what) {
  return new Promise((resolve, reject) => {
    let done = false;
    const finish = (error, line) => {
      if (done) return;
      done = true;
      clearTimeout(timer);
      watcher.close();
      game.removeListener('exit', onExit);
      if (error) reject(error);
      else resolve(line);
    };
    const look = () => {
      const all = lines(file);
      for (let i = seen.count; i < all.length; ++i) {
        seen.count = i + 1;
        seen.last = all[i];
        if (check(all[i])) return finish(null, all[i]);
      }
      return undefined;
    };
    const onExit = (code) => finish(new Error(`the game ended (${code}) while waiting for ${what}`));
    const timer = setTimeout(() => finish(new Error(`${what}: nothing new for ${STAGE_TIMEOUT_MS / 1000} s; ` +
      `the game last said ${JSON.stringify(seen.last)}`)), STAGE_TIMEOUT_MS);
    const watcher = fs.watch(path.dirname(file), () => look());
    game.on('exit', onExit);
    look();
  });
}

function windowOf(pid) {
  const out = execFileSync('xdotool', ['search', '--sync', '--onlyvisible', '--pid', String(pid), '--name', '^Velmora$'],
    { encoding: 'utf8', timeout: 30000 });
  return out.trim().split('\n')[0];
}

async function playAt(velmora, shape, picture) {
  const [width, height] = shape.split('x').map(Number);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-window-'));
  const probe = path.join(work, 'probe.jsonl');
  const stderr = [];
  const extra = picture ? ['--screenshot', path.join(picture.dir, `tutorial-${picture.stage}-${shape}.png`)] : [];
  const game = spawn(velmora, ['--mute', '--seed', '7', '--window-size', shape, '--probe', probe,
    '--data-dir', path.join(work, 'data'), ...extra], { stdio: ['ignore', 'ignore', 'pipe'] });
  game.stderr.on('data', (d) => stderr.push(d));
  const exited = new Promise((resolve) => game.on('exit', (code, signal) => resolve({ code, signal })));
  try {
    const seen = { count: 0, last: null };
    const first = await nextLine(probe, seen, () => true, game, 'the first frame');
    if (first.window.width !== width || first.window.height !== height) {
      throw new Error(`the window is ${first.window.width}x${first.window.height}, not ${shape}`);
    }
    const id = windowOf(game.pid);
    let line = first;
    let taps = 0;
    while (!line.complete) {
      if (picture && line.stage === picture.stage && line.what === picture.what) {
        step(`${shape}: ${picture.stage} points at the ${picture.what} at ${line.tap.x}, ${line.tap.y}`);
        return;
      }
      if (!line.tap) {
        line = await nextLine(probe, seen, (l) => l.complete || l.tap, game, `the ${line.stage} stage to point somewhere`);
        continue;
      }
      const { x, y } = line.tap;
      if (!(x >= 0 && y >= 0 && x <= width && y <= height)) throw new Error(`${line.what} at ${x}, ${y} is off the window`);
      execFileSync('xdotool', ['mousemove', '--window', id, String(Math.round(x)), String(Math.round(y)), 'click', '1']);
      ++taps;
      const tapped = wantKey(line);
      line = await nextLine(probe, seen, (l) => l.complete || wantKey(l) !== tapped, game,
        `an answer to the tap on the ${line.what} (${line.stage})`);
    }
    step(`${shape}: tutorial complete after ${taps} taps, coins ${line.coins}`);
  } finally {
    game.kill('SIGTERM');
    const end = await exited;
    fs.rmSync(work, { recursive: true, force: true });
    if (end.code !== 0 && end.signal !== 'SIGTERM' && end.code !== null) {
      process.stderr.write(Buffer.concat(stderr).toString());
    }
  }
}

async function main() {
  let args = process.argv.slice(2);
  let picture = null;
  if (args[0] === '--picture') {
    const [stage, what] = String(args[1]).split(':');
    picture = { stage, what, dir: path.resolve(args[2]) };
    args = args.slice(3);
  }
  const [velmora, ...asked] = args;
  if (!velmora) throw new Error('usage: tutorial.js [--picture STAGE:WHAT DIR] VELMORA [WIDTHxHEIGHT...]');
  for (const shape of asked.length ? asked : SHAPES) await playAt(velmora, shape, picture);
}

main().then(() => step('passed'), (error) => {
  process.stderr.write(`window tutorial: FAILED: ${error.message}\n`);
  process.exit(1);
});
