#pragma once
// One chef's recipes as the designer set them: a default recipe and the ones to unlock, each with its
// item ID, dish template and level table. Read-only at run time; builds the model's recipe book.
#include <memory>
#include <string>
#include <vector>
#include "currency/SerializableBigInteger.h"
#include "model/RecipeItem.h"
#include "model/Recipes.h"
#include "platform/core/BigInteger.h"
#include "platform/scene/Prefab.h"
#include "presenter/FoodPresenter.h"
#include "presenter/PriceData.h"
#include "presenter/RecipeItemMetadata.h"

namespace VelmoraPresenter {

class RecipeData {
public:
  // The dish template: the object tree to copy, and the display data its FoodPresenter carries.
  struct FoodTemplate {
    Platform::PrefabPtr prefab;
    std::shared_ptr<const FoodPresenter::Metadata> metadata;
  };

  class RecipeItemData {
  public:
    RecipeItemData() = default;
    RecipeItemData(std::string itemID, FoodTemplate foodTemplate,
                   std::vector<PriceData<VelmoraCurrency::Utils::SerializableBigInteger>> upgradeLevels);

    const std::string& ItemID() const { return _itemID; }
    const Platform::PrefabPtr& Template() const { return _foodTemplate.prefab; }
    // The price of level 0; ArgumentOutOfRangeException when there are no levels.
    Platform::BigInteger UnlockPrice() const;
    // Every level's price, in level order (read once from the designer's text: the data is read-only).
    const std::vector<Platform::BigInteger>& Prices() const { return _prices; }
    // The price of one level, without building the list; false past the last level.
    bool TryGetPrice(std::size_t level, Platform::BigInteger& price) const;
    // A new, locked model recipe at level 0 whose dish prices are the levels' values.
    std::shared_ptr<VelmoraModel::RecipeItem> ToRecipeItem() const;
    RecipeItemMetadata GetMeta() const;

  private:
    std::string _itemID;
    FoodTemplate _foodTemplate;
    std::vector<PriceData<VelmoraCurrency::Utils::SerializableBigInteger>> _upgradeLevels;
    std::vector<Platform::BigInteger> _prices;  // each level's Price()
  };

  RecipeData() = default;
  RecipeData(RecipeItemData defaultFood, std::vector<RecipeItemData> additionalFoods);

  // A new recipe book (not loaded yet) over a new store handler; each call builds new objects.
  std::shared_ptr<VelmoraModel::Recipes> Load() const;

  // Lookups by item ID: the default recipe first, then the first additional one with that ID.
  // An unknown ID is an InvalidOperationException.
  const Platform::PrefabPtr& GetTemplate(const std::string& itemID) const;
  const std::vector<Platform::BigInteger>& GetUpgradePrices(const std::string& itemID) const;
  bool TryGetUpgradePrice(const std::string& itemID, std::size_t level, Platform::BigInteger& price) const;
  Platform::BigInteger GetUnlockPrice(const std::string& itemID) const;
  RecipeItemMetadata GetMeta(const std::string& itemID) const;

  const RecipeItemData& DefaultFood() const { return _defaultFood; }

private:
  const RecipeItemData& Find(const std::string& itemID) const;

  RecipeItemData _defaultFood;
  std::vector<RecipeItemData> _additionalFoods;
};

}  // namespace VelmoraPresenter
