#pragma once
// A recipe row's data read live from the recipe's leveled cost and the chef's prices.
#include <memory>
#include <string>
#include "model/RecipeItem.h"
#include "presenter/IRecipesPriceProvider.h"
#include "view/IRecipeItemDataProvider.h"

namespace VelmoraPresenter {

class RecipeItemDataProvider : public VelmoraView::IRecipeItemDataProvider {
public:
  // The price provider (the chef presenter) must outlive the provider: the screen that holds it closes
  // before its chef goes.
  RecipeItemDataProvider(std::shared_ptr<VelmoraModel::RecipeItem> recipeItem,
                         const IRecipesPriceProvider& recipeProceProvider);

  int CurrentLevelIndex() const override;
  int LevelsCount() const override;
  bool MaxLevelReached() const override;
  // Locked: the unlock price. Unlocked: the price of the next level, wrapping to level 0 at the last.
  Platform::BigInteger Price() const override;
  std::string ItemID() const override;
  Platform::BigInteger RecipeCost() const override;
  Platform::BigInteger NextRecipeCost() const override;
  bool IsUnlocked() const override;

private:
  std::shared_ptr<VelmoraModel::RecipeItem> _recipeItem;
  const IRecipesPriceProvider* _recipePriceProvider;
};

}  // namespace VelmoraPresenter
