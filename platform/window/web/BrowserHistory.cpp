#include "platform/window/web/BrowserHistory.h"

#include <emscripten/emscripten.h>

#include "platform/input/Input.h"

// The entries the page pushed, and the back steps it took itself (their popstate is no gesture).
EM_JS(void, velmora_history_sync, (int targets), {
  var h = Module.velmoraHistory;
  if (!h) {
    h = Module.velmoraHistory = { depth: 0, ignore: 0 };
    window.addEventListener('popstate', function () {
      if (h.ignore > 0) { h.ignore--; return; }
      if (h.depth > 0) { h.depth--; _velmora_history_back(); }
    });
  }
  while (h.depth < targets) {
    h.depth++;
    history.pushState({ velmoraDialog: h.depth }, "");
  }
  while (h.depth > targets) {
    h.depth--;
    h.ignore++;
    history.back();
  }
});

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_history_back() { Platform::Input::PressBack(); }

namespace Platform {

void BrowserHistory::Sync() { velmora_history_sync(Input::backTargets()); }

}  // namespace Platform
