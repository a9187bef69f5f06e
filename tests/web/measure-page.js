// The phone page's drawn frames for several source trees in turn, one fresh browser context a run:
//   VELMORA_WEB_SCALE=2 node tests/web/measure-page.js [--runs N] TREE...
// Each TREE's build-web/ (from scripts/web) is served and loaded as tests/web/measure.js loads it; the
// interval between presented frames, the game's frame callback and the frames in five seconds.
'use strict';

const { pageRuns } = require('./measure');
const { launch, PHONE } = require('./browser');

async function main() {
  const args = process.argv.slice(2);
  let runs = 3;
  if (args[0] === '--runs') {
    runs = Number(args[1]);
    args.splice(0, 2);
  }
  if (!args.length) throw new Error('usage: measure-page.js [--runs N] TREE...');
  const browser = await launch();
  try {
    for (let round = 0; round < runs; ++round) {
      for (const root of args) {
        const [run] = await pageRuns(browser, { root, runs: 1, drawSeconds: 5 });
        process.stdout.write(`${root} scale ${PHONE.deviceScaleFactor}: interval ${run.intervalMs.toFixed(2)} ms, ` +
          `callback ${run.callbackMs.toFixed(2)} ms, canvas ${run.canvas}, ${run.frames} frames in 5 s\n`);
      }
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  process.stderr.write(`measure-page: FAILED: ${error.message}\n`);
  process.exit(1);
});
