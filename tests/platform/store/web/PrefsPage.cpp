// The store as a page of the game sees it, callable from the node tests (prefs.test.js): each test
// loads this program as a fresh page, calls the store between turns of the event loop (where
// IndexedDB answers), and reloads it to see what a player would find.
//
// Texts cross as (pointer, length) so that any bytes do; answers come back through Result().
#include <emscripten/emscripten.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "platform/store/Prefs.h"

using Platform::Prefs;

namespace {

std::string result;

std::string Text(const char* data, int size) { return std::string(data, static_cast<std::size_t>(size)); }

// Runs a call that may throw; 1 when it returned, 0 with the error's message as the result.
template <typename Call>
int Guarded(Call call) {
  try {
    call();
    return 1;
  } catch (const std::exception& error) {
    result = error.what();
    return 0;
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* page_result() { return result.data(); }
EMSCRIPTEN_KEEPALIVE int page_result_size() { return static_cast<int>(result.size()); }

EMSCRIPTEN_KEEPALIVE int page_open() { return Guarded([] { Prefs::Open("saves"); }); }
EMSCRIPTEN_KEEPALIVE int page_open_in_memory() { return Guarded([] { Prefs::OpenInMemory(); }); }
EMSCRIPTEN_KEEPALIVE int page_close() { return Prefs::Close() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int page_is_open() { return Prefs::IsOpen() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int page_set_string(const char* key, int keySize, const char* value, int valueSize) {
  return Guarded([&] { Prefs::SetString(Text(key, keySize), Text(value, valueSize)); });
}
EMSCRIPTEN_KEEPALIVE int page_set_int(const char* key, int keySize, int value) {
  return Guarded([&] { Prefs::SetInt(Text(key, keySize), value); });
}
// 1 with the value as the result, 0 when the key holds no string, -1 when the call failed (the
// message as the result).
EMSCRIPTEN_KEEPALIVE int page_get_string(const char* key, int keySize) {
  int found = 0;
  if (!Guarded([&] {
        const std::string name = Text(key, keySize);
        // Two different defaults answer apart only when the key holds no string.
        const std::string value = Prefs::GetString(name, "\x01a");
        found = value == Prefs::GetString(name, "\x01b") ? 1 : 0;
        if (found != 0) result = value;
      }))
    return -1;
  return found;
}
EMSCRIPTEN_KEEPALIVE int page_get_int(const char* key, int keySize, int defaultValue) {
  int value = defaultValue;
  Guarded([&] { value = Prefs::GetInt(Text(key, keySize), defaultValue); });
  return value;
}
EMSCRIPTEN_KEEPALIVE int page_has_key(const char* key, int keySize) {
  bool has = false;
  Guarded([&] { has = Prefs::HasKey(Text(key, keySize)); });
  return has ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int page_delete_key(const char* key, int keySize) {
  return Guarded([&] { Prefs::DeleteKey(Text(key, keySize)); });
}

EMSCRIPTEN_KEEPALIVE int page_save() { return Guarded([] { Prefs::Save(); }); }
EMSCRIPTEN_KEEPALIVE int page_try_save() {
  int saved = 0;
  if (!Guarded([&] { saved = Prefs::TrySave() ? 1 : 0; })) return -1;
  return saved;
}
EMSCRIPTEN_KEEPALIVE int page_commit_pending() { return Prefs::CommitPending() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE int page_has_pending_changes() { return Prefs::HasPendingChanges() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void page_flush_error() { result = Prefs::FlushError(); }
EMSCRIPTEN_KEEPALIVE void page_flush_problem() { result = Prefs::FlushProblem(); }
EMSCRIPTEN_KEEPALIVE void page_file_path() { result = Prefs::FilePath(); }
EMSCRIPTEN_KEEPALIVE int page_checkpoint() {
  int done = 0;
  if (!Guarded([&] { done = Prefs::Checkpoint() ? 1 : 0; })) return -1;
  return done;
}

}  // extern "C"
