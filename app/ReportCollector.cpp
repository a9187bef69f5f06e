#include "ReportCollector.h"

#include <vector>

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "levels/BootScene.h"
#include "levels/LevelInventory.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "platform/store/Prefs.h"
#include "tutorial/Tutorial.h"

namespace VelmoraApp {
namespace {

int RestaurantsOwned() {
  VelmoraLevels::LevelInventory inventory;
  inventory.Load();
  // The first restaurant is the player's from the start; the inventory records it only once the level
  // selection screen has been opened. An ID the level list does not know is no restaurant.
  const auto& levels = VelmoraLevels::BootScene::Levels()->Data();
  int owned = 1;
  for (std::size_t i = 1; i < levels.size(); ++i) owned += inventory.Contains(levels[i].ID()) ? 1 : 0;
  return owned;
}

}  // namespace

RunReport CollectReport(const PlayLedger& ledger, long long frames, double wallSeconds) {
  RunReport report;
  report.level = Platform::SceneManager::ActiveScenePath();
  report.gameSeconds = Platform::Time::timeAsDouble();
  report.wallSeconds = wallSeconds;
  report.frames = frames;
  if (auto* wallet = Platform::FindObjectOfType<VelmoraCurrency::CurrencyPresenter>(true)) {
    report.coins = wallet->Model().Value().ToString();
  }
  std::vector<VelmoraBuyZone::BuyZonePresenter*> zones;
  Platform::FindObjectsOfType(zones, true);
  report.zonesTotal = static_cast<int>(zones.size());
  for (const auto* zone : zones) {
    if (zone->IsUnlocked()) ++report.zonesBought;
  }
  report.guestsServed = ledger.guestsServed();
  report.guestsAngry = ledger.guestsAngry();
  report.guestsSeatedByHost = ledger.guestsSeatedByHost();
  report.tutorialComplete = Platform::Prefs::HasKey(VelmoraTutorial::Tutorial::SaveKey);
  report.restaurantsOwned = RestaurantsOwned();
  return report;
}

}  // namespace VelmoraApp
