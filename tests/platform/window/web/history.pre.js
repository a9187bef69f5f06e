// The browser's history as the page's back-gesture script sees it, under node: pushState and back are
// recorded, and back() answers with a popstate as a browser does (later, when the test fires it).
var popListeners = [];
var record = { pushed: 0, backs: 0, pendingPops: 0 };
globalThis.window = {
  addEventListener: function (name, listener) { if (name === 'popstate') popListeners.push(listener); },
  removeEventListener: function () {},
};
globalThis.history = {
  pushState: function () { record.pushed++; },
  back: function () { record.backs++; record.pendingPops++; },
};
// The player's back gesture: the browser goes back one entry.
Module['backGesture'] = function () { popListeners.forEach(function (l) { l({}); }); };
// The popstate events the page's own back() calls have coming, delivered now.
Module['deliverPops'] = function () {
  while (record.pendingPops > 0) { record.pendingPops--; popListeners.forEach(function (l) { l({}); }); }
};
// 0: entries pushed, 1: back steps the page took.
Module['historyRecord'] = function (what) { return what === 0 ? record.pushed : record.backs; };
