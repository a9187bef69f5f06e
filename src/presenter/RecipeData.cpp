/*
 * Turns the designer's level tables into price lookups and into fresh model recipes. Each level
 * carries two amounts: its price is what the player pays to reach it, its value is what the dish
 * costs at it. Prices are converted once, in the item's constructor, while values are converted on
 * each ToRecipeItem call. The lookups by item ID go through Find and so share its search order and
 * its exception.
 */
#include "presenter/RecipeData.h"

#include "platform/core/Exceptions.h"
#include "presenter/RecordStore.h"

namespace VelmoraPresenter {

using Platform::BigInteger;

RecipeData::RecipeItemData::RecipeItemData(
    std::string itemID, FoodTemplate foodTemplate,
    std::vector<PriceData<VelmoraCurrency::Utils::SerializableBigInteger>> upgradeLevels)
    : _itemID(std::move(itemID)), _foodTemplate(std::move(foodTemplate)), _upgradeLevels(std::move(upgradeLevels)) {
  // Reads the member, because the parameter has already been moved from. Entry i of _prices
  // belongs to level i, and later lookups rely on the two lists having the same length.
  _prices.reserve(_upgradeLevels.size());
  for (const auto& level : _upgradeLevels) _prices.push_back(level.Price());
}

BigInteger RecipeData::RecipeItemData::UnlockPrice() const {
  // front() on an empty vector is undefined, so this check must come first; testing the levels
  // also covers _prices, which is just as long.
  if (_upgradeLevels.empty()) {
    throw Platform::ArgumentOutOfRangeException("Recipe " + _itemID + " has no levels");
  }
  return _prices.front();
}

bool RecipeData::RecipeItemData::TryGetPrice(std::size_t level, BigInteger& price) const {
  // With three levels, 0 to 2 succeed and 3 returns false, leaving the caller's price untouched.
  if (level >= _prices.size()) return false;
  price = _prices[level];
  return true;
}

std::shared_ptr<VelmoraModel::RecipeItem> RecipeData::RecipeItemData::ToRecipeItem() const {
  std::vector<BigInteger> costs;
  costs.reserve(_upgradeLevels.size());
  // Takes the level's value, not its price: a level bought for 100 with a value of 5 adds 5 here.
  for (const auto& level : _upgradeLevels) costs.push_back(level.Value().BigInteger());
  return std::make_shared<VelmoraModel::RecipeItem>(_itemID, std::move(costs));
}

RecipeItemMetadata RecipeData::RecipeItemData::GetMeta() const {
  return RecipeItemMetadata{_itemID, _foodTemplate.metadata};
}

RecipeData::RecipeData(RecipeItemData defaultFood, std::vector<RecipeItemData> additionalFoods)
    : _defaultFood(std::move(defaultFood)), _additionalFoods(std::move(additionalFoods)) {}

std::shared_ptr<VelmoraModel::Recipes> RecipeData::Load() const {
  std::vector<std::shared_ptr<VelmoraModel::RecipeItem>> additional;
  additional.reserve(_additionalFoods.size());
  for (const auto& item : _additionalFoods) additional.push_back(item.ToRecipeItem());
  return VelmoraModel::Recipes::Create(std::make_shared<RecordStore>(), _defaultFood.ToRecipeItem(),
                                       std::move(additional));
}

// Returns a reference into this object, so what GetTemplate and GetUpgradePrices hand out is valid
// only as long as this RecipeData lives.
const RecipeData::RecipeItemData& RecipeData::Find(const std::string& itemID) const {
  if (_defaultFood.ItemID() == itemID) return _defaultFood;
  for (const auto& item : _additionalFoods) {
    if (item.ItemID() == itemID) return item;
  }
  throw Platform::InvalidOperationException("Sequence contains no matching element");
}

const Platform::PrefabPtr& RecipeData::GetTemplate(const std::string& itemID) const { return Find(itemID).Template(); }

const std::vector<BigInteger>& RecipeData::GetUpgradePrices(const std::string& itemID) const {
  return Find(itemID).Prices();
}

bool RecipeData::TryGetUpgradePrice(const std::string& itemID, std::size_t level, BigInteger& price) const {
  return Find(itemID).TryGetPrice(level, price);
}

BigInteger RecipeData::GetUnlockPrice(const std::string& itemID) const { return Find(itemID).UnlockPrice(); }

RecipeItemMetadata RecipeData::GetMeta(const std::string& itemID) const { return Find(itemID).GetMeta(); }

}  // namespace VelmoraPresenter
