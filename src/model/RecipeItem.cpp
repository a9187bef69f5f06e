/*
 * Keeps a recipe's unlock flag and price table in memory and turns them into a stored record and
 * back. Unlock and Upgrade change memory only; nothing reaches the store until Save. On loading,
 * the base class has FromJson build a separate record, asks Unplayable about it and only then
 * calls OnLoad, so a refused record leaves the live one as it was.
 */
#include "model/RecipeItem.h"

#include <utility>

#include "platform/core/Exceptions.h"

namespace VelmoraModel {

RecipeItem::RecipesItemData::RecipesItemData(const std::string& itemID, std::vector<BigInteger> upgradableCost)
    : SavedObject<RecipesItemData>(itemID), _upgradableCost(itemID + "_cost", std::move(upgradableCost)) {}

void RecipeItem::RecipesItemData::WriteJson(Platform::JsonWriter& writer) const {
  writer.BeginObject();
  writer.Key("_upgradableCost");
  _upgradableCost.WriteJson(writer);
  writer.Key("_isUnlocked");
  writer.Bool(_isUnlocked);
  writer.Key("GUID");
  writer.String(GUID);
  writer.EndObject();
}

RecipeItem::RecipesItemData RecipeItem::RecipesItemData::FromJson(const Platform::JsonValue& record) {
  const Platform::JsonValue& cost = record.Member("_upgradableCost");
  if (!cost.IsObject()) throw Platform::FormatException("Member \"_upgradableCost\" must be an object");
  RecipesItemData read(ReadGUID(record), {});
  // Replaces the empty table built above, together with its "_cost" key, by what the record holds.
  read._upgradableCost = UpgradableValue<BigInteger>::FromJson(cost);
  read._isUnlocked = record.Member("_isUnlocked").AsBool();
  return read;
}

void RecipeItem::RecipesItemData::OnLoad(const RecipesItemData& loaded) {
  // The whole price record (table and level) comes from the store; its key stays ours.
  std::string costGuid = _upgradableCost.GUID;
  // This assignment copies the GUID too, which is why the key is set aside before it and put back
  // after it.
  _upgradableCost = loaded._upgradableCost;
  _upgradableCost.GUID = std::move(costGuid);
  _isUnlocked = loaded._isUnlocked;
}

std::string RecipeItem::RecipesItemData::Unplayable(const RecipesItemData& loaded) const {
  const std::vector<BigInteger>& prices = loaded._upgradableCost.Values();
  if (prices.empty()) return "no dish prices in the table";
  // Checks the whole table, not just the current level: prices 10, 0, 30 are refused for level 1
  // even when the recipe stands at level 0.
  for (std::size_t level = 0; level < prices.size(); ++level) {
    if (prices[level] > BigInteger(0)) continue;
    return "a dish price of " + prices[level].ToString() + " at level " + std::to_string(level) + ", expected above zero";
  }
  return {};
}

RecipeItem::RecipeItem(const std::string& itemID, std::vector<BigInteger> upgradableCost)
    : _data(itemID, std::move(upgradableCost)) {}

void RecipeItem::Unlock() {
  if (_data._isUnlocked) throw Platform::InvalidOperationException("This recipe already unlocked");
  _data._isUnlocked = true;
}

void RecipeItem::Upgrade() {
  if (!_data._isUnlocked) throw Platform::InvalidOperationException("This recipe not unlocked");
  // With three prices the levels are 0 to 2, so a third call throws and the level stays at 2.
  _data._upgradableCost.Upgrade();
}

}  // namespace VelmoraModel
