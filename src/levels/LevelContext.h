#pragma once
// What the sections of one level build share: the file, its faults, the identifiers declared so far,
// the zone kinds, and the scene objects other sections need.
#include <map>
#include <string>
#include <string_view>
#include <vector>
#include "levels/LevelFaults.h"
#include "levels/ZoneKind.h"
#include "platform/core/Math.h"
#include "platform/json/JsonValue.h"

namespace Platform {
class GameObject;
class Object;
}  // namespace Platform
namespace VelmoraCurrency {
class CurrencyPresenter;
}
namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraPresenter {
class TableParts;
class ChefPresenterInitialization;
}  // namespace VelmoraPresenter

namespace VelmoraLevels {

// One box of the floor where guests may walk (centre and size in world units).
struct WalkableBox {
  Platform::Vector3 center{0.0f};
  Platform::Vector3 size{1.0f};
};

class LevelContext {
public:
  LevelContext(std::string fileName, const Platform::JsonValue& level);

  const std::string& FileName() const { return _faults.FileName(); }
  const Platform::JsonValue& Level() const { return _level; }
  LevelFaults& Faults() { return _faults; }
  void Fault(std::string path, std::string message) { _faults.Add(std::move(path), std::move(message)); }

  // Every GUID and record key shares the store's one key space. A GUID may be used once in a level;
  // a recipe item ID may repeat across chefs (they share one record) but never equal a GUID or a key
  // the game itself writes.
  // Each answers false (after reporting the fault) when the key is taken.
  bool DeclareGuid(const std::string& guid, const std::string& path);
  bool DeclareItemID(const std::string& itemID, const std::string& path);
  bool DeclareStoreKey(const std::string& key, const std::string& path);

  // Names of one kind ("chef", "zone", ...) for cross references between sections.
  bool Declare(std::string_view kind, const std::string& name, const std::string& path);
  bool IsDeclared(std::string_view kind, const std::string& name) const;

  void AddZoneKind(ZoneKind kind);
  const ZoneKind* FindZoneKind(const std::string& name) const;
  // "\"chef\", \"tableSection\"" for messages.
  std::string ZoneKindList() const;

  // Built objects shared between sections.
  VelmoraCurrency::CurrencyPresenter* wallet = nullptr;
  VelmoraPresenter::TableParts* tableParts = nullptr;
  Platform::GameObject* zonesRoot = nullptr;
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;  // in file order
  std::vector<WalkableBox> walkable;
  Platform::Vector2 floorSize{10.0f, 10.0f};
  // Chairs and waiting slots, counted while validating: the places guests walk to.
  int guestPlaces = 0;
  // The buy zones' pads on the floor (x, z), gathered while validating: guests walk around them.
  std::vector<Platform::Vector2> zonePads;
  static constexpr float ZonePadRadius = 0.55f;
  // Objects of later features, by a name of their choosing.
  std::map<std::string, Platform::Object*, std::less<>> objects;

  VelmoraBuyZone::BuyZonePresenter* FindZone(const std::string& guid) const;

private:
  const Platform::JsonValue& _level;
  LevelFaults _faults;
  std::map<std::string, std::string, std::less<>> _storeKeys;   // key -> path of first use
  std::map<std::string, std::string, std::less<>> _itemIDs;     // item ID -> path of first use
  std::map<std::string, std::string, std::less<>> _declared;    // kind + ':' + name -> path
  std::vector<ZoneKind> _zoneKinds;
};

}  // namespace VelmoraLevels
