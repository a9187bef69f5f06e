#include "platform/store/Prefs.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/core/EngineWorld.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileAccess.h"
#include "platform/store/DirectoryLock.h"
#include "platform/store/KeyTable.h"
#include "platform/store/StoreException.h"

namespace Platform {
namespace {

struct Store {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_stmt* rollback = nullptr;
  std::string path;
  KeyTable keys;
  std::unique_ptr<DirectoryLock> lock;
  // The last flush's failure; kept after Close so the caller can still tell why.
  std::string flushError;
  std::string flushProblem;
  int lockWait = Prefs::LockWaitMilliseconds;  // what the next flush waits for another program's lock

  // A world that ends with its store open lets go of the file and its lock; what was not flushed is
  // lost, as when the program ends without closing the store.
  ~Store();
};

void ReleaseConnection(Store& store);
Store::~Store() { ReleaseConnection(*this); }

Store& TheStore() { return InWorld<Store>(); }

const std::string& DisplayPath(const Store& store) {
  static const std::string memory = ":memory:";
  return store.path.empty() ? memory : store.path;
}

// Pass a null db when the cause is not an SQLite error; otherwise the connection's latest message
// is appended, so no other call on it may come in between.
[[noreturn]] void Fail(const Store& store, const std::string& what, sqlite3* db) {
  std::string message = "Store " + DisplayPath(store) + ": " + what;
  if (db != nullptr) message += ": " + std::string(sqlite3_errmsg(db));
  throw StoreException(message);
}

void Exec(Store& store, const char* sql, const char* what) {
  char* error = nullptr;
  if (sqlite3_exec(store.db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied before sqlite3_free, because the message belongs to SQLite's allocator and the
    // exception outlives it.
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw StoreException("Store " + DisplayPath(store) + ": " + what + ": " + message);
  }
}

sqlite3_stmt* Prepare(Store& store, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(store.db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail(store, "cannot prepare a statement", store.db);
  return statement;
}

// Also cleans up after a half-finished Connect: finalizing a null statement does nothing, and a
// failed sqlite3_open_v2 can still leave a handle that must be closed. The flush texts are left
// alone on purpose, as they outlive the connection.
void ReleaseConnection(Store& store) {
  for (sqlite3_stmt** statement : {&store.upsert, &store.remove, &store.begin, &store.commit, &store.rollback}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  if (store.db != nullptr) sqlite3_close_v2(store.db);
  store.db = nullptr;
  store.keys.Clear();
  store.path.clear();
  // Released last, so another copy of the game cannot enter the directory while this connection is
  // still open.
  store.lock.reset();
}

// A failed write in a few words a player understands.
const char* ProblemOf(int code) {
  // The low byte of an extended code is its primary code: SQLITE_IOERR_NOMEM is 3082, and 3082 &
  // 0xff is 10, SQLITE_IOERR. The full code is then compared to tell memory from disk.
  switch (code & 0xff) {
    case SQLITE_FULL: return "disk full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "the save is locked by another program";
    case SQLITE_IOERR: return (code == SQLITE_IOERR_NOMEM) ? "out of memory" : "disk error";
    case SQLITE_READONLY:
    case SQLITE_PERM: return "the save file can't be written";
    default: return "write error";
  }
}

void SetLockWait(Store& store, int milliseconds) {
  store.lockWait = milliseconds;
  sqlite3_busy_timeout(store.db, milliseconds);
}

void NoteFlushFailure(Store& store, const std::string& message, int code) {
  store.flushError = message;
  store.flushProblem = ProblemOf(code);
  // Retries while the fault lasts wait only briefly for a lock, so the game does not stall.
  SetLockWait(store, Prefs::RetryLockWaitMilliseconds);
}

void NoteFlushSuccess(Store& store) {
  if (store.flushError.empty()) return;
  store.flushError.clear();
  store.flushProblem.clear();
  SetLockWait(store, Prefs::LockWaitMilliseconds);
}

Store& OpenStore() {
  Store& store = TheStore();
  if (store.db == nullptr) throw InvalidOperationException("The store is not open");
  return store;
}

void ReadAll(Store& store) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(store.db, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
    Fail(store, "cannot read the keys", store.db);
  int step;
  while ((step = sqlite3_step(select)) == SQLITE_ROW) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The length comes from SQLite rather than from a terminator, so a key with a zero byte inside
    // survives. The text is fetched first because sqlite3_column_bytes then counts that same UTF-8
    // form.
    std::string key(keyText != nullptr ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
    KeyTable::Entry entry;
    entry.present = true;
    const sqlite3_int64 number = sqlite3_column_int64(select, 1);
    // An integer outside the range of int is kept as text: 3000000000 is above 2147483647, so it
    // becomes the string "3000000000" and GetInt answers its default for that key.
    if (sqlite3_column_type(select, 1) == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max()) {
      entry.kind = KeyTable::Kind::Int;
      entry.number = static_cast<int>(number);
    } else {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
      entry.kind = KeyTable::Kind::String;
      entry.text.assign(text != nullptr ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
    }
    store.keys.entries.insert_or_assign(std::move(key), std::move(entry));
  }
  // Finalized before the check, since Fail throws and the statement would otherwise leak.
  sqlite3_finalize(select);
  if (step != SQLITE_DONE) Fail(store, "cannot read the keys", store.db);
}

// Whether the file already holds the table of keys (reading only; a file that is not a database
// fails here).
bool HasTableOfKeys(Store& store) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(store.db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'", -1, &select,
                         nullptr) != SQLITE_OK)
    Fail(store, "cannot open", store.db);
  const int step = sqlite3_step(select);
  sqlite3_finalize(select);
  if (step != SQLITE_ROW && step != SQLITE_DONE) Fail(store, "cannot open", store.db);
  return step == SQLITE_ROW;
}

int StoredVersion(Store& store) {
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(store.db, "PRAGMA user_version", -1, &select, nullptr) != SQLITE_OK)
    Fail(store, "cannot open", store.db);
  const int step = sqlite3_step(select);
  // SQLite reports 0 for a file whose version was never set, so a new file passes
  // RefuseNewerVersion.
  const int version = step == SQLITE_ROW ? sqlite3_column_int(select, 0) : 0;
  sqlite3_finalize(select);
  if (step != SQLITE_ROW) Fail(store, "cannot open", store.db);
  return version;
}

void RefuseNewerVersion(Store& store) {
  const int version = StoredVersion(store);
  if (version <= Prefs::StoreVersion) return;
  throw StoreException("Store " + DisplayPath(store) + ": written by a newer version of the game (store version " +
                       std::to_string(version) + ", this game knows up to " + std::to_string(Prefs::StoreVersion) +
                       "); it is left untouched. Play it with the newer game");
}

// The save, its journal and its index are files of the data directory itself: a link would put the
// save elsewhere (and a sync tool or a cleaner would see another file), a FIFO or a device would
// block the start or feed it garbage. Refused as found, before anything is opened.
void RequirePlainFiles(const std::string& path) {
  for (const std::string& file : {path, path + "-wal", path + "-shm"}) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || S_ISREG(info.st_mode)) continue;
    throw StoreException("Store " + file + ": expected a regular file, got " + FileAccess::KindOf(info.st_mode) +
                         (S_ISLNK(info.st_mode) ? "; the game keeps its save in the data directory itself, never through a link"
                                                : "; it is left untouched"));
  }
}

void Connect(Store& store, const std::string& target) {
  int rc = sqlite3_open_v2(target.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  if (rc != SQLITE_OK) Fail(store, "cannot open", store.db);
  sqlite3_extended_result_codes(store.db, 1);
  SetLockWait(store, Prefs::LockWaitMilliseconds);
  if (sqlite3_db_readonly(store.db, "main") == 1) Fail(store, "the file is read-only", nullptr);
  // Every key is read and the version checked before anything is written: a damaged file, or one
  // of a newer game, is refused as it was found.
  const bool existing = HasTableOfKeys(store);
  if (existing) ReadAll(store);
  RefuseNewerVersion(store);
  // A file that is not a database fails at the first statement that touches it.
  Exec(store, "PRAGMA journal_mode=WAL", "cannot open");
  Exec(store, "PRAGMA synchronous=NORMAL", "cannot open");
  Exec(store, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
       "cannot create the table of keys");
  // A real write: a store that cannot be written is refused now, not at the first flush.
  Exec(store, ("PRAGMA user_version=" + std::to_string(Prefs::StoreVersion)).c_str(), "cannot write");
  store.upsert = Prepare(store, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value=excluded.value");
  store.remove = Prepare(store, "DELETE FROM prefs WHERE key=?1");
  store.begin = Prepare(store, "BEGIN IMMEDIATE");
  store.commit = Prepare(store, "COMMIT");
  store.rollback = Prepare(store, "ROLLBACK");
}

// Counts the blocks open to ordinary users, not those reserved for root. When statvfs itself fails
// the answer is false, and the original error stands.
bool DiskIsFull(const std::string& directory) {
  struct statvfs disk {};
  return ::statvfs(directory.c_str(), &disk) == 0 && disk.f_bavail == 0;
}

void OpenAt(const std::string& directory, const std::string& path, const std::string& target) {
  Prefs::Close();
  Store& store = TheStore();
  store.flushError.clear();
  store.flushProblem.clear();
  // Set before connecting, because the error messages read it through DisplayPath.
  store.path = path;
  try {
    // Taken before SQLite touches the file, so a second copy is turned away without opening the
    // database.
    if (!directory.empty()) store.lock = std::make_unique<DirectoryLock>(directory);
    Connect(store, target);
  } catch (const StoreException& error) {
    ReleaseConnection(store);
    // SQLite tells a full disk at open as an I/O error of its index file; say what it is.
    if (!directory.empty() && DiskIsFull(directory)) throw StoreException(std::string(error.what()) + " (the disk is full)");
    throw;
  } catch (...) {
    ReleaseConnection(store);
    throw;
  }
}

// The reset makes the statement ready for its next use, and after a failed step it leaves the
// error on the connection, where Flush reads it.
bool Run(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

bool WriteEntry(Store& store, const KeyTable::Item& item) {
  const std::string& key = item.first;
  const KeyTable::Entry& entry = item.second;
  // Deleting a key the file never held, such as one set and deleted between two flushes, matches
  // no row and still succeeds.
  if (!entry.present) {
    sqlite3_bind_text(store.remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const bool ok = Run(store.remove);
    sqlite3_clear_bindings(store.remove);
    return ok;
  }
  // SQLITE_STATIC makes SQLite use the entry's own bytes without a copy, so the entry must not
  // change until Run returns. Clearing the bindings afterwards drops those pointers.
  sqlite3_bind_text(store.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (entry.kind == KeyTable::Kind::Int)
    sqlite3_bind_int(store.upsert, 2, entry.number);
  else
    sqlite3_bind_text(store.upsert, 2, entry.text.data(), static_cast<int>(entry.text.size()), SQLITE_STATIC);
  const bool ok = Run(store.upsert);
  sqlite3_clear_bindings(store.upsert);
  return ok;
}

// Writes the pending changes in one transaction; "" when written, else the error (the changes stay
// pending and `code` holds SQLite's answer).
std::string Flush(Store& store, int& code) {
  code = SQLITE_OK;
  if (store.keys.dirty.empty()) return {};
  if (!Run(store.begin)) {
    code = sqlite3_extended_errcode(store.db);
    return "Store " + DisplayPath(store) + ": cannot start a flush: " + sqlite3_errmsg(store.db);
  }
  // Walks dirty without taking it, so a return on failure leaves the marks and the list as they
  // were for the next try.
  for (const KeyTable::Item* item : store.keys.dirty) {
    if (!WriteEntry(store, *item)) {
      code = sqlite3_extended_errcode(store.db);
      const std::string message = sqlite3_errmsg(store.db);
      // SQLite rolls back by itself after some errors, such as a full disk; autocommit is then on
      // again and a ROLLBACK would fail. The code and message are copied first because the
      // rollback replaces them.
      if (sqlite3_get_autocommit(store.db) == 0) Run(store.rollback);
      return "Store " + DisplayPath(store) + ": cannot write key \"" + item->first + "\": " + message;
    }
  }
  if (!Run(store.commit)) {
    code = sqlite3_extended_errcode(store.db);
    const std::string message = sqlite3_errmsg(store.db);
    if (sqlite3_get_autocommit(store.db) == 0) Run(store.rollback);
    return "Store " + DisplayPath(store) + ": cannot finish a flush: " + message;
  }
  // Written: forget the change marks, and drop deleted keys from memory.
  store.keys.Written(store.keys.TakeDirty());
  return {};
}

}  // namespace

KeyTable& StoreBackend::OpenKeys() { return OpenStore().keys; }

void Prefs::Open(const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error || !fs::is_directory(directory))
    throw StoreException("Store " + directory + ": cannot create the directory" + (error ? ": " + error.message() : ""));
  const std::string path = (fs::path(directory) / FileName).string();
  RequirePlainFiles(path);
  OpenAt(directory, path, path);
}

void Prefs::OpenInMemory() { OpenAt("", "", ":memory:"); }

bool Prefs::Close() {
  Store& store = TheStore();
  if (store.db == nullptr) return true;
  // The last flush may wait the full time for a lock: nothing comes after it.
  SetLockWait(store, LockWaitMilliseconds);
  const bool saved = TrySave();
  // Closing the last connection checkpoints the WAL into the main file and removes it.
  ReleaseConnection(store);
  return saved;
}

bool Prefs::IsOpen() { return TheStore().db != nullptr; }

const std::string& Prefs::FilePath() { return TheStore().path; }

void Prefs::Save() {
  if (!TrySave()) throw StoreException(TheStore().flushError);
}

bool Prefs::TrySave() {
  Store& store = OpenStore();
  int code = SQLITE_OK;
  const std::string error = Flush(store, code);
  if (!error.empty()) {
    NoteFlushFailure(store, error, code);
    return false;
  }
  NoteFlushSuccess(store);
  return true;
}

// A closed store has nothing pending, so this answers true there instead of reaching the exception
// in TrySave.
bool Prefs::CommitPending() { return !HasPendingChanges() || TrySave(); }

bool Prefs::HasPendingChanges() {
  const Store& store = TheStore();
  return store.db != nullptr && !store.keys.dirty.empty();
}

const std::string& Prefs::FlushError() { return TheStore().flushError; }

const std::string& Prefs::FlushProblem() { return TheStore().flushProblem; }

bool Prefs::Checkpoint() {
  Store& store = OpenStore();
  if (store.path.empty()) return true;
  int frames = 0;
  int copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(store.db, "main", SQLITE_CHECKPOINT_PASSIVE, &frames, &copied);
  // A passive checkpoint can answer SQLITE_OK after copying only part: with 12 frames in the WAL
  // and 9 copied, this is false.
  return rc == SQLITE_OK && frames == copied;
}

}  // namespace Platform

namespace Platform {

int Prefs::LockWaitNow() { return TheStore().lockWait; }

}  // namespace Platform
