/*
 * Reads the cooking-time level live from the chef on each check and holds above level 0.
 */
#include "presenter/ChefCookTimeUpgradeCondition.h"

#include "presenter/CookingTimePresenter.h"

namespace VelmoraPresenter {

bool ChefCookTimeUpgradeCondition::Upgraded(ChefPresenter& chef) const { return chef.CookingTime().Time()->CurrentLevel() > 0; }

}  // namespace VelmoraPresenter
