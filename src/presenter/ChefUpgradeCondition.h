#pragma once
// Tutorial condition: the first recipe of the first announced chef has been upgraded at least once.
#include "presenter/FirstChefCondition.h"

namespace VelmoraPresenter {

class ChefUpgradeCondition : public FirstChefCondition {
public:
  ChefUpgradeCondition() = default;
  explicit ChefUpgradeCondition(ChefPresenterInitialization* chefInitialization) : FirstChefCondition(chefInitialization) {}

protected:
  bool Upgraded(ChefPresenter& chef) const override;
};

}  // namespace VelmoraPresenter
