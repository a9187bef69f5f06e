// Plays the whole first-play tutorial on the page at every screen shape a player uses, by touch,
// tapping only where the game points (the probe's "want"), and checks that each game ends with the
// tutorial complete:
//   node tests/web/tutorial-shapes.js BUILD_WEB_DIR [WIDTHxHEIGHT...]
//   node tests/web/tutorial-shapes.js --picture DIR BUILD_WEB_DIR [WIDTHxHEIGHT...]
// The second form also leaves the page as it looks when each shape's seating stage first points at
// its guest in DIR/page-<shape>.png: the floor with a guest waiting.
// One headless Chromium; each shape is a fresh game in a browser context of its own (its own
// IndexedDB). Each game starts at the shape before it and is resized once its first frame is drawn,
// so the whole tutorial is played after a resize. Any console error, page error or failed request
// fails it.
'use strict';

const fs = require('fs');
const path = require('path');
const { serve } = require('./server');
const { launch, openPhonePage, tap } = require('./browser');
const game = require('./game');

const SHAPES = ['360x800', '390x844', '412x915', '820x1180', '844x390', '540x960', '1080x1920', '1920x1080'];
// A stage that points nowhere new for this long has lost its way.
const STAGE_TIMEOUT_MS = 120000;

function step(text) {
  process.stderr.write(`tutorial shapes: ${text}\n`);
}

function viewport(shape) {
  const [width, height] = shape.split('x').map(Number);
  const phone = Math.min(width, height) < 600;
  return { width, height, deviceScaleFactor: 1, isMobile: phone, hasTouch: true };
}

// The same stage pointing at the same thing.
function wantKey(s) {
  if (!s.want) return `${s.tutorialStage}:wait`;
  return `${s.tutorialStage}:${s.wantWhat}:${Math.round(s.want.x)},${Math.round(s.want.y)}`;
}

async function playAt(browser, url, from, shape, pictureDir) {
  const context = await browser.createBrowserContext();
  const session = await openPhonePage(context, viewport(from));
  const { page } = session;
  let failure = null;
  try {
    await page.goto(url, { waitUntil: 'load' });
    await game.firstFrame(page);
    const size = viewport(shape);
    await page.setViewport(size);
    let s = await game.until(page, `the page to take the ${shape} shape`, (p) => p.tutorialStage === 'BuyChair' || p.tutorialComplete);
    let taps = 0;
    let pictured = false;
    while (!s.tutorialComplete) {
      if (!s.want) {
        s = await game.until(page, `the ${s.tutorialStage} stage to point somewhere`, (p) => p.tutorialComplete || p.want,
          STAGE_TIMEOUT_MS);
        continue;
      }
      if (pictureDir && !pictured && s.tutorialStage === 'SeatGuest') {
        fs.writeFileSync(path.join(pictureDir, `page-${shape}.png`), await page.screenshot({ type: 'png' }));
        pictured = true;
      }
      const { x, y } = s.want;
      if (!(x >= 0 && y >= 0 && x <= size.width && y <= size.height)) throw new Error(`${s.wantWhat} at ${x}, ${y} is off the page`);
      await tap(session.cdp, x, y);
      ++taps;
      const tapped = wantKey(s);
      s = await game.until(page, `an answer to the tap on the ${s.wantWhat} (${s.tutorialStage})`,
        (p) => p.tutorialComplete || wantKey(p) !== tapped, STAGE_TIMEOUT_MS);
    }
    step(`${from} -> ${shape}: tutorial complete after ${taps} taps, coins ${s.coins}`);
  } catch (error) {
    failure = error;
  }
  const problems = session.problems;
  await context.close();
  if (problems.length) {
    const report = `${shape}: the page reported problems:\n  ${problems.join('\n  ')}`;
    failure = new Error(failure ? `${failure.message}\n${report}` : report);
  }
  if (failure) {
    failure.message = `${shape}: ${failure.message}`;
    throw failure;
  }
}

async function main() {
  const args = process.argv.slice(2);
  let pictureDir = null;
  if (args[0] === '--picture') {
    pictureDir = args[1];
    args.splice(0, 2);
  }
  const [dir, ...asked] = args;
  if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) throw new Error('usage: tutorial-shapes.js BUILD_WEB_DIR [WxH...]');
  const shapes = asked.length ? asked : SHAPES;
  const server = await serve(dir);
  const browser = await launch();
  try {
    for (let i = 0; i < shapes.length; ++i) await playAt(browser, server.url, shapes[(i + shapes.length - 1) % shapes.length], shapes[i], pictureDir);
    if (server.failures.length) throw new Error(`server: ${server.failures.join('; ')}`);
  } finally {
    await browser.close();
    await server.close();
  }
}

main().then(() => step('passed'), (error) => {
  process.stderr.write(`tutorial shapes: FAILED: ${error.message}\n`);
  process.exit(1);
});
