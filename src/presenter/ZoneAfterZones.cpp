/*
 * Hides one zone in Awake, then tests the whole list again at each unlock and shows the zone when
 * none is left locked.
 */
#include "presenter/ZoneAfterZones.h"

#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

ZoneAfterZones::ZoneAfterZones(VelmoraBuyZone::BuyZonePresenter* zone, std::vector<VelmoraBuyZone::BuyZonePresenter*> after)
    : _zone(zone) {
  for (auto* z : after) _after.emplace_back(z);
}

void ZoneAfterZones::Awake() {
  if (_zone) _zone->gameObject().SetActive(false);
}

void ZoneAfterZones::OnEnable() {
  for (auto& zone : _after) {
    if (zone) _connections.push_back(zone->Unlocked().Connect([this](VelmoraBuyZone::BuyZonePresenter&, bool) { Check(); }));
  }
  // Zones unlocked before these connections were made are only noticed by asking for their state
  // now.
  Check();
}

void ZoneAfterZones::OnDisable() { _connections.clear(); }

void ZoneAfterZones::Check() {
  if (!_zone || _zone->gameObject().ActiveSelf()) return;
  for (auto& zone : _after) {
    if (!zone || !zone->IsUnlocked()) return;
  }
  _zone->gameObject().SetActive(true);
}

}  // namespace VelmoraPresenter
