/*
 * Keeps each changed entry in the dirty list once, however often it is touched, because Touch adds
 * it only while its mark is clear. A flush empties that list through TakeDirty and passes what was
 * written to Written.
 */
#include "platform/store/KeyTable.h"

namespace Platform {

const KeyTable::Entry* KeyTable::Find(const std::string& key) const {
  const auto found = entries.find(key);
  if (found == entries.end() || !found->second.present) return nullptr;
  return &found->second;
}

KeyTable::Entry& KeyTable::Touch(const std::string& key) {
  auto found = entries.find(key);
  if (found == entries.end()) found = entries.emplace(key, Entry{}).first;
  if (!found->second.dirty) {
    found->second.dirty = true;
    dirty.push_back(&*found);
  }
  return found->second;
}

const std::vector<KeyTable::Item*>& KeyTable::TakeDirty() {
  taken.clear();
  taken.swap(dirty);
  for (Item* item : taken) item->second.dirty = false;
  return taken;
}

void KeyTable::Written(const std::vector<Item*>& items) {
  for (Item* item : items) {
    item->second.unconfirmed = false;
    // A key changed again since it was handed over is still listed in dirty, and erasing it would
    // leave a dangling pointer there.
    if (!item->second.present && !item->second.dirty) entries.erase(entries.find(item->first));
  }
}

void KeyTable::Clear() {
  entries.clear();
  dirty.clear();
  taken.clear();
}

}  // namespace Platform
