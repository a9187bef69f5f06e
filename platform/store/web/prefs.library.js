// What Prefs.cpp calls in the browser: thin doors onto the save that prefs.pre.js opened before main.
// Bytes only cross here (the key records, the texts), copied into memory the game allocated.
mergeInto(LibraryManager.library, {
  // 1 when every key was read, 2 when opening failed, 0 when the save was never opened.
  velmora_prefs_status: function () {
    var store = Module['velmoraPrefs'];
    if (!store) return 0;
    return store.status === 'ready' ? 1 : store.status === 'failed' ? 2 : 0;
  },

  // The texts the game may read: 0 the save's name, 1 why opening failed, 2 the last flush message.
  $velmoraPrefsText: function (which) {
    var store = Module['velmoraPrefs'];
    if (!store) return new Uint8Array(0);
    var text = which === 0 ? store.displayName : which === 1 ? store.openError : store.message;
    return new TextEncoder().encode(text || '');
  },
  velmora_prefs_text_size__deps: ['$velmoraPrefsText'],
  velmora_prefs_text_size: function (which) {
    return velmoraPrefsText(which).length;
  },
  velmora_prefs_text_copy__deps: ['$velmoraPrefsText'],
  velmora_prefs_text_copy: function (which, dest) {
    HEAPU8.set(velmoraPrefsText(which), dest);
  },

  // The keys read at start: their size (-1 once taken), then a copy that hands them over.
  velmora_prefs_snapshot_size: function () {
    var store = Module['velmoraPrefs'];
    return store && store.snapshot ? store.snapshot.length : -1;
  },
  velmora_prefs_snapshot_take: function (dest) {
    var store = Module['velmoraPrefs'];
    HEAPU8.set(store.snapshot, dest);
    store.snapshot = null;
  },

  // Starts one transaction of the records at data[0, size); its id, or 0 when it could not start.
  velmora_prefs_flush: function (data, size) {
    var store = Module['velmoraPrefs'];
    if (!store) return 0;
    return store.flush(HEAPU8.slice(data, data + size));
  },
  // Why the last flush could not start (0 when it did).
  velmora_prefs_problem: function () {
    var store = Module['velmoraPrefs'];
    return store ? store.problem : 0;
  },

  // The next finished flush: its id (0 when none), whether it committed, and why not; its message
  // becomes text 2.
  velmora_prefs_take_outcome: function (okOut, problemOut) {
    var store = Module['velmoraPrefs'];
    var outcome = store ? store.takeOutcome() : null;
    if (!outcome) return 0;
    HEAP32[okOut >> 2] = outcome.ok ? 1 : 0;
    HEAP32[problemOut >> 2] = outcome.problem;
    store.message = outcome.message;
    return outcome.id;
  },
});
