/*
 * Holds once the tracked chef's cooking time is above level 0; without a chef it is false.
 */
#include "presenter/ChefCookTimeUpgradeCondition.h"

#include "presenter/CookingTimePresenter.h"

namespace VelmoraPresenter {

bool ChefCookTimeUpgradeCondition::Completed() const {
  ChefPresenter* chef = _chef.Chef();
  return chef && chef->CookingTime().Time()->CurrentLevel() > 0;
}

}  // namespace VelmoraPresenter
