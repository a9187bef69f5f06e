/*
 * Runs a cook as a self-renewing countdown: Update ticks the timer, whose completion calls
 * OnCompleted, which raises a dish and starts the timer again.
 */
#include "model/Chef.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

Chef::Chef(std::shared_ptr<IUpgradableValue<float>> cookingTime, std::shared_ptr<VelmoraModel::Recipes> recipes)
    : Recipes(std::move(recipes)), _cookingTime(std::move(cookingTime)) {
  if (!Recipes || !_cookingTime) throw Platform::NullReferenceException();
  Recipes->Load();
  // Connected before the first start, so no completion can pass unheard.
  _completed = _timer.Completed().Connect([this] { OnCompleted(); });
  _timer.Start(_cookingTime->Value());
}

void Chef::Update(float deltaTime) { _timer.Tick(deltaTime); }

void Chef::Unlock(const std::string& recipeItemID) {
  Recipes->Unlock(recipeItemID);
  Recipes->Save();
}

void Chef::Upgrade(const std::string& recipeItemID) {
  Recipes->Upgrade(recipeItemID);
  Recipes->Save();
}

void Chef::OnCompleted() {
  // The pick is drawn whether or not anyone listens, so the random sequence does not depend on it.
  const std::shared_ptr<RecipeItem> picked = Recipes->Create();
  if (picked && !_cooked.Empty()) {
    const Food food(picked->UpgradableCost().Value(), picked->ItemID());
    _cooked.Invoke(food);
  }
  // Restarts even when nothing was picked. The time is read afresh, so an upgrade counts from the
  // next countdown, not the running one.
  _timer.Start(_cookingTime->Value());
}

}  // namespace VelmoraModel
