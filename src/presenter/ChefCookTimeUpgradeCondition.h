#pragma once
// Tutorial condition: the cooking time of the first announced chef has been upgraded at least once.
#include "presenter/FirstChefCondition.h"

namespace VelmoraPresenter {

class ChefCookTimeUpgradeCondition : public FirstChefCondition {
public:
  ChefCookTimeUpgradeCondition() = default;
  explicit ChefCookTimeUpgradeCondition(ChefPresenterInitialization* chefInitialization) : FirstChefCondition(chefInitialization) {}

protected:
  bool Upgraded(ChefPresenter& chef) const override;
};

}  // namespace VelmoraPresenter
