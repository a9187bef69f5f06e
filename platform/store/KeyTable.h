#pragma once
// The store's keys in memory, the same for the desktop's SQLite file and the browser's IndexedDB:
// strings and integers under string keys, a deleted key kept (not present) until the flush that
// removes it from the save, and the list of keys changed since the last flush.
#include <string>
#include <unordered_map>
#include <vector>

namespace Platform {

struct KeyTable {
  enum class Kind { String, Int };

  struct Entry {
    Kind kind = Kind::String;
    std::string text;
    int number = 0;
    bool present = false;      // false: deleted, waiting for the flush that removes it from the save
    bool dirty = false;        // changed since the last flush
    bool unconfirmed = false;  // in the browser: handed over in a flush that has not answered yet
  };

  using Map = std::unordered_map<std::string, Entry>;
  using Item = Map::value_type;

  // The key's entry while it holds a value; nullptr when it is absent or deleted.
  const Entry* Find(const std::string& key) const;
  // The key's entry, marked changed (a new key gets an empty one).
  Entry& Touch(const std::string& key);
  // The changed entries, their marks cleared (the list is empty afterwards). The answer stays valid
  // until the next call; the two lists trade their storage, so marking keys changed after a flush
  // (a coin earned, then saved) does not reach the heap.
  const std::vector<Item*>& TakeDirty();
  // `items` are in the save: they wait for nothing any more, and the deleted ones that have not
  // changed again leave memory.
  void Written(const std::vector<Item*>& items);
  void Clear();

  Map entries;
  // Entries changed since the last flush (map nodes never move, so the pointers stay valid).
  std::vector<Item*> dirty;
  std::vector<Item*> taken;  // what the last TakeDirty handed out
};

namespace StoreBackend {
// The open store's keys; an InvalidOperationException when no store is open. Each store backend
// (Prefs.cpp, web/Prefs.cpp) defines it; PrefsKeys.cpp reads and writes the keys through it.
KeyTable& OpenKeys();
}  // namespace StoreBackend

}  // namespace Platform
