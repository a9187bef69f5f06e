#pragma once
// The game's persistent key-value store: strings and integers under string keys, one key space.
//
// Reads and writes work on an in-memory copy; Save() flushes the keys changed since the last flush
// to the SQLite file in one transaction, so a flush costs what changed, not what is stored. A process
// killed at any moment leaves a file that opens and holds every key as of the last completed flush
// (or later). The frame loop calls CommitPending() at the end of a frame that changed something.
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

  // Opens (and creates when missing) the store in `directory`, creating the directory too. A store
  // already open is closed first. A file that is not a store, or one that cannot be written, is a
  // StoreException naming the path; such a file is left as it was found (nothing is written before
  // every key has been read).
  static void Open(const std::string& directory);
  // A store that lives only as long as the process (tests of code that only needs a store).
  static void OpenInMemory();
  // Flushes what is pending and closes. Closing a closed store does nothing.
  static void Close();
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
  // Save() when something is pending; nothing otherwise.
  static void CommitPending();
  static bool HasPendingChanges();
};

}  // namespace Platform
