#pragma once
// What stands behind a buy zone: it is created (or shown) when the zone unlocks.
#include <string>
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace VelmoraBuyZone {

class UnlockableObject : public Platform::Component {
public:
  // Called by the zone once per unlock: `root` is the zone's parent for what is created, `onLoad` is
  // true when the unlock was restored from the store, `guid` is the zone's own identifier.
  virtual void Unlock(Platform::Transform& root, bool onLoad, const std::string& guid) = 0;
};

}  // namespace VelmoraBuyZone
