#pragma once
// A chef on the floor: owns the cook model built from its recipes and cooking time, advances it every
// frame while the world runs, and announces each dish with the template of its recipe.
#include <memory>
#include <string>
#include <vector>
#include "model/Chef.h"
#include "model/Food.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Ref.h"
#include "presenter/DisplayMetadata.h"
#include "presenter/IRecipesPriceProvider.h"
#include "presenter/RecipeData.h"
#include "presenter/RecipeItemMetadata.h"

namespace VelmoraView {
class ChefAnimation;
}

namespace VelmoraPresenter {

class CookingTimePresenter;

class ChefPresenter : public Platform::Component, public IRecipesPriceProvider {
public:
  // The chef's display name and icon.
  using Metadata = DisplayMetadata;

  struct Settings {
    std::shared_ptr<const RecipeData> recipeData;
    CookingTimePresenter* cookingTime = nullptr;
    VelmoraView::ChefAnimation* animation = nullptr;
    Platform::PrefabPtr poofEffect;          // a burst, created at the counter when a dish reaches the belt
    Platform::Transform* queueContainer = nullptr;
    Metadata metadata;
  };

  ChefPresenter() = default;
  explicit ChefPresenter(Settings settings);

  Platform::Sink<ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&> Cooked() { return _cooked; }
  Platform::Sink<ChefPresenter&, const std::string&> RecipeUnlocked() { return _recipeUnlocked; }

  VelmoraModel::Recipes& Recipes() const;
  Platform::Transform& QueueContainer() const;
  CookingTimePresenter& CookingTime() const;
  Metadata Meta() const { return _metadata; }
  const RecipeData& Data() const { return *_recipeData; }
  // The model's countdown, for displays and tests.
  const VelmoraModel::Utils::ITimer& CookingTimer() const;

  // Unlocks the recipe (saved) and then raises RecipeUnlocked; a failing unlock raises nothing.
  void Unlock(const std::string& itemID);
  void Upgrade(const std::string& itemID);
  RecipeItemMetadata GetMetadata(const std::string& itemID) const;
  // The cooking animation and the poof.
  void PlayCookAnimation();

  Platform::BigInteger GetUnlockPrice(const std::string& itemID) const override;
  const std::vector<Platform::BigInteger>& GetUpgradePrices(const std::string& itemID) const override;
  // One entry of GetUpgradePrices, without building the list (asked after every coin).
  bool TryGetUpgradePrice(const std::string& itemID, std::size_t level, Platform::BigInteger& price) const;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

private:
  VelmoraModel::Chef& Model() const;
  void OnCooked(const VelmoraModel::Food& food);

  std::shared_ptr<const RecipeData> _recipeData;
  Platform::Ref<CookingTimePresenter> _cookingTime;
  Platform::Ref<VelmoraView::ChefAnimation> _animaton;
  Platform::PrefabPtr _poofEffect;
  Platform::Ref<Platform::Transform> _queueContainer;
  Metadata _metadata;
  std::unique_ptr<VelmoraModel::Chef> _chef;
  Platform::Connection _modelCooked;
  Platform::Event<ChefPresenter&, const Platform::PrefabPtr&, const VelmoraModel::Food&> _cooked;
  Platform::Event<ChefPresenter&, const std::string&> _recipeUnlocked;
};

}  // namespace VelmoraPresenter
