#pragma once
// Keeps the dishes that new guests may ask for in step with the chefs on the floor and their unlocked
// recipes (a recipe two chefs cook is listed twice).
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace VelmoraPresenter {

class ChefPresenter;
class ChefPresenterInitialization;
class GuestFactorySettings;

class GuestFactoryMediator : public Platform::Component {
public:
  GuestFactoryMediator() = default;
  GuestFactoryMediator(ChefPresenterInitialization* chefInitialization, GuestFactorySettings* factorySettings);

  void OnChefUnlocked(ChefPresenter& chefPresenter);
  void OnRecipeUnlocked(ChefPresenter& chefPresenter, const std::string& itemID);

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<ChefPresenterInitialization> _chefInitialization;
  Platform::Ref<GuestFactorySettings> _factorySettings;
  std::vector<Platform::Ref<ChefPresenter>> _chefs;
  Platform::Connection _chefUnlocked;
  std::vector<Platform::Connection> _recipeUnlocked;
};

}  // namespace VelmoraPresenter
