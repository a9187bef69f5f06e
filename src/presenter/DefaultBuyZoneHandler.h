#pragma once
// Turns a tap on a buy zone into a purchase from the wallet. A purchase the wallet cannot pay gives
// the no-money effect, the cross at the tap and a log line, and changes nothing.
#include <vector>
#include "platform/core/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraCurrency {
class CurrencyPresenter;
}

namespace VelmoraPresenter {

class ScreenRaycaster;

class DefaultBuyZoneHandler : public Platform::Component {
public:
  DefaultBuyZoneHandler() = default;
  DefaultBuyZoneHandler(VelmoraCurrency::CurrencyPresenter* currency, ScreenRaycaster* raycaster);

  int ZoneCount() const { return static_cast<int>(_buyZones.size()); }
  // The handling of one tap's hits (what the raycaster's event runs).
  void OnRaycasted(const std::vector<Platform::RaycastHit>& hits);

protected:
  // Collects the zones on this object and below it, hidden ones included.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  bool Owns(const VelmoraBuyZone::BuyZonePresenter& zone) const;

  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  Platform::Ref<ScreenRaycaster> _raycaster;
  std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _buyZones;
  Platform::Connection _raycasted;
};

}  // namespace VelmoraPresenter
