// The browser build's figures, all from one run:
//   node tests/web/measure.js [--root REPO] [--runs N]
// (tests/web/measure builds what it needs and runs it on two cores with taskset -c 0,1)
//  - the game step of restaurant one's full floor without drawing, in the browser's wasm
//    (build-web/bench/web) against the same program built natively (build/bench/web) and against
//    the native frame benchmark guests_bench (build/bench/guests);
//  - the drawn frame of the game page at the phone's 390 x 844 viewport: the time the game's frame
//    callback takes (step and drawing calls) and the interval between frames the page presents;
//  - the wasm's size, raw and gzipped;
//  - the time from the start of the page load to the game's first frame, from the local server.
// Each figure is taken in N runs (default 3), each in a fresh browser context (nothing cached), and
// given as min / median / max.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { serve } = require('./server');
const { launch, PHONE, waitFor } = require('./browser');
const game = require('./game');

function parseArguments(argv) {
  const options = { root: path.resolve(__dirname, '..', '..'), runs: 3, drawSeconds: 5 };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--root') options.root = path.resolve(argv[++i]);
    else if (argv[i] === '--runs') options.runs = Number(argv[++i]);
    else if (argv[i] === '--draw-seconds') options.drawSeconds = Number(argv[++i]);
    else throw new Error(`unexpected argument ${argv[i]}`);
  }
  if (!(options.runs >= 1)) throw new Error('--runs wants a number of at least 1');
  return options;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

function spread(values, digits = 1) {
  const f = (v) => v.toFixed(digits);
  return `min ${f(Math.min(...values))}, median ${f(median(values))}, max ${f(Math.max(...values))}`;
}

function say(line) {
  process.stdout.write(`${line}\n`);
}

// Runs a program natively; resolves to its standard output.
function runNative(program, args) {
  return childProcess.execFileSync(program, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'inherit'] });
}

function benchLine(text) {
  const line = text.split('\n').find((l) => l.startsWith('velmora-bench '));
  if (!line) throw new Error('the frame benchmark printed no result line');
  return JSON.parse(line.slice('velmora-bench '.length));
}

function checkFloor(result, where) {
  if (result.seated !== 6 || result.waiting !== 5 || !result.guests_at_rest) {
    throw new Error(`${where}: the floor was not full and at rest: ${JSON.stringify(result)}`);
  }
}

// The full floor's step in the browser: one page load per run, the result read from the console.
async function browserStep(browser, options) {
  const dir = path.join(options.root, 'build-web', 'bench', 'web');
  if (!fs.existsSync(path.join(dir, 'web_guests_bench.js'))) {
    throw new Error(`${dir}: no benchmark page (cmake --build build-web --target web_guests_bench)`);
  }
  const server = await serve(dir);
  const results = [];
  try {
    for (let run = 0; run < options.runs; ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      let result = null;
      const errors = [];
      page.on('console', (message) => {
        if (message.text().startsWith('velmora-bench ')) result = benchLine(message.text());
        else if (message.type() === 'error') errors.push(message.text());
      });
      page.on('pageerror', (error) => errors.push(error.message));
      await page.goto(server.url);
      await waitFor('the browser frame benchmark', async () => result || errors.length, 180000, 100);
      await context.close();
      if (errors.length) throw new Error(`the browser frame benchmark failed: ${errors.join('; ')}`);
      checkFloor(result, 'browser');
      results.push(result);
    }
  } finally {
    await server.close();
  }
  return results;
}

// Counts the time the game's frame callbacks take and the presented frames' timestamps. Installed
// before the page's own scripts, it wraps requestAnimationFrame, which the game's main loop uses.
function frameRecorder() {
  const original = window.requestAnimationFrame.bind(window);
  // With `finish` set each callback also reads one pixel back, which waits for the browser's GPU side
  // to finish drawing the frame, so its time includes the rasterisation SwiftShader does on the CPU.
  window.__velmoraFrames = { callbacks: [], stamps: [], finish: false };
  let gl = null;
  const pixel = new Uint8Array(4);
  window.requestAnimationFrame = (callback) => original((stamp) => {
    const record = window.__velmoraFrames;
    record.stamps.push(stamp);
    const start = performance.now();
    try {
      callback(stamp);
      if (record.finish) {
        if (!gl) gl = document.querySelector('canvas').getContext('webgl2');
        gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      }
    } finally {
      record.callbacks.push(performance.now() - start);
    }
  });
  // The first frame the game has drawn, as the time since the page load started; and when the
  // game's main had started (every backend ready).
  const watch = () => {
    try {
      if (typeof Module !== 'undefined' && Module.calledRun && typeof Module.ccall === 'function') {
        if (window.__velmoraMainStarted === undefined) window.__velmoraMainStarted = performance.now();
        const state = JSON.parse(Module.ccall('velmora_probe', 'string', [], []));
        if (state.frames >= 1) {
          window.__velmoraFirstFrame = performance.now();
          return;
        }
      }
    } catch (e) {
      // not started yet
    }
    original(watch);
  };
  original(watch);
}

// Loads the game page once per run in a fresh context: first frame time, then the drawn frames.
async function pageRuns(browser, options) {
  const dir = path.join(options.root, 'build-web', 'site');
  const server = await serve(dir);
  const runs = [];
  try {
    for (let run = 0; run < options.runs; ++run) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      const errors = [];
      page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
      page.on('pageerror', (error) => errors.push(error.message));
      await page.setViewport(PHONE);
      await page.evaluateOnNewDocument(frameRecorder);
      await page.goto(server.url, { waitUntil: 'load' });
      const firstFrameMs = await waitFor('the first frame', () => page.evaluate(() => window.__velmoraFirstFrame), 30000, 20);
      // Where the time went: the files downloaded, the game's main started.
      const loading = await page.evaluate(() => {
        const done = (name) => {
          const entry = performance.getEntriesByType('resource').find((e) => e.name.endsWith(name));
          return entry ? entry.responseEnd : null;
        };
        return { wasm: done('velmora.wasm'), data: done('velmora.data'), main: window.__velmoraMainStarted };
      });
      await game.firstFrame(page);
      // Let the floor settle, then record the frames of a few seconds.
      await new Promise((resolve) => setTimeout(resolve, 1000));
      const record = async (finish) => {
        await page.evaluate((f) => Object.assign(window.__velmoraFrames, { callbacks: [], stamps: [], finish: f }), finish);
        await new Promise((resolve) => setTimeout(resolve, options.drawSeconds * 1000));
        return page.evaluate(() => window.__velmoraFrames);
      };
      const frames = await record(false);
      const finished = await record(true);
      const canvas = await page.evaluate(() => {
        const c = document.querySelector('canvas');
        return c ? `${c.width} x ${c.height}` : 'none';
      });
      await context.close();
      if (errors.length) throw new Error(`the game page failed: ${errors.join('; ')}`);
      const intervals = frames.stamps.slice(1).map((stamp, i) => stamp - frames.stamps[i]);
      runs.push({
        firstFrameMs,
        loading,
        callbackMs: median(frames.callbacks),
        finishedMs: median(finished.callbacks),
        intervalMs: median(intervals),
        frames: frames.stamps.length,
        canvas,
      });
    }
  } finally {
    await server.close();
  }
  return runs;
}

function sizes(options) {
  const dir = path.join(options.root, 'build-web', 'site');
  const out = {};
  for (const name of ['velmora.wasm', 'velmora.js', 'velmora.data',
    'recast/recast-navigation.wasm.wasm', 'recast/recast-navigation.wasm.js']) {
    const file = path.join(dir, name);
    if (!fs.existsSync(file)) continue;
    const raw = fs.readFileSync(file);
    out[name] = { raw: raw.length, gzipped: zlib.gzipSync(raw, { level: 9 }).length };
  }
  if (!out['velmora.wasm']) throw new Error(`${dir}: no velmora.wasm (run scripts/web)`);
  return out;
}

function nativeStep(options) {
  const batches = path.join(options.root, 'build', 'bench', 'web', 'web_guests_bench');
  const single = path.join(options.root, 'build', 'bench', 'guests', 'guests_bench');
  const out = { batches: [], single: [] };
  for (let run = 0; run < options.runs; ++run) {
    if (fs.existsSync(batches)) {
      const result = benchLine(runNative(batches, []));
      checkFloor(result, 'native');
      out.batches.push(result.median_us);
    }
    if (fs.existsSync(single)) {
      const report = JSON.parse(runNative(single, ['--benchmark_format=json']));
      out.single.push(report.benchmarks[0].median_us);
    }
  }
  return out;
}

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const cores = childProcess.execFileSync('nproc', { encoding: 'utf8' }).trim();
  say(`Measured on ${cores} cores (nproc), ${options.runs} runs each, Chromium headless (SwiftShader WebGL2), ` +
    `phone viewport ${PHONE.width} x ${PHONE.height} at device scale ${PHONE.deviceScaleFactor}.`);

  const size = sizes(options);
  const mb = (bytes) => (bytes / 1e6).toFixed(2);  // MB of a million bytes
  for (const [name, s] of Object.entries(size)) say(`size ${name}: ${mb(s.raw)} MB raw, ${mb(s.gzipped)} MB gzipped`);
  const wasm = Object.entries(size).filter(([name]) => name.endsWith('.wasm')).map(([, s]) => s);
  say(`size of all wasm the page loads: ${mb(wasm.reduce((sum, s) => sum + s.raw, 0))} MB raw, ` +
    `${mb(wasm.reduce((sum, s) => sum + s.gzipped, 0))} MB gzipped`);

  const native = nativeStep(options);
  const browser = await launch();
  try {
    const web = await browserStep(browser, options);
    const webMedians = web.map((r) => r.median_us);
    say(`full floor step, browser wasm (batches of ${web[0].batch} frames, median per frame): ${spread(webMedians, 2)} µs`);
    if (native.batches.length) {
      say(`full floor step, the same program native: ${spread(native.batches, 2)} µs; ` +
        `browser / native = ${(median(webMedians) / median(native.batches)).toFixed(2)}`);
    }
    if (native.single.length) {
      say(`full floor step, native guests_bench (median single frame): ${spread(native.single, 2)} µs; ` +
        `browser / native = ${(median(webMedians) / median(native.single)).toFixed(2)}`);
    }

    const runs = await pageRuns(browser, options);
    say(`first frame after the start of the page load: ${spread(runs.map((r) => r.firstFrameMs), 0)} ms`);
    say(`  of which: velmora.wasm downloaded at ${spread(runs.map((r) => r.loading.wasm), 0)} ms, ` +
      `velmora.data at ${spread(runs.map((r) => r.loading.data), 0)} ms, ` +
      `the game's main started at ${spread(runs.map((r) => r.loading.main), 0)} ms`);
    say(`drawn frame, the game's frame callback (step and drawing calls): ${spread(runs.map((r) => r.callbackMs), 2)} ms`);
    say(`drawn frame, the frame callback waiting for the drawing (one pixel read back): ${spread(runs.map((r) => r.finishedMs), 2)} ms`);
    say(`drawn frame, interval between presented frames: ${spread(runs.map((r) => r.intervalMs), 2)} ms ` +
      `(canvas ${runs[0].canvas}, ${runs.map((r) => r.frames).join('/')} frames in ${options.drawSeconds} s)`);
  } finally {
    await browser.close();
  }
}

if (require.main === module) {
  main().catch((error) => {
    process.stderr.write(`measure: FAILED: ${error.message}\n`);
    process.exit(1);
  });
}

module.exports = { pageRuns, browserStep, sizes, nativeStep };
