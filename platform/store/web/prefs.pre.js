// The game's saves in the browser: every key lives in one IndexedDB object store.
//
// Before the game's main starts, this takes the save's lock (one tab of the game at a time), opens
// the database and reads every key into memory; Prefs::Open takes them from here. A flush from the
// game is one readwrite transaction of puts and deletes, so it lands whole or not at all: a tab
// closed in the middle of one leaves the save as the last completed flush wrote it.
//
// The flush's answer comes later, when IndexedDB completes or aborts the transaction. It waits in
// `outcomes` until the game collects it (Prefs asks at every call), so nothing calls into the game
// from IndexedDB's callbacks.
//
// Keys and values are the game's bytes: text that is valid UTF-8 is stored as a string (what the
// browser's developer tools show), other bytes as binary; integers as numbers. Nothing stored is
// ever evaluated.
(function () {
  'use strict';

  var DatabaseName = 'velmora';
  var ObjectStoreName = 'prefs';
  // The layout of the save, kept as the database's version; the same number as Prefs::StoreVersion.
  // A save of a later version was written by a newer game: it is refused untouched.
  var StoreVersion = 1;
  var LockName = 'velmora-save';
  var LockWaitMilliseconds = 2000;
  var DependencyName = 'velmora-prefs';
  var DisplayName = 'indexeddb:' + DatabaseName + '/' + ObjectStoreName;

  // Why a flush failed, in the kinds the game tells the player (Prefs.cpp's ProblemText).
  var Problem = { None: 0, Full: 1, Closed: 2, Storage: 3, CutShort: 4 };

  // Record tags of the byte streams exchanged with the game (Prefs.cpp reads and writes the same).
  var Tag = { String: 0, Int: 1, Delete: 2 };

  var utf8 = new TextEncoder();
  var strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

  var store = {
    displayName: DisplayName,
    status: 'opening', // then 'ready' or 'failed'
    openError: '',
    snapshot: null, // every key read at start (a byte stream), until Prefs::Open takes it
    db: null,
    closedReason: '',
    nextFlushId: 1,
    outcomes: [], // finished flushes the game has not collected yet: {id, ok, problem, message}
    problem: Problem.None, // why the last flush could not even start, and in words:
    message: '',
  };
  Module['velmoraPrefs'] = store;

  function isBinary(value) {
    return Object.prototype.toString.call(value) === '[object ArrayBuffer]' || ArrayBuffer.isView(value);
  }

  function bytesOfBinary(value) {
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    return new Uint8Array(value);
  }

  // Text with a lone surrogate has no UTF-8 form; the game never writes one.
  var loneSurrogate = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/;

  // The game's bytes of a stored key or text value; null for what the game cannot have written.
  function bytesOfStored(value) {
    if (typeof value === 'string') return loneSurrogate.test(value) ? null : utf8.encode(value);
    if (isBinary(value)) return bytesOfBinary(value);
    return null;
  }

  // How the game's bytes are stored: a string when they are UTF-8, else an ArrayBuffer (a key) or a
  // Uint8Array (a value) of a copy of them.
  function storedOfBytes(bytes, asKey) {
    try {
      return strictUtf8.decode(bytes);
    } catch (notUtf8) {
      var copy = bytes.slice();
      return asKey ? copy.buffer : copy;
    }
  }

  function describe(error) {
    if (!error) return 'cut short before it completed (the page was closed or the browser stopped it)';
    return (error.name ? error.name + ': ' : '') + (error.message || String(error));
  }

  function problemOf(error) {
    if (!error) return Problem.CutShort;
    if (error.name === 'QuotaExceededError') return Problem.Full;
    if (error.name === 'InvalidStateError') return Problem.Closed;
    return Problem.Storage;
  }

  function failure(what, error) {
    return new Error('Store ' + DisplayName + ': ' + what + (error ? ': ' + describe(error) : ''));
  }

  // Every readable key as a byte stream: tag, key length, key, then the value (length and bytes of a
  // string, or a 32-bit integer), all little-endian.
  function encodeSnapshot(keys, values) {
    var records = [];
    var size = 0;
    for (var i = 0; i < keys.length; ++i) {
      var key = bytesOfStored(keys[i]);
      var value = values[i];
      var record = null;
      if (key === null) {
        record = null;
      } else if (typeof value === 'number' && Number.isInteger(value) && value >= -2147483648 && value <= 2147483647) {
        record = { key: key, number: value };
      } else if (typeof value === 'number') {
        // Not a 32-bit integer: the game reads it as its text, as the desktop store does.
        record = { key: key, text: utf8.encode(String(value)) };
      } else {
        var text = bytesOfStored(value);
        if (text !== null) record = { key: key, text: text };
      }
      if (record === null) {
        // Written by something else: left in the save untouched, invisible to the game.
        console.warn('Velmora: ' + DisplayName + ': skipped key ' + JSON.stringify(String(keys[i])) +
                     ': it is not a string or integer this game wrote');
        continue;
      }
      records.push(record);
      size += 1 + 4 + record.key.length + 4 + (record.text ? record.text.length : 0);
    }
    var bytes = new Uint8Array(size);
    var view = new DataView(bytes.buffer);
    var at = 0;
    records.forEach(function (record) {
      view.setUint8(at, record.text ? Tag.String : Tag.Int);
      view.setUint32(at + 1, record.key.length, true);
      bytes.set(record.key, at + 5);
      at += 5 + record.key.length;
      if (record.text) {
        view.setUint32(at, record.text.length, true);
        bytes.set(record.text, at + 4);
        at += 4 + record.text.length;
      } else {
        view.setInt32(at, record.number, true);
        at += 4;
      }
    });
    return bytes;
  }

  // The game's flush: the same records, with Tag.Delete (and no value) for a removed key.
  function decodeBatch(bytes) {
    var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    var operations = [];
    var at = 0;
    while (at < bytes.length) {
      var tag = view.getUint8(at);
      var keyLength = view.getUint32(at + 1, true);
      var key = storedOfBytes(bytes.subarray(at + 5, at + 5 + keyLength), true);
      at += 5 + keyLength;
      if (tag === Tag.Delete) {
        operations.push({ key: key, remove: true });
      } else if (tag === Tag.Int) {
        operations.push({ key: key, value: view.getInt32(at, true) });
        at += 4;
      } else if (tag === Tag.String) {
        var length = view.getUint32(at, true);
        operations.push({ key: key, value: storedOfBytes(bytes.subarray(at + 4, at + 4 + length), false) });
        at += 4 + length;
      } else {
        throw new Error('unknown record tag ' + tag);
      }
    }
    return operations;
  }

  // Starts one readwrite transaction writing `bytes` (decodeBatch's stream); its id, or 0 when it
  // could not start (problem and message say why).
  store.flush = function (bytes) {
    store.problem = Problem.None;
    store.message = '';
    var db = store.db;
    if (!db) {
      store.problem = Problem.Closed;
      store.message = 'Store ' + DisplayName + ': cannot start a flush: ' + (store.closedReason || 'the save is not open');
      return 0;
    }
    var transaction = null;
    try {
      var operations = decodeBatch(bytes);
      transaction = db.transaction(ObjectStoreName, 'readwrite');
      var objectStore = transaction.objectStore(ObjectStoreName);
      operations.forEach(function (operation) {
        if (operation.remove) objectStore.delete(operation.key);
        else objectStore.put(operation.value, operation.key);
      });
    } catch (error) {
      if (transaction) {
        try { transaction.abort(); } catch (alreadyOver) { /* nothing was written */ }
      }
      store.problem = problemOf(error);
      store.message = failure('cannot start a flush', error).message;
      return 0;
    }
    var id = store.nextFlushId++;
    transaction.oncomplete = function () {
      store.outcomes.push({ id: id, ok: true, problem: Problem.None, message: '' });
    };
    transaction.onabort = function () {
      var error = transaction.error;
      store.outcomes.push({ id: id, ok: false, problem: problemOf(error), message: failure('a flush failed', error || null).message });
    };
    // Nothing more comes in this transaction: committing now lets it finish sooner, which matters
    // when the page is being hidden or closed.
    if (typeof transaction.commit === 'function') transaction.commit();
    return id;
  };

  store.takeOutcome = function () {
    return store.outcomes.shift() || null;
  };

  // Resolves true with the lock held for as long as the page lives, false when the browser has no
  // Web Locks (nothing to refuse with), and rejects when another tab holds it. A reloaded page asks
  // a moment before the browser has taken the lock back from the page it replaces, so a held lock
  // is waited for a little before refusing.
  function takeLock() {
    var locks = typeof navigator !== 'undefined' ? navigator.locks : undefined;
    if (!locks || typeof locks.request !== 'function') return Promise.resolve(false);
    var refusal = new Error('Velmora is already open in another tab or window of this browser; play on there, or ' +
                            'close it there and reload this page');
    return new Promise(function (resolve, reject) {
      var giveUp = typeof AbortController === 'function' ? new AbortController() : null;
      var timer = giveUp ? setTimeout(function () { giveUp.abort(); }, LockWaitMilliseconds) : 0;
      locks.request(LockName, giveUp ? { signal: giveUp.signal } : { ifAvailable: true }, function (lock) {
        clearTimeout(timer);
        if (!lock) {
          reject(refusal);
          return undefined;
        }
        resolve(true);
        return new Promise(function () {}); // held until the page goes away
      }).catch(function (error) {
        clearTimeout(timer);
        if (error && error.name === 'AbortError') {
          reject(refusal);
          return;
        }
        // A page the browser gives no locks to (an opaque origin): play on without the refusal.
        console.log('Velmora: no save lock (' + describe(error) + '); a second tab of the game is not refused');
        resolve(false);
      });
    });
  }

  // The version of a save this game cannot read; nothing is created or changed while asking.
  function refuseNewer() {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(DatabaseName);
      request.onupgradeneeded = function () { request.transaction.abort(); };
      request.onsuccess = function () {
        var version = request.result.version;
        request.result.close();
        reject(new Error('Store ' + DisplayName + ': written by a newer version of the game (store version ' + version +
                         ', this game knows up to ' + StoreVersion + '); it is left untouched. Play it with the newer game'));
      };
      request.onerror = function () { reject(failure('cannot open', request.error)); };
    });
  }

  function openDatabase() {
    return new Promise(function (resolve, reject) {
      if (typeof indexedDB === 'undefined' || !indexedDB) {
        reject(failure('this browser keeps no saves for the page (no IndexedDB; a private window?)'));
        return;
      }
      var request = indexedDB.open(DatabaseName, StoreVersion);
      request.onupgradeneeded = function (event) {
        // A new save (version 0). Later layouts of the save are migrated here, from event.oldVersion.
        if (event.oldVersion === 0) request.result.createObjectStore(ObjectStoreName);
      };
      request.onblocked = function () {
        console.log('Velmora: waiting for another tab of the game to let go of the save');
      };
      request.onsuccess = function () { resolve(request.result); };
      request.onerror = function (event) {
        if (event && typeof event.preventDefault === 'function') event.preventDefault();
        var error = request.error;
        if (error && error.name === 'VersionError') refuseNewer().then(resolve, reject);
        else reject(failure('cannot open', error));
      };
    });
  }

  function readEverything(db) {
    return new Promise(function (resolve, reject) {
      var transaction = db.transaction(ObjectStoreName, 'readonly');
      var objectStore = transaction.objectStore(ObjectStoreName);
      var keys = objectStore.getAllKeys();
      var values = objectStore.getAll();
      transaction.oncomplete = function () { resolve(encodeSnapshot(keys.result, values.result)); };
      transaction.onabort = function () { reject(failure('cannot read the keys', transaction.error)); };
    });
  }

  function adopt(db) {
    if (!db.objectStoreNames.contains(ObjectStoreName)) {
      db.close();
      throw failure('is not a save of this game (the database has no "' + ObjectStoreName + '" store); it is left untouched');
    }
    store.db = db;
    // A newer game in another tab wants to change the layout: let it, and save no more here.
    db.onversionchange = function () {
      db.close();
      store.db = null;
      store.closedReason = 'a newer version of the game took the save over in another tab';
    };
    // The browser closed it (the site's data cleared, the disk gone).
    db.onclose = function () {
      store.db = null;
      store.closedReason = 'the browser closed the save';
    };
    return readEverything(db);
  }

  function askToPersist() {
    var storage = typeof navigator !== 'undefined' ? navigator.storage : undefined;
    if (!storage || typeof storage.persist !== 'function') {
      console.log('Velmora: this browser cannot be asked to keep the saves; it may clear them when storage runs short');
      return;
    }
    var already = typeof storage.persisted === 'function' ? storage.persisted() : Promise.resolve(false);
    already.then(function (persisted) {
      return persisted || storage.persist();
    }).then(function (granted) {
      console.log(granted ? 'Velmora: the saves are in persistent storage'
                          : 'Velmora: the browser did not make the saves persistent; it may clear them when storage runs short');
    }, function (error) {
      console.log('Velmora: asking to keep the saves failed: ' + describe(error));
    });
  }

  // Leaving the page (another tab, the home screen, closing it): hand everything pending to
  // IndexedDB now, while the page still runs; the frame loop may not get another frame.
  function flushWhenHidden() {
    if (typeof document === 'undefined' || typeof addEventListener !== 'function') return;
    var flushNow = function () {
      var pageHidden = Module['_velmora_prefs_page_hidden'];
      if (!Module['calledRun'] || typeof pageHidden !== 'function') return;
      try {
        pageHidden();
      } catch (error) {
        console.log('Velmora: the last flush could not start: ' + describe(error));
      }
    };
    addEventListener('pagehide', flushNow);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') flushNow();
    });
  }

  function start() {
    addRunDependency(DependencyName);
    takeLock()
      .then(openDatabase)
      .then(adopt)
      .then(function (snapshot) {
        store.snapshot = snapshot;
        store.status = 'ready';
      }, function (error) {
        if (store.db) store.db.close();
        store.db = null;
        store.status = 'failed';
        store.openError = error && error.message ? error.message : String(error);
      })
      .then(function () { removeRunDependency(DependencyName); });
    askToPersist();
    flushWhenHidden();
  }

  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(start);
})();
