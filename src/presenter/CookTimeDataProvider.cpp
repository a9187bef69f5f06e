/*
 * Answers the cooking-time row from the chef's current level on each call and stores no copy, so
 * an upgrade shows at the next read.
 */
#include "presenter/CookTimeDataProvider.h"

namespace VelmoraPresenter {

const VelmoraModel::IUpgradableValue<float>& CookTimeDataProvider::Time() const { return *_cookingTime->Time(); }

int CookTimeDataProvider::CurrentLevelIndex() const { return Time().CurrentLevel(); }

int CookTimeDataProvider::LevelsCount() const { return static_cast<int>(Time().Values().size()); }

bool CookTimeDataProvider::MaxLevelReached() const { return Time().MaxLevelReached(); }

Platform::BigInteger CookTimeDataProvider::Price() const {
  const int count = LevelsCount();
  // With 4 levels, level 1 gives index 2 and level 3 gives (3 + 1) % 4 = 0. An empty table skips
  // the undefined % 0, and GetPrice(0) then throws.
  return _cookingTime->GetPrice(count > 0 ? (CurrentLevelIndex() + 1) % count : 0);
}

float CookTimeDataProvider::CurrentTime() const { return Time().Value(); }

float CookTimeDataProvider::NextTime() const {
  if (MaxLevelReached()) return CurrentTime();
  return Time().Values()[static_cast<std::size_t>(CurrentLevelIndex() + 1)];
}

}  // namespace VelmoraPresenter
