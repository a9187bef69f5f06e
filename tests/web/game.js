// What the game page tells a test about itself: its probe, a C function of the game returning one
// JSON object (frames drawn, coins, zones bought, guests seated, the tutorial's stage and where its
// pointer is, in CSS pixels of the page).
'use strict';

const { waitFor } = require('./browser');

// The probe's object, or null while the game has not started yet.
async function probe(page) {
  return page.evaluate(() => {
    if (typeof Module === 'undefined' || !Module.calledRun || typeof Module.ccall !== 'function') return null;
    return JSON.parse(Module.ccall('velmora_probe', 'string', [], []));
  });
}

// Waits for the first frame the game drew; resolves to the probe then.
async function firstFrame(page, timeoutMs = 30000) {
  return waitFor('the game\'s first frame', async () => {
    const state = await probe(page);
    return state && state.frames >= 1 ? state : null;
  }, timeoutMs, 10);
}

// Waits until check(probe) holds; resolves to that probe. On timeout the last probe is in the error.
async function until(page, what, check, timeoutMs = 20000) {
  let last = null;
  try {
    return await waitFor(what, async () => {
      last = await probe(page);
      return last && check(last) ? last : null;
    }, timeoutMs, 50);
  } catch (error) {
    error.message += `; the game said ${JSON.stringify(last)}`;
    throw error;
  }
}

module.exports = { probe, firstFrame, until };
