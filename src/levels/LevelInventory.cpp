/*
 * Keeps the IDs of bought levels in memory and carries them to and from the preference store as
 * JSON. Add changes only the object, so Save must follow for a purchase to last, and Load should
 * come before Add because it replaces the whole list.
 */
#include "levels/LevelInventory.h"

#include <algorithm>
#include <optional>

#include "platform/core/Exceptions.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"
#include "platform/store/Prefs.h"
#include "services/StoreQuarantine.h"

namespace VelmoraLevels {

bool LevelInventory::Contains(const std::string& levelID) const {
  return std::find(_unlockedLevels.begin(), _unlockedLevels.end(), levelID) != _unlockedLevels.end();
}

void LevelInventory::Add(const std::string& levelId) {
  if (Contains(levelId)) throw Platform::InvalidOperationException("Level " + levelId + " already unlocked");
  _unlockedLevels.push_back(levelId);
}

std::string LevelInventory::ToJson() const {
  Platform::JsonWriter writer;
  writer.BeginObject();
  // FromJson looks for this same name. If the two differed, a saved list would read back as empty
  // without an error.
  writer.Key("_unlockedLevels");
  writer.BeginArray();
  for (const std::string& id : _unlockedLevels) writer.String(id);
  writer.EndArray();
  writer.EndObject();
  return writer.Take();
}

// Reads into a separate object, so a failure halfway through the array leaves no partly filled
// inventory with the caller. The text "{}" gives an empty one.
LevelInventory LevelInventory::FromJson(const std::string& text) {
  const Platform::JsonValue root = Platform::JsonReader::Parse(text);
  if (!root.IsObject()) throw Platform::FormatException("The level inventory must be a JSON object");
  LevelInventory read;
  const Platform::JsonValue* list = root.Find("_unlockedLevels");
  if (!list) return read;  // a member left out keeps the new object's empty list
  if (!list->IsArray()) throw Platform::FormatException("Member \"_unlockedLevels\" must be an array");
  for (const Platform::JsonValue& id : list->Items()) read._unlockedLevels.push_back(id.AsString());
  return read;
}

void LevelInventory::Save() const { Platform::Prefs::SetString(SaveKey, ToJson()); }

void LevelInventory::Load() {
  // Text that is no inventory is moved aside (StoreQuarantine) and the list stays as it is.
  const std::optional<LevelInventory> read = VelmoraPresenter::StoreQuarantine::Read(SaveKey, &LevelInventory::FromJson);
  // A stored inventory replaces the list even when it is empty; only the lack of a result keeps
  // the current IDs.
  if (read) _unlockedLevels = read->_unlockedLevels;
}

}  // namespace VelmoraLevels
