#pragma once
// Holds a buy zone back until a list of other zones is bought: the zone's object stays hidden (a
// hidden zone neither shows nor loads its stored state) and is shown once every zone of the list
// reports itself unlocked, whether bought now or restored from the store. A host, for example,
// appears once every chair of its floor is bought.
#include <vector>
#include "buyzone/BuyZonePresenter.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraPresenter {

class ZoneAfterZones : public Platform::Component {
public:
  ZoneAfterZones() = default;
  ZoneAfterZones(VelmoraBuyZone::BuyZonePresenter* zone, std::vector<VelmoraBuyZone::BuyZonePresenter*> after);

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  void Check();

  Platform::Ref<VelmoraBuyZone::BuyZonePresenter> _zone;
  std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _after;
  std::vector<Platform::Connection> _connections;
};

}  // namespace VelmoraPresenter
