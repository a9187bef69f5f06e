// The sound a phone player controls, in the browser build: the sound button at the top left turns
// the sound off with a tap and shows it, the save keeps it over a reload, a tap turns it on again;
// and the browser's back gesture over an open chef screen closes the screen, not the game.
//   node tests/web/sound.js BUILD_WEB_DIR
// Any console error, page error or failed request fails it.
'use strict';

const fs = require('fs');
const path = require('path');
const game = require('./game');
const { expect, tapAt, onPhonePage } = require('./pageRun');

function step(text) {
  process.stderr.write(`sound: ${text}\n`);
}

async function run(dir) {
  await onPhonePage(dir, async (session, serverUrl) => {
    const { page } = session;
    await page.goto(serverUrl, { waitUntil: 'load' });
    await game.firstFrame(page);
    const start = await game.until(page, 'the sound button to show', (s) => s.soundButton);
    expect(!start.muted && !start.soundButtonShowsMuted, `a new game starts with the sound on: ${JSON.stringify(start)}`);

    await tapAt(session, start.soundButton, 'the sound button');
    const off = await game.until(page, 'the tap to turn the sound off', (s) => s.muted && s.soundButtonShowsMuted);
    step(`sound off at frame ${off.frames}`);
    // A second of frames for the save to reach the browser's storage, then a reload.
    await game.until(page, 'a second of frames', (s) => s.frames >= off.frames + 60);
    await page.reload({ waitUntil: 'load' });
    await game.firstFrame(page);
    const reloaded = await game.until(page, 'the sound button after the reload', (s) => s.soundButton);
    expect(reloaded.muted && reloaded.soundButtonShowsMuted, `the save lost the sound button's choice: ${JSON.stringify(reloaded)}`);
    await tapAt(session, reloaded.soundButton, 'the sound button');
    await game.until(page, 'the tap to turn the sound on again', (s) => !s.muted && !s.soundButtonShowsMuted);
    step('sound on again');

    // The back gesture over the chef's screen.
    const atChef = await game.until(page, 'the chef to be in view', (s) => s.chef);
    await tapAt(session, atChef.chef, 'the chef');
    await game.until(page, 'the chef screen to open', (s) => s.dialogOpen);
    const gameUrl = page.url();
    await page.goBack({ waitUntil: 'commit', timeout: 5000 }).catch(() => null);
    const closed = await game.until(page, 'the back gesture to close the chef screen', (s) => !s.dialogOpen);
    expect(page.url() === gameUrl, `the back gesture left the game for ${page.url()}`);
    await game.until(page, 'the game to play on', (s) => s.frames > closed.frames + 10);
    step('the back gesture closed the chef screen');
  });
}

const dir = process.argv[2];
if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
  process.stderr.write('usage: sound.js BUILD_WEB_DIR (a folder with index.html: run scripts/web)\n');
  process.exit(1);
}
run(dir).then(
  () => step('passed'),
  (error) => {
    process.stderr.write(`sound: FAILED: ${error.message}\n`);
    process.exit(1);
  });
