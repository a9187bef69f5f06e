// Plays the first-play tutorial of the browser build on a phone-sized touch screen:
//   node tests/web/playthrough.js BUILD_WEB_DIR [--screenshot FILE]
// Serves the folder on 127.0.0.1, opens it in headless Chromium (390 x 844, touch), waits for the
// first frame, taps the chair the tutorial points at to buy it, taps the scripted guest and then the
// new chair to seat it, reloads the page and checks that the purchase, the coins and the tutorial's
// place are still there, seats the tutorial's guest again, waits for it to eat and pay and takes a
// screenshot. Then the network goes (the browser offline, the server refusing every request): a
// reload starts the game from the service worker's cache with the save kept, and it plays on.
// Any console error, page error or failed request fails it.
'use strict';

const fs = require('fs');
const path = require('path');
const { PHONE } = require('./browser');
const game = require('./game');
const png = require('./png');
const { fail, expect, tapAt, onPhonePage } = require('./pageRun');

function parseArguments(argv) {
  const options = { dir: null, screenshot: null };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--screenshot') options.screenshot = argv[++i];
    else if (!options.dir) options.dir = argv[i];
    else fail(`unexpected argument ${argv[i]}`);
  }
  if (!options.dir) fail('usage: playthrough.js BUILD_WEB_DIR [--screenshot FILE]');
  if (!fs.existsSync(path.join(options.dir, 'index.html'))) fail(`${options.dir}: no index.html (run scripts/web)`);
  return options;
}

function step(text) {
  process.stderr.write(`playthrough: ${text}\n`);
}

// The seating stage: waits for its guest to stand in a slot, taps it, then taps the chair the stage
// wants it on; resolves once the guest sits and the tutorial has moved on.
async function seatTheTutorialGuest(session) {
  const { page } = session;
  const waiting = await game.until(page, 'the tutorial guest to wait in a slot',
    (s) => s.tutorialStage === 'SeatGuest' && s.tutorialGuest && s.tutorialChair, 30000);
  await tapAt(session, waiting.tutorialGuest, 'the tutorial guest');
  await game.until(page, 'the guest to be selected', (s) => s.guestSelected, 5000);
  await tapAt(session, waiting.tutorialChair, 'the chair the tutorial wants');
  const seated = await game.until(page, 'the guest to be seated',
    (s) => s.guestsSeated === 1 && s.tutorialStage === 'UpgradeRecipe');
  step(`seated: ${JSON.stringify(seated)}`);
  return seated;
}

async function play(options) {
  await onPhonePage(options.dir, async (session, url, server) => {
    const { page } = session;
    await page.goto(url, { waitUntil: 'load' });
    const start = await game.firstFrame(page);
    step(`first frame: ${JSON.stringify(start)}`);
    expect(start.tutorialStage === 'BuyChair' && !start.tutorialComplete,
      `a fresh game starts the tutorial with buying a chair, not ${start.tutorialStage}`);
    expect(start.guestsSeated === 0, 'nobody is seated in a fresh game');
    const coinsAtStart = BigInt(start.coins);

    // 1. Buy the chair the tutorial's arrow points at.
    const pointed = await game.until(page, 'the tutorial to point at the first chair', (s) => s.pointer);
    await tapAt(session, pointed.pointer, 'the chair the tutorial points at');
    const bought = await game.until(page, 'the chair to be bought',
      (s) => s.zonesBought === start.zonesBought + 1 && s.tutorialStage === 'SeatGuest');
    expect(BigInt(bought.coins) < coinsAtStart, `buying costs coins: ${start.coins} before, ${bought.coins} after`);
    step(`bought a zone: coins ${start.coins} -> ${bought.coins}`);

    // 2. The scripted guest walks to a waiting slot; tap it, then the new chair.
    await seatTheTutorialGuest(session);

    // 3. Reload (before the guest has eaten, so the coins are still what the purchase left): the
    // purchase and the coins are kept. The tutorial keeps only its completion; its first stage ends
    // at once because the chair is bought, and seating a guest comes again.
    const before = await game.probe(page);
    expect(before.coins === bought.coins, `seating changes no coins: ${bought.coins} before, ${before.coins} after`);
    await page.reload({ waitUntil: 'load' });
    await game.firstFrame(page);
    const after = await game.until(page, 'the tutorial to pass the purchase already made',
      (s) => s.tutorialStage !== 'BuyChair');
    step(`after reload: ${JSON.stringify(after)}`);
    expect(after.zonesBought === before.zonesBought,
      `${before.zonesBought} zones bought before reload, ${after.zonesBought} after`);
    expect(after.coins === before.coins, `coins ${before.coins} before reload, ${after.coins} after`);
    expect(after.tutorialStage === 'SeatGuest' && !after.tutorialComplete,
      `after reload the tutorial goes on with seating a guest, not ${after.tutorialStage}`);

    // 4. Play on: seat the new tutorial guest; it eats the first dish the belt brings and pays.
    await seatTheTutorialGuest(session);
    const paid = await game.until(page, 'the seated guest to eat and pay',
      (s) => BigInt(s.coins) > BigInt(after.coins), 60000);
    step(`the guest paid: coins ${after.coins} -> ${paid.coins}`);

    const shot = await page.screenshot({ type: 'png' });
    if (options.screenshot) fs.writeFileSync(options.screenshot, shot);
    const image = png.decode(shot);
    const spread = png.colourSpread(image);
    expect(image.width === PHONE.width * session.scale && image.height === PHONE.height * session.scale,
      `the screenshot is ${image.width} x ${image.height}`);
    expect(spread.colours >= 16 && spread.commonestShare < 0.95,
      `the page looks empty: ${spread.colours} colours, the commonest on ${(spread.commonestShare * 100).toFixed(0)}%`);

    // 5. Installable, then offline: the browser finds nothing against installing the page as an app
    // (its manifest and icons), and once the service worker is active it has cached the whole site.
    // With the network gone, a reload starts the game from that cache and the save, and it plays on.
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return Boolean(registration && registration.active && registration.active.state === 'activated');
    }, { timeout: 30000 });
    const manifest = await session.cdp.send('Page.getAppManifest');
    expect(manifest.url && manifest.url.endsWith('/manifest.json') && manifest.errors.length === 0,
      `the web app manifest: ${manifest.url || 'none'} ${JSON.stringify(manifest.errors)}`);
    const { installabilityErrors } = await session.cdp.send('Page.getInstallabilityErrors');
    expect(installabilityErrors.length === 0,
      `the browser would not install the page: ${JSON.stringify(installabilityErrors)}`);
    step(`installable: ${manifest.url}`);
    const online = await game.probe(page);
    await page.setOfflineMode(true);
    server.refuse();
    await page.reload({ waitUntil: 'load' });
    await game.firstFrame(page);
    const offline = await game.until(page, 'the game to start again offline from the save',
      (s) => s.tutorialStage !== 'BuyChair');
    step(`offline after reload: ${JSON.stringify(offline)}`);
    expect(offline.zonesBought === online.zonesBought,
      `${online.zonesBought} zones bought before going offline, ${offline.zonesBought} after`);
    expect(BigInt(offline.coins) >= BigInt(online.coins),
      `coins ${online.coins} before going offline, ${offline.coins} after`);
    await seatTheTutorialGuest(session);
    const paidOffline = await game.until(page, 'the guest seated offline to eat and pay',
      (s) => BigInt(s.coins) > BigInt(offline.coins), 60000);
    step(`offline, the guest paid: coins ${offline.coins} -> ${paidOffline.coins}`);
  });
}

play(parseArguments(process.argv.slice(2))).then(
  () => {
    step('passed');
  },
  (error) => {
    process.stderr.write(`playthrough: FAILED: ${error.message}\n`);
    process.exit(1);
  },
);
