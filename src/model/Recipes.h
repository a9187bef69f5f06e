#pragma once
// A chef's recipe book: the default recipe first, then the additional ones, and where their records
// are stored.
#include <memory>
#include <string>
#include <vector>

#include "model/ISaveLoadHandler.h"
#include "model/RecipeItem.h"

namespace VelmoraModel {

class Recipes {
public:
  // Unlocks `defaultItem` in memory (nothing is saved) and builds [defaultItem] + additionalItems.
  // A default already unlocked is "This recipe already unlocked"; empty pointers are a
  // NullReferenceException.
  static std::shared_ptr<Recipes> Create(std::shared_ptr<ISaveLoadHandler> saveLoadHandler,
                                         std::shared_ptr<RecipeItem> defaultItem,
                                         std::vector<std::shared_ptr<RecipeItem>> additionalItems);

  // A new snapshot of the unlocked recipes, in list order.
  std::vector<std::shared_ptr<const RecipeItem>> UnlockedFoods() const;
  const std::vector<std::shared_ptr<RecipeItem>>& AllItems() const { return _data; }

  // Loads (and saves) every item's record, in list order.
  void Load();
  void Save();
  // "RecipeItem " + itemID + " not found" when the book has no such item.
  void Unlock(const std::string& itemID);
  void Upgrade(const std::string& itemID);
  // An unlocked recipe picked uniformly at random (one draw of Platform::Random); nullptr when none is
  // unlocked.
  std::shared_ptr<RecipeItem> Create() const;

private:
  Recipes(std::shared_ptr<ISaveLoadHandler> saveLoadHandler, std::vector<std::shared_ptr<RecipeItem>> data);
  RecipeItem& Find(const std::string& itemID) const;

  std::shared_ptr<ISaveLoadHandler> _saveLoadHandler;
  std::vector<std::shared_ptr<RecipeItem>> _data;
};

}  // namespace VelmoraModel
