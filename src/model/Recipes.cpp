/*
 * Builds the recipe list once and then works on it in order: loading, saving, lookup by item ID
 * and a random pick among the unlocked recipes. The items are shared pointers, so a change made
 * through this book shows in each holder of the same item. Unlock and Upgrade do not save; the
 * caller follows them with Save.
 */
#include "model/Recipes.h"

#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/Random.h"

namespace VelmoraModel {

std::shared_ptr<Recipes> Recipes::Create(std::shared_ptr<ISaveLoadHandler> saveLoadHandler,
                                         std::shared_ptr<RecipeItem> defaultItem,
                                         std::vector<std::shared_ptr<RecipeItem>> additionalItems) {
  // All pointers are checked before Unlock, so a missing one throws while the default recipe is
  // still untouched.
  if (!saveLoadHandler || !defaultItem) throw Platform::NullReferenceException();
  for (const auto& item : additionalItems)
    if (!item) throw Platform::NullReferenceException();
  defaultItem->Unlock();
  std::vector<std::shared_ptr<RecipeItem>> data;
  data.reserve(additionalItems.size() + 1);
  data.push_back(std::move(defaultItem));
  for (auto& item : additionalItems) data.push_back(std::move(item));
  return std::shared_ptr<Recipes>(new Recipes(std::move(saveLoadHandler), std::move(data)));
}

Recipes::Recipes(std::shared_ptr<ISaveLoadHandler> saveLoadHandler, std::vector<std::shared_ptr<RecipeItem>> data)
    : _saveLoadHandler(std::move(saveLoadHandler)), _data(std::move(data)) {}

std::vector<std::shared_ptr<const RecipeItem>> Recipes::UnlockedFoods() const {
  std::vector<std::shared_ptr<const RecipeItem>> unlocked;
  for (const auto& item : _data)
    if (item->IsUnlocked()) unlocked.push_back(item);
  return unlocked;
}

void Recipes::Load() {
  // A FormatException from one item ends the loop: earlier items are already loaded, later ones
  // keep their present state.
  for (const auto& item : _data) item->Load(*_saveLoadHandler);
}

void Recipes::Save() {
  for (const auto& item : _data) item->Save(*_saveLoadHandler);
}

// Throws instead of returning null, so callers use the result directly. If two items share an ID,
// the first in the list is found.
RecipeItem& Recipes::Find(const std::string& itemID) const {
  for (const auto& item : _data)
    if (item->ItemID() == itemID) return *item;
  throw Platform::InvalidOperationException("RecipeItem " + itemID + " not found");
}

void Recipes::Unlock(const std::string& itemID) { Find(itemID).Unlock(); }

void Recipes::Upgrade(const std::string& itemID) { Find(itemID).Upgrade(); }

std::shared_ptr<RecipeItem> Recipes::Create() const {
  int unlocked = 0;
  for (const auto& item : _data)
    if (item->IsUnlocked()) ++unlocked;
  // Returns before the draw, so an empty choice uses up no random number.
  if (unlocked == 0) return nullptr;
  int pick = Platform::Random::Range(0, unlocked);
  for (const auto& item : _data) {
    if (!item->IsUnlocked()) continue;
    // Counts down over unlocked items only: with A locked, B and C unlocked and a pick of 1, B
    // lowers it to 0 and C is returned.
    if (pick-- == 0) return item;
  }
  return nullptr;
}

}  // namespace VelmoraModel
