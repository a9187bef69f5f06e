/*
 * Keeps the identifiers and zone kinds that the sections of one level declare, so that clashes are
 * found and cross references can be resolved. Each identifier is stored with the path of its first
 * use; a clash adds a fault naming both places, answers false and leaves the first entry as it
 * was. Store keys and item IDs are checked against each other from both sides, so a clash is found
 * whichever is declared first.
 */
#include "levels/LevelContext.h"

#include "buyzone/BuyZonePresenter.h"

namespace VelmoraLevels {

namespace {
// Keys the game writes under fixed names.
constexpr std::string_view GameKeys[] = {"LevelSaveKey", "LevelInventory", "TutorialComplete", "LevelAnalyticsSaveKey"};
}  // namespace

// The level is held by reference and must outlive the context.
LevelContext::LevelContext(std::string fileName, const Platform::JsonValue& level)
    : _level(level), _faults(std::move(fileName)) {
  // A level GUID such as "LevelInventory" now clashes like any repeated key, and the fault ends in
  // "also used by the game itself".
  for (std::string_view key : GameKeys) _storeKeys.emplace(std::string(key), "the game itself");
}

bool LevelContext::DeclareStoreKey(const std::string& key, const std::string& path) {
  auto used = _storeKeys.find(key);
  if (used != _storeKeys.end()) {
    Fault(path, "expected a key not used elsewhere in the level, got \"" + key + "\" (also used by " + used->second + ")");
    return false;
  }
  auto item = _itemIDs.find(key);
  if (item != _itemIDs.end()) {
    Fault(path, "expected a key not used elsewhere in the level, got \"" + key + "\" (also the recipe at " +
                    item->second + ")");
    return false;
  }
  _storeKeys.emplace(key, path);
  return true;
}

bool LevelContext::DeclareGuid(const std::string& guid, const std::string& path) { return DeclareStoreKey(guid, path); }

bool LevelContext::DeclareItemID(const std::string& itemID, const std::string& path) {
  auto used = _storeKeys.find(itemID);
  if (used != _storeKeys.end()) {
    Fault(path, "expected an item ID that is no GUID or key of the level, got \"" + itemID + "\" (also used by " +
                    used->second + ")");
    return false;
  }
  // A repeated item ID is accepted: emplace leaves the entry alone, so messages go on naming the
  // first recipe.
  _itemIDs.emplace(itemID, path);
  return true;
}

bool LevelContext::Declare(std::string_view kind, const std::string& name, const std::string& path) {
  // With the kind in front, a chef and a zone may both be called "a": the keys are "chef:a" and
  // "zone:a".
  std::string key = std::string(kind) + ':' + name;
  auto found = _declared.find(key);
  if (found != _declared.end()) {
    Fault(path, "expected a " + std::string(kind) + " name not used before, got \"" + name + "\" (first at " +
                    found->second + ")");
    return false;
  }
  _declared.emplace(std::move(key), path);
  return true;
}

bool LevelContext::IsDeclared(std::string_view kind, const std::string& name) const {
  return _declared.find(std::string(kind) + ':' + name) != _declared.end();
}

void LevelContext::AddZoneKind(ZoneKind kind) { _zoneKinds.push_back(std::move(kind)); }

// The answer points into the vector, so a later AddZoneKind can leave it dangling.
const ZoneKind* LevelContext::FindZoneKind(const std::string& name) const {
  for (const ZoneKind& kind : _zoneKinds) {
    if (kind.name == name) return &kind;
  }
  return nullptr;
}

std::string LevelContext::ZoneKindList() const {
  std::string list;
  for (const ZoneKind& kind : _zoneKinds) list += (list.empty() ? "\"" : ", \"") + kind.name + "\"";
  return list;
}

VelmoraBuyZone::BuyZonePresenter* LevelContext::FindZone(const std::string& guid) const {
  for (VelmoraBuyZone::BuyZonePresenter* zone : zones) {
    if (zone && zone->GUID() == guid) return zone;
  }
  return nullptr;
}

}  // namespace VelmoraLevels
