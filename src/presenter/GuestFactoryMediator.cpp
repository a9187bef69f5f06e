/*
 * Feeds the guest settings between OnEnable and OnDisable: a chef being unlocked brings in the
 * recipes it already has open, and that chef's later unlocks then add one dish at a time.
 */
#include "presenter/GuestFactoryMediator.h"

#include "presenter/ChefPresenter.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/GuestFactorySettings.h"

namespace VelmoraPresenter {

GuestFactoryMediator::GuestFactoryMediator(ChefPresenterInitialization* chefInitialization,
                                           GuestFactorySettings* factorySettings)
    : _chefInitialization(chefInitialization), _factorySettings(factorySettings) {}

void GuestFactoryMediator::OnEnable() {
  if (_chefInitialization) {
    _chefUnlocked = _chefInitialization->Unlocked().Connect([this](ChefPresenter& chef) { OnChefUnlocked(chef); });
  }
}

void GuestFactoryMediator::OnDisable() {
  _chefUnlocked.Reset();
  _recipeUnlocked.clear();
}

void GuestFactoryMediator::OnChefUnlocked(ChefPresenter& chefPresenter) {
  for (const auto& item : chefPresenter.Recipes().AllItems()) {
    if (!item->IsUnlocked()) continue;
    _factorySettings->AddUnlockedFood(chefPresenter.Data().GetMeta(item->ItemID()));
  }
  // The loop takes what is unlocked so far and this subscription what follows, so a second call
  // for the same chef would list its dishes again. The connection is kept so that OnDisable can
  // drop it.
  _recipeUnlocked.push_back(chefPresenter.RecipeUnlocked().Connect(
      [this](ChefPresenter& chef, const std::string& itemID) { OnRecipeUnlocked(chef, itemID); }));
  _chefs.emplace_back(&chefPresenter);
}

void GuestFactoryMediator::OnRecipeUnlocked(ChefPresenter& chefPresenter, const std::string& itemID) {
  _factorySettings->AddUnlockedFood(chefPresenter.Data().GetMeta(itemID));
}

}  // namespace VelmoraPresenter
