#pragma once
// Re-evaluates which zones the wallet affords: once on the first frame and after every change of the
// balance, for every zone of the scene, hidden ones included.
#include <vector>
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraBuyZone {
class BuyZonePresenter;
}
namespace VelmoraCurrency {
class CurrencyPresenter;
}

namespace VelmoraPresenter {

class BuyZoneViewMediator : public Platform::Component {
public:
  BuyZoneViewMediator() = default;
  explicit BuyZoneViewMediator(VelmoraCurrency::CurrencyPresenter* currency);

  int ZoneCount() const { return static_cast<int>(_buyZones.size()); }

protected:
  // Collects every zone of the scene; build the zones first.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

private:
  void UpdateZones();

  Platform::Ref<VelmoraCurrency::CurrencyPresenter> _currency;
  std::vector<Platform::Ref<VelmoraBuyZone::BuyZonePresenter>> _buyZones;
  Platform::Connection _valueChanged;
};

}  // namespace VelmoraPresenter
