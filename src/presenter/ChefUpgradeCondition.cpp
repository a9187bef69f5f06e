/*
 * Looks only at the front recipe and holds above level 0; an empty list fails.
 */
#include "presenter/ChefUpgradeCondition.h"

namespace VelmoraPresenter {

bool ChefUpgradeCondition::Upgraded(ChefPresenter& chef) const {
  const auto& recipes = chef.Recipes().AllItems();
  return !recipes.empty() && recipes.front()->UpgradableCost().CurrentLevel() > 0;
}

}  // namespace VelmoraPresenter
