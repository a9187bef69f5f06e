// Loads the page's navigation module (Recast/Detour for the browser, copied beside the game into
// recast/) before the game starts: main runs only once the bridge to it is made.
(function () {
  'use strict';
  function load() {
    addRunDependency('navigation');
    var node = typeof process === 'object' && typeof require === 'function';
    var dir = node ? (process.env.VELMORA_RECAST_DIR || require('path').join(__dirname, 'recast'))
                   : new URL('recast/', scriptDirectory || document.baseURI).href;
    var glue = node ? require('url').pathToFileURL(require('path').join(dir, 'recast-navigation.wasm.js')).href
                    : dir + 'recast-navigation.wasm.js';
    // A classic script loads the module's ES build through import(), kept out of the parser's way.
    var importModule = new Function('url', 'return import(url);');
    Promise.resolve().then(function () {
      var options = {};
      if (node) options.wasmBinary = require('fs').readFileSync(require('path').join(dir, 'recast-navigation.wasm.wasm'));
      return importModule(glue).then(function (m) { return m.default(options); });
    }).then(function (recast) {
      Module['velmoraNavigation'] = createNavigationBridge(recast);
      removeRunDependency('navigation');
    }, function (error) {
      var message = 'navigation: the navigation module did not load from ' + dir + ': ' + (error && error.message || error);
      err(message);
      abort(message);
    });
  }
  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(load);
})();
