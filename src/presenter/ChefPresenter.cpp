/*
 * Builds the cook model in Awake, steps it from Update and passes each cooked food on as an event
 * with the chef and the recipe's template. Prices, templates and metadata come from the recipe
 * data, while unlocks and upgrades go to the model, which holds the recipes and the countdown.
 * Awake has to run first: until it has built the model, everything that goes through Model()
 * throws.
 */
#include "presenter/ChefPresenter.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presenter/CookingTimePresenter.h"
#include "services/PauseManager.h"
#include "view/ChefAnimation.h"

namespace VelmoraPresenter {

ChefPresenter::ChefPresenter(Settings settings)
    : _recipeData(std::move(settings.recipeData)),
      _cookingTime(settings.cookingTime),
      _animaton(settings.animation),
      _poofEffect(std::move(settings.poofEffect)),
      _queueContainer(settings.queueContainer),
      _metadata(std::move(settings.metadata)) {}

void ChefPresenter::Awake() {
  if (!_recipeData) throw Platform::NullReferenceException("The chef has no recipe data");
  CookingTimePresenter& cookingTime = CookingTime();
  // The cooking time must have its model before Time() is handed to the chef on the next line;
  // both then work from that same value, which is how a cooking-time upgrade reaches the cook.
  cookingTime.EnsureModel();
  _chef = std::make_unique<VelmoraModel::Chef>(cookingTime.Time(), _recipeData->Load());
}

void ChefPresenter::OnEnable() {
  // Connected only while enabled; Model() throws here if Awake did not build the chef.
  _modelCooked = Model().Cooked().Connect([this](const VelmoraModel::Food& food) { OnCooked(food); });
}

void ChefPresenter::OnDisable() { _modelCooked.Reset(); }

void ChefPresenter::Update() {
  // Skipping the step freezes the countdown, so paused time is not made up for afterwards.
  if (PauseManagerUtil::PauseManager::IsPaused()) return;
  Model().Update(Platform::Time::deltaTime());
}

void ChefPresenter::OnCooked(const VelmoraModel::Food& food) {
  // With no listener the template lookup is skipped; the dish is then not announced later either.
  if (_cooked.Empty()) return;
  _cooked.Invoke(*this, _recipeData->GetTemplate(food.ItemID), food);
}

VelmoraModel::Chef& ChefPresenter::Model() const {
  if (!_chef) throw Platform::NullReferenceException("The chef has not been created");
  return *_chef;
}

VelmoraModel::Recipes& ChefPresenter::Recipes() const { return *Model().Recipes; }

Platform::Transform& ChefPresenter::QueueContainer() const {
  // Without a counter of its own the chef's own transform serves, so callers need no null check.
  return _queueContainer ? *_queueContainer : transform();
}

CookingTimePresenter& ChefPresenter::CookingTime() const {
  if (!_cookingTime) throw Platform::NullReferenceException("The chef has no cooking time");
  return *_cookingTime;
}

const VelmoraModel::Utils::ITimer& ChefPresenter::CookingTimer() const { return Model().CookingTimer(); }

void ChefPresenter::Unlock(const std::string& itemID) {
  Model().Unlock(itemID);
  _recipeUnlocked.Invoke(*this, itemID);
}

void ChefPresenter::Upgrade(const std::string& itemID) { Model().Upgrade(itemID); }

RecipeItemMetadata ChefPresenter::GetMetadata(const std::string& itemID) const { return _recipeData->GetMeta(itemID); }

void ChefPresenter::PlayCookAnimation() {
  // Animation and poof are independent and optional: a chef that lacks one still plays the other.
  if (_animaton) _animaton->PlayCookAnimation();
  if (_poofEffect) Platform::Instantiate(*_poofEffect, &QueueContainer());
}

Platform::BigInteger ChefPresenter::GetUnlockPrice(const std::string& itemID) const {
  return _recipeData->GetUnlockPrice(itemID);
}

bool ChefPresenter::TryGetUpgradePrice(const std::string& itemID, std::size_t level, Platform::BigInteger& price) const {
  return _recipeData->TryGetUpgradePrice(itemID, level, price);
}

const std::vector<Platform::BigInteger>& ChefPresenter::GetUpgradePrices(const std::string& itemID) const {
  return _recipeData->GetUpgradePrices(itemID);
}

}  // namespace VelmoraPresenter
