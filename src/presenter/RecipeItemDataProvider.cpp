/*
 * Answers a recipe row's questions by asking the model recipe and the price provider on each call,
 * so an unlock or upgrade shows at the next read. Dish costs come from the recipe and the player's
 * prices from the provider, both indexed by level.
 */
#include "presenter/RecipeItemDataProvider.h"

#include "platform/core/Exceptions.h"

namespace VelmoraPresenter {

RecipeItemDataProvider::RecipeItemDataProvider(std::shared_ptr<VelmoraModel::RecipeItem> recipeItem,
                                               const IRecipesPriceProvider& recipeProceProvider)
    : _recipeItem(std::move(recipeItem)), _recipePriceProvider(&recipeProceProvider) {
  // Refused here because the other methods use the recipe without a check.
  if (!_recipeItem) throw Platform::NullReferenceException("RecipeItemDataProvider needs a recipe item");
}

int RecipeItemDataProvider::CurrentLevelIndex() const { return _recipeItem->UpgradableCost().CurrentLevel(); }

int RecipeItemDataProvider::LevelsCount() const {
  return static_cast<int>(_recipeItem->UpgradableCost().Values().size());
}

bool RecipeItemDataProvider::MaxLevelReached() const { return _recipeItem->UpgradableCost().MaxLevelReached(); }

Platform::BigInteger RecipeItemDataProvider::Price() const {
  if (!IsUnlocked()) return _recipePriceProvider->GetUnlockPrice(ItemID());
  const std::vector<Platform::BigInteger>& prices = _recipePriceProvider->GetUpgradePrices(ItemID());
  const int count = LevelsCount();
  // Must come before the remainder below, since dividing by zero is undefined.
  if (count <= 0) throw Platform::ArgumentOutOfRangeException("The recipe " + ItemID() + " has no levels");
  // With 4 levels, level 1 asks for entry 2, and level 3 gives (3 + 1) % 4 = 0.
  const std::size_t index = static_cast<std::size_t>((CurrentLevelIndex() + 1) % count);
  // The count comes from the recipe and the list from the provider, so their lengths can differ.
  if (index >= prices.size()) {
    throw Platform::ArgumentOutOfRangeException("The recipe " + ItemID() + " has no price for level " +
                                                std::to_string(index));
  }
  return prices[index];
}

std::string RecipeItemDataProvider::ItemID() const { return _recipeItem->ItemID(); }

Platform::BigInteger RecipeItemDataProvider::RecipeCost() const { return _recipeItem->UpgradableCost().Value(); }

Platform::BigInteger RecipeItemDataProvider::NextRecipeCost() const {
  // The top level has no entry after it; returning the current cost keeps the index below within
  // the list.
  if (MaxLevelReached()) return RecipeCost();
  return _recipeItem->UpgradableCost().Values()[static_cast<std::size_t>(CurrentLevelIndex() + 1)];
}

bool RecipeItemDataProvider::IsUnlocked() const { return _recipeItem->IsUnlocked(); }

}  // namespace VelmoraPresenter
