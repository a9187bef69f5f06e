/*
 * False without a chef or without recipes; otherwise the first recipe in the list must be above
 * level 0.
 */
#include "presenter/ChefUpgradeCondition.h"

namespace VelmoraPresenter {

bool ChefUpgradeCondition::Completed() const {
  ChefPresenter* chef = _chef.Chef();
  if (!chef) return false;
  const auto& recipes = chef->Recipes().AllItems();
  return !recipes.empty() && recipes.front()->UpgradableCost().CurrentLevel() > 0;
}

}  // namespace VelmoraPresenter
