// The page as the browser audio's script sees it, under node: a window and a document that count
// the gesture listeners added, and a Web Audio context that records what it was asked.
var listeners = { added: 0, removed: 0 };
globalThis.window = {
  addEventListener: function () { listeners.added++; },
  removeEventListener: function () { listeners.removed++; },
};
globalThis.document = { hidden: false, addEventListener: function () {}, removeEventListener: function () {} };
Module['gestureListeners'] = function () { return listeners.added - listeners.removed; };
