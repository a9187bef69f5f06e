#pragma once
// The model of a cook: whenever its countdown runs out it picks an unlocked recipe at random, raises
// Cooked with the dish, and starts the next countdown with the current cooking time.
#include <memory>
#include <string>

#include "model/Food.h"
#include "model/IUpgradableValue.h"
#include "model/Recipes.h"
#include "model/Timer.h"
#include "platform/core/Event.h"

namespace VelmoraModel {

class Chef {
public:
  // Loads the recipes' records and starts the first countdown.
  Chef(std::shared_ptr<IUpgradableValue<float>> cookingTime, std::shared_ptr<VelmoraModel::Recipes> recipes);
  Chef(const Chef&) = delete;
  Chef& operator=(const Chef&) = delete;

  std::shared_ptr<VelmoraModel::Recipes> Recipes;
  Platform::Sink<const Food&> Cooked() { return _cooked; }

  // Advances the countdown.
  void Update(float deltaTime);
  // Unlock or upgrade a recipe, then save every recipe of the book. A failure saves nothing.
  void Unlock(const std::string& recipeItemID);
  void Upgrade(const std::string& recipeItemID);

  // The countdown (read side), for displays.
  const Utils::ITimer& CookingTimer() const { return _timer; }

private:
  void OnCompleted();

  std::shared_ptr<IUpgradableValue<float>> _cookingTime;
  Utils::Timer _timer;
  Platform::Connection _completed;
  Platform::Event<const Food&> _cooked;
};

}  // namespace VelmoraModel
