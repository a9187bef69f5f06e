#pragma once
// A chef's cooking time on the floor: the designer's levels (price to reach, seconds per dish) and the
// saved model built from them under this component's GUID.
#include <memory>
#include <string>
#include <vector>
#include "model/CookingTime.h"
#include "model/IUpgradableValue.h"
#include "platform/core/BigInteger.h"
#include "presenter/PriceData.h"
#include "services/GUIDComponent.h"

namespace VelmoraPresenter {

class CookingTimePresenter : public GUIDUtils::GUIDComponent {
public:
  CookingTimePresenter() = default;
  CookingTimePresenter(std::string guid, std::vector<PriceData<float>> upgrades);

  // Builds the model once (it loads its saved record); the chef presenter calls it before it reads the
  // time, so the order of creation within the chef does not matter.
  void EnsureModel();

  std::shared_ptr<VelmoraModel::IUpgradableValue<float>> Time() const;
  // One level up, saved at once.
  void Upgrade();
  // The price of reaching a level; ArgumentOutOfRangeException outside the designer's table.
  Platform::BigInteger GetPrice(int level) const;
  int UpgradeCount() const { return static_cast<int>(_upgrades.size()); }

protected:
  void Awake() override;

private:
  VelmoraModel::CookingTime& Model() const;

  std::vector<PriceData<float>> _upgrades;
  std::unique_ptr<VelmoraModel::CookingTime> _cookingTime;
};

}  // namespace VelmoraPresenter
