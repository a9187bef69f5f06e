#pragma once
// A kind of buy zone: what stands behind it. Sections register the kinds they build (the kitchen its
// chefs, the belt its table sections); a zone of an unregistered kind is a fault of the level file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>
#include "platform/json/JsonValue.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform
namespace VelmoraBuyZone {
class UnlockableObject;
}

namespace VelmoraLevels {

class LevelContext;

struct ZoneUnlock {
  VelmoraBuyZone::UnlockableObject* unlockable = nullptr;  // on the zone's object
  Platform::Transform* root = nullptr;                      // where it places what it creates
};

struct ZoneKind {
  std::string name;
  // Members a zone of this kind may carry besides the common ones.
  std::vector<std::string_view> members;
  // The picture beside the price on the zone's sign: what the zone buys (a sprite the section paints).
  std::string icon;
  // The word under the price: what the zone buys, for whoever cannot tell it from the picture.
  std::string word;
  // A purchase that changes the whole floor (a chef, a piece of belt) gets a celebration.
  bool celebrated = false;
  // Checks the kind's own members (faults go to the context).
  std::function<void(const Platform::JsonValue& zone, const std::string& path, LevelContext& context)> validate;
  // Adds the unlockable object to the zone's object (before the zone presenter is added).
  std::function<ZoneUnlock(const Platform::JsonValue& zone, LevelContext& context, Platform::GameObject& zoneObject)>
      build;
};

}  // namespace VelmoraLevels
