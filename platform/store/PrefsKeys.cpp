// Reading and writing keys: the same on every store backend, on the keys in memory.
#include <limits>

#include "platform/core/Exceptions.h"
#include "platform/store/KeyTable.h"
#include "platform/store/Prefs.h"

namespace Platform {

void Prefs::SetString(const std::string& key, const std::string& value) {
  KeyTable& keys = StoreBackend::OpenKeys();
  // Checked before Touch, so a refused call neither creates an entry nor marks one changed. The
  // flush passes sizes to SQLite as int, hence the limit.
  if (value.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
      key.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw ArgumentOutOfRangeException("Store values are limited to 2 GiB");
  KeyTable::Entry& entry = keys.Touch(key);
  entry.kind = KeyTable::Kind::String;
  entry.text = value;
  entry.number = 0;
  entry.present = true;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  const KeyTable::Entry* entry = StoreBackend::OpenKeys().Find(key);
  // Kinds are not converted: after SetString stores "7", GetInt answers its default, and after
  // SetInt stores 7, so does GetString.
  if (entry == nullptr || entry->kind != KeyTable::Kind::String) return defaultValue;
  return entry->text;
}

void Prefs::SetInt(const std::string& key, int value) {
  KeyTable::Entry& entry = StoreBackend::OpenKeys().Touch(key);
  entry.kind = KeyTable::Kind::Int;
  entry.text.clear();
  entry.number = value;
  // Touch gives a new or deleted key an entry that Find still hides; this makes it visible.
  entry.present = true;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
  const KeyTable::Entry* entry = StoreBackend::OpenKeys().Find(key);
  if (entry == nullptr || entry->kind != KeyTable::Kind::Int) return defaultValue;
  return entry->number;
}

bool Prefs::HasKey(const std::string& key) { return StoreBackend::OpenKeys().Find(key) != nullptr; }

void Prefs::DeleteKey(const std::string& key) {
  KeyTable& keys = StoreBackend::OpenKeys();
  // Touch would create an entry for an unknown key and cause a needless flush.
  if (keys.Find(key) == nullptr) return;
  KeyTable::Entry& entry = keys.Touch(key);
  // The entry stays in the table, hidden from Find, so that the next flush knows which key to
  // remove.
  entry.present = false;
  entry.text.clear();
}

}  // namespace Platform
