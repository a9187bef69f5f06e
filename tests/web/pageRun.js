// What the page tests share: the checks that fail a test, a tap at a point the game reported, and one
// run of a test on a served build folder in a headless Chromium phone, failed by any console error,
// page error or failed request besides its own failure.
'use strict';

const { serve } = require('./server');
const { launch, openPhonePage, tap, PHONE } = require('./browser');

function fail(message) {
  throw new Error(message);
}

function expect(condition, message) {
  if (!condition) fail(message);
}

// Taps the page at a point the game reported, checking it is on the screen first.
async function tapAt(session, point, what) {
  expect(point && Number.isFinite(point.x) && Number.isFinite(point.y), `no screen position for ${what}`);
  expect(point.x >= 0 && point.x <= PHONE.width && point.y >= 0 && point.y <= PHONE.height,
    `${what} is off the screen at ${point.x}, ${point.y}`);
  await tap(session.cdp, point.x, point.y);
}

// Serves `dir`, opens a phone page and runs body(session, serverUrl, server); throws its failure and the
// problems the page reported.
async function onPhonePage(dir, body) {
  const server = await serve(dir);
  const browser = await launch();
  let session = null;
  let failure = null;
  try {
    session = await openPhonePage(browser);
    await body(session, server.url, server);
  } catch (error) {
    failure = error;
  }
  const problems = (session ? session.problems : []).concat(server.failures.map((f) => `server: ${f}`));
  await browser.close();
  await server.close();
  if (problems.length) {
    const report = `the page reported problems:\n  ${problems.join('\n  ')}`;
    failure = new Error(failure ? `${failure.message}\n${report}` : report);
  }
  if (failure) throw failure;
}

module.exports = { fail, expect, tapAt, onPhonePage };
