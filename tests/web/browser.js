// Headless Chromium as a phone: Debian's browser driven by puppeteer-core, WebGL2 through
// SwiftShader, a 390 x 844 touch screen, and every console error, page error and failed request
// collected so a test can fail on them.
'use strict';

const puppeteer = require('puppeteer-core');

const CHROMIUM = process.env.VELMORA_CHROMIUM || '/usr/bin/chromium';

const PHONE = {
  width: 390,
  height: 844,
  deviceScaleFactor: Number(process.env.VELMORA_WEB_SCALE || 3),
  isMobile: true,
  hasTouch: true,
};

function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    args: [
      '--no-sandbox',
      '--use-gl=angle',
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist',
      '--enable-webgl',
      '--disable-background-timer-throttling',
      '--disable-renderer-backgrounding',
      '--disable-backgrounding-occluded-windows',
      '--no-first-run',
      '--no-default-browser-check',
      '--disable-dev-shm-usage',
    ],
  });
}

// The browser reports a WebGL call the game got wrong as a console warning, not an error.
function isGlError(text) {
  return /^\[\.WebGL-[^\]]*\]\s*GL_/.test(text) || text.startsWith('WebGL: ');
}

// A new tab with the phone's viewport (or another: `owner` is the browser or one of its contexts);
// `problems` fills with every console error, uncaught page
// error and failed or refused request the page makes, `console` with every console line.
async function openPhonePage(owner, viewport = PHONE) {
  const page = await owner.newPage();
  await page.setViewport(viewport);
  const problems = [];
  const consoleLines = [];
  page.on('console', (message) => {
    const line = `${message.type()}: ${message.text()}`;
    consoleLines.push(line);
    if (message.type() === 'error' || message.type() === 'assert' || isGlError(message.text())) problems.push(`console ${line}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) =>
    problems.push(`request failed: ${request.url()} (${request.failure() ? request.failure().errorText : '?'})`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`request failed: ${response.url()} (HTTP ${response.status()})`);
  });
  const cdp = await page.createCDPSession();
  return { page, cdp, problems, console: consoleLines, scale: viewport.deviceScaleFactor };
}

// One finger down and up at (x, y) in CSS pixels, as the phone's touch screen sends it.
async function tap(cdp, x, y, holdMs = 60) {
  const point = { x, y, radiusX: 4, radiusY: 4, force: 1, id: 1 };
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [point] });
  await new Promise((resolve) => setTimeout(resolve, holdMs));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Waits until fn(page) returns a truthy value, polling; throws with `what` after timeoutMs.
async function waitFor(what, fn, timeoutMs = 20000, everyMs = 50) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await fn();
    if (last) return last;
    if (Date.now() > deadline) throw new Error(`timed out after ${timeoutMs} ms waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, everyMs));
  }
}

module.exports = { CHROMIUM, PHONE, launch, openPhonePage, tap, waitFor };
