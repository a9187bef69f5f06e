// Types amounts into the test canvas of the browser build, as a developer at a keyboard would:
//   node tests/web/typing.js BUILD_WEB_DIR
// Opens the page with ?test-canvas in headless Chromium, taps the amount field, types "2B", "1.5k" and
// "3M" (the page's key events, Shift and all), taps Add after each and checks the wallet (the probe's
// coins) grew by exactly two billion, fifteen hundred and three million: the capitals are kept (2b
// would be a letter word far beyond), and the M of "3M" goes into the field instead of muting; once the
// field has let go (the tap on Add), M mutes. Any console error, page error or failed request fails it.
'use strict';

const fs = require('fs');
const path = require('path');
const game = require('./game');
const { expect, tapAt, onPhonePage } = require('./pageRun');

function step(text) {
  process.stderr.write(`typing: ${text}\n`);
}

async function typeAndAdd(session, canvas, typed) {
  const { page } = session;
  const before = await game.probe(page);
  await tapAt(session, canvas.field, 'the amount field');
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Backspace');
  await page.keyboard.type(typed);
  await tapAt(session, canvas.add, 'the Add button');
  const after = await game.until(page, `the wallet to change after "${typed}"`, (s) => s.coins !== before.coins);
  return BigInt(after.coins) - BigInt(before.coins);
}

async function run(dir) {
  await onPhonePage(dir, async (session, url) => {
    const { page } = session;
    await page.goto(`${url}?test-canvas`, { waitUntil: 'load' });
    await game.firstFrame(page);
    const shown = await game.until(page, 'the test canvas to show', (s) => s.testCanvas && s.testCanvas.field && s.testCanvas.add);
    const canvas = shown.testCanvas;
    step(`test canvas at ${JSON.stringify(canvas)}, coins ${shown.coins}`);
    const cases = [['2B', 2000000000n], ['1.5k', 1500n], ['3M', 3000000n]];
    for (const [typed, adds] of cases) {
      const added = await typeAndAdd(session, canvas, typed);
      expect(added === adds, `"${typed}" added ${added}, not ${adds}`);
      step(`"${typed}" added ${added}`);
    }
    const typedM = await game.probe(page);
    expect(!typedM.muted, 'the M typed into the field muted the game');
    await page.keyboard.press('m');
    await game.until(page, 'M to mute the game once no field has the focus', (s) => s.muted);
  });
}

const dir = process.argv[2];
if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
  process.stderr.write('usage: typing.js BUILD_WEB_DIR (a folder with index.html: run scripts/web)\n');
  process.exit(1);
}
run(dir).then(
  () => step('passed'),
  (error) => {
    process.stderr.write(`typing: FAILED: ${error.message}\n`);
    process.exit(1);
  });
