/*
 * Compares two snapshots of what can be bought, one from before a frame and one from after, and
 * works out from the difference what was paid. Note() stores the first through Read(); Check()
 * takes the second and adds up the prices of whatever was sold or went up a level. Zone and chef
 * prices must come from the earlier snapshot, since afterwards they are gone or belong to the next
 * level. Note() has to run before each frame, or purchases of earlier frames are counted again.
 */
#include "balance/WalletLedger.h"

#include <algorithm>

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/BootScene.h"
#include "levels/LevelInventory.h"
#include "levels/LevelsDataBase.h"
#include "model/Recipes.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "presenter/ChefPresenter.h"
#include "presenter/CookingTimePresenter.h"

namespace BalanceTest {

using Platform::BigInteger;

void WalletLedger::ReadChef(const VelmoraPresenter::ChefPresenter& chef, Offers& into) {
  const std::string name = chef.gameObject().Name();
  const auto time = chef.CookingTime().Time();
  if (time) {
    into.levels[name + "/time"] = time->CurrentLevel();
    if (!time->MaxLevelReached()) into.nextPrice[name + "/time"] = chef.CookingTime().GetPrice(time->CurrentLevel() + 1);
  }
  for (const auto& item : chef.Recipes().AllItems()) {
    const std::string row = name + "/" + item->ItemID();
    const auto& cost = item->UpgradableCost();
    // With -1 for locked, unlocking an item that starts at level 0 is a single step, so it passes
    // the same one-level check in Check() as an upgrade.
    into.levels[row] = item->IsUnlocked() ? cost.CurrentLevel() : -1;
    if (!item->IsUnlocked()) {
      into.nextPrice[row] = chef.GetUnlockPrice(item->ItemID());
    } else if (!cost.MaxLevelReached()) {
      // The price list is indexed by the level reached: at level 2 the next upgrade costs entry 3.
      // The check for the last level keeps the index inside the list.
      into.nextPrice[row] = chef.GetUpgradePrices(item->ItemID())[static_cast<std::size_t>(cost.CurrentLevel() + 1)];
    }
  }
}

WalletLedger::Offers WalletLedger::Read() {
  Offers o;
  o.scene = Platform::SceneManager::ActiveScenePath();
  if (const auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true)) {
    o.wallet = true;
    o.coins = wallet->Model().Value();
  }
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  for (const auto* zone : zones) {
    if (!zone->IsUnlocked()) o.zones[zone->GUID()] = zone->Cost();
  }
  std::vector<VelmoraPresenter::ChefPresenter*> chefs;
  Platform::FindObjectsOfType(chefs, true);
  for (const auto* chef : chefs) ReadChef(*chef, o);
  VelmoraLevels::LevelInventory inventory;
  inventory.Load();
  o.owned = inventory.UnlockedLevels();
  return o;
}

void WalletLedger::Note() { _before = Read(); }

std::string WalletLedger::Check() const {
  const Offers now = Read();
  // A new scene brings its own wallet presenter and floor: nothing to compare with.
  if (now.scene != _before.scene || !now.wallet || !_before.wallet) return {};
  BigInteger paid;
  int bought = 0;
  for (const auto& [guid, price] : _before.zones) {
    if (!now.zones.count(guid)) {
      paid += price;
      ++bought;
    }
  }
  for (const auto& [row, level] : _before.levels) {
    const auto after = now.levels.find(row);
    if (after == now.levels.end() || after->second == level) continue;
    // Only one next price was noted per row, so a jump of two levels, or a drop, cannot be priced
    // and is reported at once.
    if (after->second != level + 1 || !_before.nextPrice.count(row)) {
      return row + " went from level " + std::to_string(level) + " to " + std::to_string(after->second) + " in one frame";
    }
    paid += _before.nextPrice.at(row);
    ++bought;
  }
  if (now.owned.size() > _before.owned.size()) {
    const auto levels = VelmoraLevels::BootScene::Levels();
    for (const auto& level : levels->Data()) {
      const bool had = std::find(_before.owned.begin(), _before.owned.end(), level.ID()) != _before.owned.end();
      const bool has = std::find(now.owned.begin(), now.owned.end(), level.ID()) != now.owned.end();
      // The inventory records the first restaurant when the level screen first opens: it is free.
      if (has && !had && level.ID() != levels->First().ID()) {
        paid += level.Price();
        ++bought;
      }
    }
  }
  _purchases += bought;
  // Income in the same frame is allowed, so this is a lower bound. With 100 before and 30 paid, 75
  // now passes (5 were earned) and 69 fails.
  if (now.coins + paid < _before.coins) {
    return "the wallet fell from " + _before.coins.ToString() + " to " + now.coins.ToString() + " with purchases worth " +
           paid.ToString();
  }
  return {};
}

}  // namespace BalanceTest
