#pragma once
// The game's persistent key-value store: strings and integers under string keys, one key space.
//
// Reads and writes work on an in-memory copy; Save() flushes the keys changed since the last flush
// to the SQLite file in one transaction, so a flush costs what changed, not what is stored. A process
// killed at any moment leaves a file that opens and holds every key as of the last completed flush
// (or later). The frame loop calls CommitPending() at the end of a frame that changed something.
//
// A flush that fails (disk full, the file locked by another program for longer than the wait, an I/O
// error) loses nothing: the changes stay pending in memory and the next flush tries again; what was
// written before stays whole, because a flush is one transaction. TrySave() reports such a failure
// instead of throwing, and FlushError()/FlushProblem() tell it until a flush succeeds.
//
// The file is in WAL mode: a flush lands in "prefs.db-wal" first. Checkpoint() copies it into
// "prefs.db", so a copy of the main file alone (a backup, a sync tool) is as recent as the last
// checkpoint; Close() always does that.
//
// Open() also takes the data directory's lock (DirectoryLock): a second copy of the game on the same
// directory is refused instead of overwriting the first one's progress.
//
// In the browser (web/Prefs.cpp) the same keys and values live in IndexedDB, read into memory before
// main starts; a flush is one IndexedDB transaction whose answer comes later: Save/TrySave/
// CommitPending answer what is known when they return, a flush that fails afterwards puts its changes
// back among the pending ones and sets FlushError()/FlushProblem(), and a second tab of the game is
// refused through the browser's Web Locks. Checkpoint() has nothing to do there.
//
// A key holds either a string or an integer; GetString of an integer key (and GetInt of a string key)
// answers the default. Every call except Open/OpenInMemory/IsOpen needs an open store
// (InvalidOperationException otherwise). Main thread only.
#include <string>

namespace Platform {

class Prefs {
public:
  // The file name of the store inside its directory.
  static constexpr const char* FileName = "prefs.db";
  // The version of the file's layout, kept in SQLite's user_version. A file of a later version was
  // written by a newer game: it is refused untouched, so an older game never damages it.
  static constexpr int StoreVersion = 1;
  // How long a flush waits for a write lock another program holds, and how long each retry waits
  // while flushes are failing (short, so the game does not stall every time it tries).
  static constexpr int LockWaitMilliseconds = 2000;
  static constexpr int RetryLockWaitMilliseconds = 50;
  // How long the next flush will wait for a lock: LockWaitMilliseconds, or the retry's wait while
  // flushes are failing.
  static int LockWaitNow();

  // Opens (and creates when missing) the store in `directory`, creating the directory too. A store
  // already open is closed first. A file that is not a store, or one that cannot be written, is a
  // StoreException naming the path; such a file is left as it was found (nothing is written before
  // every key has been read and the file's version checked). A directory another copy of the game
  // holds is a StoreException saying so.
  static void Open(const std::string& directory);
  // A store that lives only as long as the process (tests of code that only needs a store).
  static void OpenInMemory();
  // Flushes what is pending, checkpoints and closes; never throws. False when pending changes could
  // not be written (they are lost with the process; FlushError() says why). Closing a closed store
  // does nothing and answers true.
  static bool Close();
  static bool IsOpen();
  // The file of the open store ("" for an in-memory one).
  static const std::string& FilePath();

  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);

  // Writes every change since the last flush to disk now. A failed write (disk full, I/O error) is a
  // StoreException and keeps the changes pending for the next flush.
  static void Save();
  // The same without throwing: false when the write failed (the changes stay pending).
  static bool TrySave();
  // TrySave() when something is pending; true otherwise.
  static bool CommitPending();
  static bool HasPendingChanges();
  // Why the last flush failed, naming the file ("" after a flush that succeeded, and before any).
  static const std::string& FlushError();
  // The same in a few words for the player: "disk full", "the save is locked by another program",
  // "disk error", "write error" ("" when flushes work).
  static const std::string& FlushProblem();

  // Copies the WAL into the main file (a passive checkpoint: it never waits for other programs).
  // False when it could not finish; nothing is lost then, the WAL still holds every flush.
  static bool Checkpoint();
};

}  // namespace Platform
