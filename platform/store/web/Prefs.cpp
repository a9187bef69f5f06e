// The store in the browser: the same keys and values as the desktop's, kept in one IndexedDB
// object store (prefs.pre.js opens it and reads every key before main; prefs.library.js is what this
// file calls).
//
// Reads and writes work on the in-memory copy, as on the desktop. A flush hands the keys changed
// since the last flush to IndexedDB as ONE readwrite transaction (puts and deletes), so it lands whole
// or not at all. IndexedDB answers later, when the transaction completes or aborts; that answer is
// collected at the next call into the store (every frame, through HasPendingChanges):
//   - Save()/TrySave()/CommitPending() answer what is known when they return: false (Save throws)
//     when the flush could not be handed over, or while the last flush that finished had failed;
//     this call is then its retry.
//   - A flush that aborts later puts its keys back among the pending changes (under any newer change
//     made since, which wins) and sets FlushError()/FlushProblem(); the next flush writes them again.
//     The first flush that completes clears both.
//   - A flush started while an earlier one is still unanswered carries the earlier one's keys too, so
//     whichever of the earlier ones fails, once the last one commits the save equals the game's memory
//     at the moment it was started.
// Close() hands the last changes over and cannot wait for the answer: a page that goes on running
// sees it at its next call into the store; a page closed before the transaction commits loses that
// transaction whole, and the save stays as the last completed flush left it. Hiding or leaving the
// page hands pending changes over at once (prefs.pre.js), without closing the store, since a page
// may come back from the browser's back-forward cache.
#include "platform/store/Prefs.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/store/KeyTable.h"
#include "platform/store/StoreException.h"

extern "C" {
int velmora_prefs_status();
int velmora_prefs_text_size(int which);
void velmora_prefs_text_copy(int which, char* dest);
int velmora_prefs_snapshot_size();
void velmora_prefs_snapshot_take(unsigned char* dest);
int velmora_prefs_flush(const unsigned char* data, int size);
int velmora_prefs_problem();
int velmora_prefs_take_outcome(int* ok, int* problem);
}

namespace Platform {
namespace {

// The texts prefs.library.js hands over.
enum Text { SaveName = 0, OpenError = 1, FlushMessage = 2 };
// prefs.pre.js's record tags and answers.
enum Tag : std::uint8_t { StringRecord = 0, IntRecord = 1, DeleteRecord = 2 };
enum Status { NotOpened = 0, Ready = 1, Failed = 2 };
enum Problem { Full = 1, Closed = 2, StorageError = 3, CutShort = 4 };

using Item = KeyTable::Item;

// One key space, and the keys of the last flush handed over, whose answer has not come yet.
struct Keys {
  KeyTable table;
  std::vector<Item*> unconfirmed;
  int lastFlush = 0;  // id of the last flush handed over
};

struct Store {
  // The browser save's keys. Read once per page; kept when the store closes, so opening it again in
  // the same page finds every key (the page cannot read IndexedDB again before it returns).
  Keys saved;
  bool savedRead = false;
  Keys memory;  // OpenInMemory's
  Keys* open = nullptr;
  std::string path;
  // The last flush's failure; kept after Close so the caller can still tell why.
  std::string flushError;
  std::string flushProblem;
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string BrowserText(int which) {
  const int size = velmora_prefs_text_size(which);
  std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) velmora_prefs_text_copy(which, text.data());
  return text;
}

// A failed flush in a few words a player understands.
const char* ProblemText(int problem) {
  switch (problem) {
    case Full: return "storage full";
    case Closed: return "the save was closed by the browser or another tab";
    case StorageError: return "browser storage error";
    case CutShort: return "saving was interrupted";
    default: return "write error";
  }
}

void NoteFlushFailure(Store& store, const std::string& message, int problem) {
  store.flushError = message;
  store.flushProblem = ProblemText(problem);
}

void NoteFlushSuccess(Store& store) {
  store.flushError.clear();
  store.flushProblem.clear();
}

// The last flush is in the save.
void Confirm(Keys& keys) {
  keys.table.Written(keys.unconfirmed);
  keys.unconfirmed.clear();
}

// The last flush failed: its keys are pending again (their values in memory are the newest).
void TakeBack(Keys& keys) {
  for (Item* item : keys.unconfirmed) {
    item->second.unconfirmed = false;
    if (!item->second.dirty) {
      item->second.dirty = true;
      keys.table.dirty.push_back(item);
    }
  }
  keys.unconfirmed.clear();
}

// Takes in the answers IndexedDB has given since the last call, oldest first. An earlier flush's
// keys ride in every later one, so only the last flush's answer moves keys.
void Collect(Store& store) {
  int ok = 0;
  int problem = 0;
  int id = 0;
  while ((id = velmora_prefs_take_outcome(&ok, &problem)) != 0) {
    Keys& keys = store.saved;
    if (ok != 0) {
      NoteFlushSuccess(store);
      if (id == keys.lastFlush) Confirm(keys);
    } else {
      NoteFlushFailure(store, BrowserText(FlushMessage), problem);
      if (id == keys.lastFlush) TakeBack(keys);
    }
  }
}

Store& OpenStore() {
  Store& store = TheStore();
  if (store.open == nullptr) throw InvalidOperationException("The store is not open");
  return store;
}

void PutLength(std::vector<unsigned char>& out, std::size_t value) {
  const auto length = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(length >> shift));
}

void PutRecord(std::vector<unsigned char>& out, const Item& item) {
  const KeyTable::Entry& entry = item.second;
  out.push_back(!entry.present ? DeleteRecord : entry.kind == KeyTable::Kind::Int ? IntRecord : StringRecord);
  PutLength(out, item.first.size());
  out.insert(out.end(), item.first.begin(), item.first.end());
  if (!entry.present) return;
  if (entry.kind == KeyTable::Kind::Int) {
    PutLength(out, static_cast<std::uint32_t>(entry.number));
  } else {
    PutLength(out, entry.text.size());
    out.insert(out.end(), entry.text.begin(), entry.text.end());
  }
}

// Reads the records prefs.pre.js wrote of every key; false when the stream is cut short.
class SnapshotReader {
public:
  explicit SnapshotReader(const std::vector<unsigned char>& bytes) : _bytes(bytes) {}

  bool Read(KeyTable::Map& entries) {
    while (_at < _bytes.size()) {
      std::uint8_t tag = 0;
      std::string key;
      KeyTable::Entry entry;
      entry.present = true;
      if (!Byte(tag) || !Bytes(key)) return false;
      if (tag == IntRecord) {
        std::uint32_t number = 0;
        if (!Word(number)) return false;
        entry.kind = KeyTable::Kind::Int;
        entry.number = static_cast<int>(number);
      } else if (tag == StringRecord) {
        if (!Bytes(entry.text)) return false;
      } else {
        return false;
      }
      entries.insert_or_assign(std::move(key), std::move(entry));
    }
    return true;
  }

private:
  bool Byte(std::uint8_t& value) {
    if (_at >= _bytes.size()) return false;
    value = _bytes[_at++];
    return true;
  }
  bool Word(std::uint32_t& value) {
    if (_bytes.size() - _at < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(_bytes[_at++]) << (8 * i);
    return true;
  }
  bool Bytes(std::string& text) {
    std::uint32_t length = 0;
    if (!Word(length) || _bytes.size() - _at < length) return false;
    text.assign(reinterpret_cast<const char*>(_bytes.data() + _at), length);
    _at += length;
    return true;
  }

  const std::vector<unsigned char>& _bytes;
  std::size_t _at = 0;
};

void ReadSave(Store& store) {
  const int size = velmora_prefs_snapshot_size();
  if (size < 0) throw StoreException("Store " + store.path + ": the keys were not read before the game started");
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  velmora_prefs_snapshot_take(bytes.data());
  KeyTable::Map entries;
  if (!SnapshotReader(bytes).Read(entries)) throw StoreException("Store " + store.path + ": the list of keys read at start is damaged");
  store.saved = Keys{};
  store.saved.table.entries = std::move(entries);
  store.savedRead = true;
}

// Hands the pending changes to IndexedDB in one transaction; "" when handed over, else why not (the
// changes stay pending and `problem` says what kind of failure it was).
std::string Flush(Store& store, int& problem) {
  problem = 0;
  Keys& keys = *store.open;
  if (keys.table.dirty.empty()) return {};
  if (&keys == &store.memory) {
    keys.table.Written(keys.table.TakeDirty());
    return {};
  }
  std::vector<unsigned char> batch;
  for (const Item* item : keys.unconfirmed) PutRecord(batch, *item);
  for (const Item* item : keys.table.dirty)
    if (!item->second.unconfirmed) PutRecord(batch, *item);
  const int id = velmora_prefs_flush(batch.data(), static_cast<int>(batch.size()));
  if (id == 0) {
    problem = velmora_prefs_problem();
    return BrowserText(FlushMessage);
  }
  for (Item* item : keys.table.TakeDirty()) {
    if (!item->second.unconfirmed) {
      item->second.unconfirmed = true;
      keys.unconfirmed.push_back(item);
    }
  }
  keys.lastFlush = id;
  return {};
}

}  // namespace

KeyTable& StoreBackend::OpenKeys() { return OpenStore().open->table; }

// The page's save is the same whatever the directory: the browser gives each site one.
void Prefs::Open(const std::string& /*directory*/) {
  Close();
  Store& store = TheStore();
  store.flushError.clear();
  store.flushProblem.clear();
  const int status = velmora_prefs_status();
  if (status == Failed) throw StoreException(BrowserText(OpenError));
  store.path = BrowserText(SaveName);
  if (status != Ready) {
    store.path.clear();
    throw StoreException("Store: the browser save was not opened before the game started (prefs.pre.js did not run)");
  }
  if (!store.savedRead) {
    try {
      ReadSave(store);
    } catch (...) {
      store.path.clear();
      throw;
    }
  }
  store.open = &store.saved;
  // Answers to flushes handed over before the last Close.
  Collect(store);
}

void Prefs::OpenInMemory() {
  Close();
  Store& store = TheStore();
  store.flushError.clear();
  store.flushProblem.clear();
  store.memory = Keys{};
  store.open = &store.memory;
  store.path.clear();
}

bool Prefs::Close() {
  Store& store = TheStore();
  Collect(store);
  if (store.open == nullptr) return true;
  const bool saved = TrySave();
  if (store.open == &store.memory) store.memory = Keys{};
  store.open = nullptr;
  store.path.clear();
  return saved;
}

bool Prefs::IsOpen() { return TheStore().open != nullptr; }

const std::string& Prefs::FilePath() { return TheStore().path; }

void Prefs::Save() {
  if (!TrySave()) throw StoreException(TheStore().flushError);
}

bool Prefs::TrySave() {
  Store& store = OpenStore();
  Collect(store);
  int problem = 0;
  const std::string error = Flush(store, problem);
  if (!error.empty()) {
    NoteFlushFailure(store, error, problem);
    return false;
  }
  // Handed over; its answer comes later. While the last answer was a failure, this is its retry,
  // and saving is not known to work yet.
  return store.flushError.empty();
}

bool Prefs::CommitPending() { return !HasPendingChanges() || TrySave(); }

bool Prefs::HasPendingChanges() {
  Store& store = TheStore();
  Collect(store);
  return store.open != nullptr && !store.open->table.dirty.empty();
}

const std::string& Prefs::FlushError() {
  Store& store = TheStore();
  Collect(store);
  return store.flushError;
}

const std::string& Prefs::FlushProblem() {
  Store& store = TheStore();
  Collect(store);
  return store.flushProblem;
}

// Every completed flush is in the database itself: there is nothing to copy.
bool Prefs::Checkpoint() {
  OpenStore();
  return true;
}

}  // namespace Platform

// The page is being hidden or closed (prefs.pre.js): hand every pending change to IndexedDB now,
// while the page still runs.
extern "C" EMSCRIPTEN_KEEPALIVE void velmora_prefs_page_hidden() {
  if (Platform::Prefs::IsOpen()) Platform::Prefs::CommitPending();
}
