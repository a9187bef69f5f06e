/*
 * Looks up the zone presenter once in Awake and answers Completed from its unlocked state.
 */
#include "presenter/BuyZoneCondition.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace VelmoraPresenter {

void BuyZoneCondition::Awake() {
  _buyZone = GetComponent<VelmoraBuyZone::BuyZonePresenter>();
  if (!_buyZone) throw Platform::NullReferenceException("BuyZoneCondition needs a BuyZonePresenter on its own object");
}

// Without a zone, as before Awake, the answer is false.
bool BuyZoneCondition::Completed() const { return _buyZone && _buyZone->IsUnlocked(); }

}  // namespace VelmoraPresenter
