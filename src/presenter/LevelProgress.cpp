/*
 * Gathers unlocked chefs and bought chair zones from their unlock events and works out the level's
 * progress figures from them on request. The subscriptions last from OnEnable to OnDisable, while
 * the count and the chef list survive a disable.
 */
#include "presenter/LevelProgress.h"

#include "buyzone/BuyZonePresenter.h"
#include "presenter/ChefPresenter.h"
#include "presenter/ChefPresenterInitialization.h"
#include "presenter/CookingTimePresenter.h"

namespace VelmoraPresenter {

LevelProgress::LevelProgress(Settings settings) : _chefInitialization(settings.chefInitialization) {
  for (VelmoraBuyZone::BuyZonePresenter* zone : settings.buyZones) _buyZones.emplace_back(zone);
}

void LevelProgress::OnEnable() {
  if (_chefInitialization) {
    _connections.push_back(
        _chefInitialization->Unlocked().Connect([this](ChefPresenter& chef) { OnChefUnlocked(chef); }));
  }
  for (auto& zone : _buyZones) {
    if (!zone) continue;
    _connections.push_back(zone->Unlocked().Connect(
        [this](VelmoraBuyZone::BuyZonePresenter& buyZone, bool onLoad) { OnBuyZoneUnlocked(buyZone, onLoad); }));
  }
}

void LevelProgress::OnDisable() { _connections.clear(); }

float LevelProgress::ChairProgress() const {
  if (_buyZones.empty()) return 0.0f;
  // The casts keep the fraction: 3 of 12 zones give 0.25, where integer division would give 0.
  return static_cast<float>(_chairCount) / static_cast<float>(_buyZones.size());
}

float LevelProgress::FoodPerSecond() const {
  float sum = 0.0f;
  for (const auto& chef : _unlockedChefs) {
    if (!chef) continue;
    // Rates are added, not times: chefs at 2 and 4 seconds give 0.5 + 0.25 = 0.75 dishes per
    // second.
    sum += 1.0f / chef->CookingTime().Time()->Value();
  }
  return sum;
}

void LevelProgress::OnChefUnlocked(ChefPresenter& chefPresenter) { _unlockedChefs.emplace_back(&chefPresenter); }

void LevelProgress::OnBuyZoneUnlocked(VelmoraBuyZone::BuyZonePresenter& buyZone, bool onLoad) {
  (void)buyZone;
  (void)onLoad;
  ++_chairCount;
  _chairCountChanged.Invoke();
}

}  // namespace VelmoraPresenter
