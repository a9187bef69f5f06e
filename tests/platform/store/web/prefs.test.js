// The store in the browser, against npm's fake-indexeddb: the game's store (Prefs.cpp compiled to
// wasm, with prefs.pre.js and prefs.library.js) loaded as a page, driven between turns of the event
// loop, reloaded as a player would, and checked against what IndexedDB holds.
//
//   node --no-experimental-fetch prefs.test.js <path of prefs_web_page.js>
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
let fake;
try {
  fake = require('fake-indexeddb');
} catch (missing) {
  console.error('prefs.test.js needs npm\'s fake-indexeddb (web/package.json; bash scripts/web installs it): ' + missing.message);
  process.exit(1);
}

// Every page loaded adds emscripten's handlers to the process.
process.setMaxListeners(0);

const loadPage = require(path.resolve(process.argv[2] || process.env.VELMORA_PREFS_PAGE));

const DatabaseName = 'velmora';
const ObjectStoreName = 'prefs';

// --- the browser around the page -----------------------------------------------------------------

// navigator.locks for one lock: granted at once when free, else refused (ifAvailable) or queued
// until the holder goes or the request's signal gives up.
class FakeLocks {
  constructor() {
    this.held = false;
    this.waiting = [];
  }
  request(name, options, callback) {
    return new Promise((resolve, reject) => {
      const grant = () => {
        this.held = true;
        resolve(callback({ name, mode: 'exclusive' }));
      };
      if (!this.held) return grant();
      if (options.ifAvailable) return resolve(callback(null));
      const waiter = { grant };
      this.waiting.push(waiter);
      if (options.signal) {
        options.signal.addEventListener('abort', () => {
          this.waiting = this.waiting.filter((other) => other !== waiter);
          reject(new DOMException('The request was aborted.', 'AbortError'));
        });
      }
      return undefined;
    });
  }
  // The page holding the lock goes: the next one waiting gets it.
  dropAll() {
    this.held = false;
    const next = this.waiting.shift();
    if (next) next.grant();
  }
}

function setGlobal(name, value) {
  Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
}

let locks;
let persistRequests;
let logged;
const realLog = console.log;

test.beforeEach(() => {
  setGlobal('indexedDB', new fake.IDBFactory()); // every test starts with a browser that has no save
  locks = new FakeLocks();
  persistRequests = 0;
  setGlobal('navigator', {
    locks,
    storage: {
      persisted: () => Promise.resolve(false),
      persist: () => { persistRequests += 1; return Promise.resolve(true); },
    },
  });
  logged = [];
  console.log = (...parts) => logged.push(parts.join(' '));
});

test.afterEach(() => {
  console.log = realLog;
  fake.IDBDatabase.prototype.transaction = realTransaction;
  delete globalThis.document;
  delete globalThis.addEventListener;
});

// Lets IndexedDB run what it was handed (its requests and transactions answer on later turns).
function settle() {
  return new Promise((resolve) => setTimeout(resolve, 40));
}

const realTransaction = fake.IDBDatabase.prototype.transaction;

// The next `count` readwrite transactions end without committing: `error` null is a tab closed
// mid-flush (the browser aborts what had not committed), else the error the browser reports.
function abortReadwriteTransactions(error, count = Infinity) {
  let left = count;
  fake.IDBDatabase.prototype.transaction = function (names, mode, options) {
    const transaction = realTransaction.call(this, names, mode, options);
    if (mode === 'readwrite' && left > 0) {
      left -= 1;
      endWithoutCommitting(transaction, error);
    }
    return transaction;
  };
}

// The transaction is aborted once its requests are in (before the game's commit() would let it
// finish), the way a closing tab or a refusing browser ends it.
function endWithoutCommitting(transaction, error) {
  if (error) Object.defineProperty(transaction, 'error', { get: () => error });
  transaction.commit = () => {};
  queueMicrotask(() => transaction.abort());
}

function letTransactionsCommit() {
  fake.IDBDatabase.prototype.transaction = realTransaction;
}

function quotaExceeded() {
  return new DOMException('The quota has been exceeded.', 'QuotaExceededError');
}

function request(make) {
  return new Promise((resolve, reject) => {
    const pending = make();
    pending.onsuccess = () => resolve(pending.result);
    pending.onerror = () => reject(pending.error);
  });
}

async function openRaw(version, upgrade) {
  const opening = indexedDB.open(DatabaseName, version);
  if (upgrade) opening.onupgradeneeded = () => upgrade(opening.result, opening.transaction);
  return request(() => opening);
}

// What IndexedDB holds, read from outside the game: key -> value, as stored.
async function saved() {
  const db = await openRaw();
  const contents = new Map();
  if (db.objectStoreNames.contains(ObjectStoreName)) {
    const objectStore = db.transaction(ObjectStoreName).objectStore(ObjectStoreName);
    const keys = await request(() => objectStore.getAllKeys());
    const values = await request(() => objectStore.getAll());
    keys.forEach((key, i) => contents.set(typeof key === 'string' ? key : Buffer.from(key).toString('latin1'), values[i]));
  }
  db.close();
  return contents;
}

async function writeBehindTheGame(key, value) {
  const db = await openRaw();
  const transaction = db.transaction(ObjectStoreName, 'readwrite');
  transaction.objectStore(ObjectStoreName).put(value, key);
  await new Promise((resolve) => { transaction.oncomplete = resolve; });
  db.close();
}

// --- the page ----------------------------------------------------------------------------------------

function bytes(value) {
  return Buffer.isBuffer(value) ? value : Buffer.from(value, 'utf8');
}

class Page {
  constructor(module) { this.m = module; }

  static async load() {
    const module = await loadPage({ print: () => {}, printErr: (text) => process.stderr.write(text + '\n') });
    return new Page(module);
  }

  // Loads a page and opens its store; fails the test when the store refuses.
  static async open() {
    const page = await Page.load();
    const error = page.open();
    assert.equal(error, null, `the store did not open: ${error}`);
    return page;
  }

  result() {
    const at = this.m._page_result();
    return Buffer.from(this.m.HEAPU8.subarray(at, at + this.m._page_result_size()));
  }

  text() { return this.result().toString('utf8'); }

  // Calls `name` with each Buffer argument passed as (pointer, length) in the page's memory.
  call(name, ...args) {
    const allocated = [];
    const flat = [];
    for (const arg of args) {
      if (Buffer.isBuffer(arg)) {
        const at = this.m._malloc(Math.max(arg.length, 1));
        this.m.HEAPU8.set(arg, at);
        allocated.push(at);
        flat.push(at, arg.length);
      } else {
        flat.push(arg);
      }
    }
    try {
      return this.m['_' + name](...flat);
    } finally {
      allocated.forEach((at) => this.m._free(at));
    }
  }

  open() { return this.call('page_open') ? null : this.text(); }
  close() { return this.call('page_close') === 1; }
  isOpen() { return this.call('page_is_open') === 1; }

  set(key, value) {
    const done = typeof value === 'number'
      ? this.call('page_set_int', bytes(key), value)
      : this.call('page_set_string', bytes(key), bytes(value));
    assert.equal(done, 1, this.text());
  }
  // The key's string as bytes, or null when it holds none.
  getBytes(key) {
    const found = this.call('page_get_string', bytes(key));
    assert.notEqual(found, -1, this.text());
    return found === 1 ? this.result() : null;
  }
  get(key) {
    const value = this.getBytes(key);
    return value === null ? null : value.toString('utf8');
  }
  getInt(key, defaultValue = 0) { return this.call('page_get_int', bytes(key), defaultValue); }
  hasKey(key) { return this.call('page_has_key', bytes(key)) === 1; }
  deleteKey(key) { assert.equal(this.call('page_delete_key', bytes(key)), 1, this.text()); }

  save() { return this.call('page_save') ? null : this.text(); }
  trySave() { return this.call('page_try_save'); }
  commitPending() { return this.call('page_commit_pending') === 1; }
  hasPendingChanges() { return this.call('page_has_pending_changes') === 1; }
  flushError() { this.call('page_flush_error'); return this.text(); }
  flushProblem() { this.call('page_flush_problem'); return this.text(); }
  filePath() { this.call('page_file_path'); return this.text(); }

  // The tab goes away: its lock and its connection with it (what it had not committed is aborted by
  // the browser; abortReadwriteTransactions stands for that).
  leave() {
    locks.dropAll();
    const db = this.m.velmoraPrefs.db;
    if (db) db.close();
  }
}

// Reloads the page as a player would: the old tab goes, a new one opens the save again.
async function reload(page) {
  page.leave();
  await settle();
  return Page.open();
}

// --- keys and values ---------------------------------------------------------------------------------

test('every key and value the game writes survives a reload exactly', async () => {
  const digits = '9'.repeat(300);
  const values = [
    ['wallet', '3000000000'],
    ['long wallet', digits],
    ['empty', ''],
    ['utf-8', 'Café — 焼き鳥 🍣'],
    ['not utf-8', Buffer.from([0xff, 0xfe, 0x20, 0x80, 0xc3])],
    ['nul inside', Buffer.from('nul\0inside', 'latin1')],
    ['byte order mark', Buffer.from([0xef, 0xbb, 0xbf, 0x41])],
    ['large', 'z'.repeat(200000)],
    ['record', '{"_upgradableCost":{"_values":[10,15,25],"_currentLevel":2,"GUID":"item7_cost"},"_isUnlocked":true,"GUID":"item7"}'],
    ['code', "'); DROP TABLE prefs; -- ${globalThis.x} <script>alert(1)</script>"],
    [Buffer.from([0xff, 0x00, 0x01]), 'binary key'],
    [Buffer.from('key\0with nul', 'latin1'), 'v'],
    ['', 'empty key'],
  ];
  let page = await Page.open();
  for (const [key, value] of values) page.set(key, value);
  page.set('TutorialComplete', 1);
  page.set('negative', -7);
  page.set('int limits', -2147483648);
  assert.equal(page.save(), null);
  await settle();
  page = await reload(page);
  for (const [key, value] of values) assert.deepEqual(page.getBytes(bytes(key)), bytes(value), `key ${bytes(key).toString('latin1')}`);
  assert.equal(page.getInt('TutorialComplete'), 1);
  assert.equal(page.getInt('negative'), -7);
  assert.equal(page.getInt('int limits'), -2147483648);
  assert.equal(page.hasKey('key'), false);
  // Readable in the browser's developer tools: text as strings, integers as numbers.
  const stored = await saved();
  assert.equal(stored.get('wallet'), '3000000000');
  assert.equal(stored.get('long wallet'), digits);
  assert.equal(stored.get('TutorialComplete'), 1);
  assert.ok(ArrayBuffer.isView(stored.get('not utf-8')));
});

test('a key holds one kind: the other kind and absent keys give the default', async () => {
  const page = await Page.open();
  page.set('number', 5);
  page.set('text', '5');
  assert.equal(page.get('missing'), null);
  assert.equal(page.getInt('missing', 9), 9);
  assert.equal(page.get('number'), null);
  assert.equal(page.getInt('text', -1), -1);
  page.set('number', 'now text');
  assert.equal(page.get('number'), 'now text');
  assert.equal(page.getInt('number', 3), 3);
  assert.match(page.filePath(), /^indexeddb:velmora\/prefs$/);
});

test('the store can be closed and opened again in the same page, and in memory', async () => {
  const page = await Page.open();
  page.set('a', 'kept');
  assert.equal(page.close(), true);
  assert.equal(page.isOpen(), false);
  assert.equal(page.call('page_set_int', bytes('a'), 1), 0);
  assert.equal(page.text(), 'The store is not open');
  assert.equal(page.call('page_open_in_memory'), 1);
  assert.equal(page.hasKey('a'), false);
  page.set('memory only', 'x');
  assert.equal(page.trySave(), 1);
  assert.equal(page.filePath(), '');
  assert.equal(page.open(), null);
  assert.equal(page.get('a'), 'kept');
  assert.equal(page.hasKey('memory only'), false);
  await settle();
  assert.equal((await saved()).has('memory only'), false);
});

// --- flushing ----------------------------------------------------------------------------------------

test('nothing reaches the save before a flush, a flush writes only what changed, close flushes', async () => {
  const page = await Page.open();
  page.set('kept', 'old');
  page.set('changed', 'old');
  assert.equal(page.hasPendingChanges(), true);
  await settle();
  assert.equal((await saved()).size, 0);
  assert.equal(page.commitPending(), true);
  assert.equal(page.hasPendingChanges(), false);
  await settle();
  // Changed behind the game's back: a flush that rewrote every key would put "old" back.
  await writeBehindTheGame('kept', 'outside');
  page.set('changed', 'new');
  assert.equal(page.save(), null);
  await settle();
  page.set('closing', 'last');
  assert.equal(page.close(), true);
  await settle();
  const stored = await saved();
  assert.equal(stored.get('kept'), 'outside');
  assert.equal(stored.get('changed'), 'new');
  assert.equal(stored.get('closing'), 'last');
});

test('deleted keys leave the save and can come back', async () => {
  let page = await Page.open();
  page.set('gone', 'x');
  page.set('back', 'x');
  page.save();
  await settle();
  page.deleteKey('gone');
  page.deleteKey('back');
  page.deleteKey('never existed');
  assert.equal(page.hasKey('gone'), false);
  page.set('back', 2);
  page.save();
  await settle();
  assert.deepEqual([...(await saved()).keys()], ['back']);
  page = await reload(page);
  assert.equal(page.hasKey('gone'), false);
  assert.equal(page.getInt('back'), 2);
});

test('a tab closed before its flush completes leaves the save as the last completed flush wrote it', async () => {
  let page = await Page.open();
  page.set('coins', '100');
  page.set('zone', '500');
  page.save();
  await settle();
  page.set('coins', '40');
  page.set('zone', '0');
  page.set('chair', 'bought');
  page.deleteKey('zone');
  // The tab goes while the flush's transaction runs: had the flush more than one transaction, the
  // others would land and leave half of it.
  abortReadwriteTransactions(null, 1);
  assert.equal(page.save(), null); // handed over; the tab goes before it commits
  page.leave();
  letTransactionsCommit();
  await settle();
  page = await Page.open();
  assert.equal(page.get('coins'), '100');
  assert.equal(page.get('zone'), '500');
  assert.equal(page.hasKey('chair'), false);
});

test('a flush the browser refuses keeps its changes pending, says why, and the retry writes them', async () => {
  let page = await Page.open();
  page.set('coins', '100');
  page.set('zone', '500');
  page.save();
  await settle();
  abortReadwriteTransactions(quotaExceeded());
  page.set('coins', '250');
  page.deleteKey('zone');
  assert.equal(page.trySave(), 1); // handed over: the answer is not known yet
  assert.equal(page.hasPendingChanges(), false);
  await settle();
  assert.equal(page.hasPendingChanges(), true);
  assert.equal(page.flushProblem(), 'storage full');
  assert.match(page.flushError(), /^Store indexeddb:velmora\/prefs: a flush failed: QuotaExceededError/);
  // Nothing of the failed flush is in the save.
  assert.deepEqual([...(await saved())], [['coins', '100'], ['zone', '500']]);
  // A newer change made meanwhile wins over the failed one's value.
  page.set('coins', '300');
  // While the last answer is a failure, saving is not known to work: a retry answers false.
  assert.equal(page.trySave(), 0);
  assert.match(page.save() || '', /QuotaExceededError/);
  await settle();
  assert.equal(page.flushProblem(), 'storage full');
  letTransactionsCommit();
  assert.equal(page.trySave(), 0);
  await settle();
  assert.equal(page.flushError(), '');
  assert.equal(page.flushProblem(), '');
  assert.equal(page.hasPendingChanges(), false);
  assert.equal(page.trySave(), 1);
  page = await reload(page);
  assert.equal(page.get('coins'), '300');
  assert.equal(page.hasKey('zone'), false);
});

test('a flush started before the last one answered carries its keys, so its failure loses nothing', async () => {
  let page = await Page.open();
  // The first of two flushes fails, the second (started while the first was unanswered) commits.
  let transactions = 0;
  fake.IDBDatabase.prototype.transaction = function (names, mode, options) {
    const transaction = realTransaction.call(this, names, mode, options);
    if (mode === 'readwrite' && ++transactions === 1) endWithoutCommitting(transaction, new DOMException('disk', 'UnknownError'));
    return transaction;
  };
  page.set('first', 'a');
  page.save();
  page.set('second', 'b');
  page.save();
  await settle();
  assert.equal(transactions, 2);
  assert.equal(page.flushError(), '');
  assert.equal(page.hasPendingChanges(), false);
  page = await reload(page);
  assert.equal(page.get('first'), 'a');
  assert.equal(page.get('second'), 'b');
});

test('a save closed under the game makes flushes fail at once, keeping the changes', async (t) => {
  const closings = [
    ['by the browser', (page) => fake.forceCloseDatabase(page.m.velmoraPrefs.db), /the browser closed the save/],
    ['by a newer game in another tab', async () => (await openRaw(2)).close(),
     /a newer version of the game took the save over in another tab/],
  ];
  for (const [how, close, reason] of closings) {
    await t.test(how, async () => {
      setGlobal('indexedDB', new fake.IDBFactory());
      locks.dropAll();
      const page = await Page.open();
      page.set('coins', '5');
      await close(page);
      await settle();
      assert.equal(page.trySave(), 0);
      assert.equal(page.flushProblem(), 'the save was closed by the browser or another tab');
      assert.match(page.save(), reason);
      assert.equal(page.hasPendingChanges(), true);
      assert.equal(page.close(), false);
      page.leave();
    });
  }
});

test('hiding the page hands the pending changes to IndexedDB at once', async () => {
  const window = new EventTarget();
  const document = new EventTarget();
  document.visibilityState = 'visible';
  setGlobal('addEventListener', window.addEventListener.bind(window));
  setGlobal('document', document);
  const page = await Page.open();
  page.set('coins', '7');
  document.visibilityState = 'hidden';
  document.dispatchEvent(new Event('visibilitychange'));
  assert.equal(page.hasPendingChanges(), false);
  page.set('zone', '0');
  window.dispatchEvent(new Event('pagehide'));
  assert.equal(page.hasPendingChanges(), false);
  await settle();
  const stored = await saved();
  assert.equal(stored.get('coins'), '7');
  assert.equal(stored.get('zone'), '0');
});

// --- opening -----------------------------------------------------------------------------------------

test('a save of a newer game is refused and left untouched', async () => {
  const db = await openRaw(2, (created) => created.createObjectStore(ObjectStoreName).put('kept', 'coins'));
  db.close();
  const page = await Page.load();
  const error = page.open();
  assert.equal(error, 'Store indexeddb:velmora/prefs: written by a newer version of the game (store version 2, this game ' +
                      'knows up to 1); it is left untouched. Play it with the newer game');
  assert.equal(page.isOpen(), false);
  const again = await openRaw();
  assert.equal(again.version, 2);
  again.close();
  assert.deepEqual([...(await saved())], [['coins', 'kept']]);
});

test('a database of the same name that is not a save of this game is refused untouched', async () => {
  const db = await openRaw(1, (created) => created.createObjectStore('other').put('x', 'y'));
  db.close();
  const page = await Page.load();
  assert.match(page.open(), /^Store indexeddb:velmora\/prefs: is not a save of this game .*left untouched$/);
  const again = await openRaw();
  assert.deepEqual([...again.objectStoreNames], ['other']);
  again.close();
});

test('values the game did not write are skipped and kept, the rest loads', async () => {
  const db = await openRaw(1, (created) => {
    const objectStore = created.createObjectStore(ObjectStoreName);
    objectStore.put({ not: 'ours' }, 'object');
    objectStore.put(3.5, 'fraction');
    objectStore.put(4294967296, 'wide');
    objectStore.put('fine', 'coins');
  });
  db.close();
  const page = await Page.open();
  assert.equal(page.hasKey('object'), false);
  assert.equal(page.get('fraction'), '3.5');
  assert.equal(page.get('wide'), '4294967296');
  assert.equal(page.get('coins'), 'fine');
  page.set('coins', 'more');
  page.save();
  await settle();
  assert.deepEqual((await saved()).get('object'), { not: 'ours' });
});

test('a second tab of the game is refused while the first one plays, and opens once it is gone', async () => {
  const first = await Page.open();
  first.set('coins', '100');
  first.save();
  const second = await Page.load(); // waits for the lock a while, then gives up
  assert.match(second.open(), /already open in another tab or window of this browser/);
  assert.equal(second.isOpen(), false);
  first.leave();
  await settle();
  const third = await Page.open();
  assert.equal(third.get('coins'), '100');
});

test('a reloaded page that asks for the save before the old one let go waits for it', async () => {
  const old = await Page.open();
  old.set('coins', '100');
  old.save();
  await settle();
  const loading = Page.load();
  await settle();
  old.leave();
  const page = await loading;
  assert.equal(page.open(), null);
  assert.equal(page.get('coins'), '100');
});

test('the page asks once for persistent storage and says the answer', async () => {
  await Page.open();
  await settle();
  assert.equal(persistRequests, 1);
  assert.deepEqual(logged.filter((line) => /persistent/.test(line)), ['Velmora: the saves are in persistent storage']);
});
