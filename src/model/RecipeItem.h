#pragma once
// One recipe of a chef: its item ID, whether it is unlocked, and its dish price per level.
// Saved as the recipe record {"_upgradableCost":{level record},"_isUnlocked":b,"GUID":itemID}
// under the item ID.
#include <string>
#include <vector>

#include "model/ISaveLoadHandler.h"
#include "model/IUpgradableValue.h"
#include "model/SavedObject.h"
#include "model/UpgradableValue.h"
#include "platform/core/BigInteger.h"

namespace VelmoraModel {

using Platform::BigInteger;

class RecipeItem {
public:
  // The persisted state of a recipe; its GUID is the item ID.
  class RecipesItemData : public SavedObject<RecipesItemData> {
  public:
    RecipesItemData(const std::string& itemID, std::vector<BigInteger> upgradableCost);

    void WriteJson(Platform::JsonWriter& writer) const override;
    static RecipesItemData FromJson(const Platform::JsonValue& record);

    UpgradableValue<BigInteger> _upgradableCost;
    bool _isUnlocked = false;

  protected:
    void OnLoad(const RecipesItemData& loaded) override;
    // A stored record without dish prices, or with one of zero or below, is not playable (a guest
    // would pay nothing, which the wallet refuses).
    std::string Unplayable(const RecipesItemData& loaded) const override;
  };

  RecipeItem(const std::string& itemID, std::vector<BigInteger> upgradableCost);

  const std::string& ItemID() const { return _data.GUID; }
  bool IsUnlocked() const { return _data._isUnlocked; }
  const IUpgradableValue<BigInteger>& UpgradableCost() const { return _data._upgradableCost; }

  // "This recipe already unlocked" when it is.
  void Unlock();
  // "This recipe not unlocked" when locked; "Maximum level reached" at the last price level.
  void Upgrade();
  void Save(ISaveLoadHandler& handler) const { _data.Save(handler); }
  void Load(ISaveLoadHandler& handler) { _data.Load(handler); }

private:
  RecipesItemData _data;
};

}  // namespace VelmoraModel
