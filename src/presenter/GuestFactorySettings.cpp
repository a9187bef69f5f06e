/*
 * Level progress and random draws are turned into the demands of one guest. The curve-based
 * getters read progress afresh, and most of them draw anew on each call, so a caller needs to ask
 * once per guest and keep the answer. Dishes and chair markers are added from outside and only
 * ever accumulate.
 */
#include "presenter/GuestFactorySettings.h"

#include <limits>
#include <utility>

#include "platform/core/Random.h"
#include "presenter/LevelProgress.h"

namespace VelmoraPresenter {

GuestFactorySettings::GuestFactorySettings(Settings settings)
    : _progress(settings.progress),
      _requiredFoodRate(settings.requiredFoodRate),
      _requiredProgressForTimeout(settings.requiredProgressForTimeout),
      _spawnDelayByProgress(std::move(settings.spawnDelayByProgress)),
      _foodCountByProgress(std::move(settings.foodCountByProgress)),
      _guestTimeoutByProgress(std::move(settings.guestTimeoutByProgress)),
      _vipChanceByProgress(std::move(settings.vipChanceByProgress)),
      _requiredChairRateByProgress(std::move(settings.requiredChairRateByProgress)) {}

// Without a progress source everything is evaluated at 0, the start of the curves.
float GuestFactorySettings::Progress() const { return _progress ? _progress->ChairProgress() : 0.0f; }

void GuestFactorySettings::AddUnlockedFood(const RecipeItemMetadata& metaData) { _unlockedRecipes.push_back(metaData); }

void GuestFactorySettings::AddMarkedChair(const ChairGroup::Data& marker) { _chairMarkers.push_back(marker); }

float GuestFactorySettings::SpawnDelay() const { return _spawnDelayByProgress.Evaluate(Progress()); }

bool GuestFactorySettings::GetRecipes(RecipeItemMetadata& data) const {
  data = RecipeItemMetadata{};
  const float r = Platform::Random::value();
  // With a rate of 0.25, a draw of 0.1 goes on to pick a dish, while 0.25 or 0.7 returns false
  // with the metadata left empty.
  if (r >= _requiredFoodRate || _unlockedRecipes.empty()) return false;
  const int index = Platform::Random::Range(0, static_cast<int>(_unlockedRecipes.size()));
  // Duplicates add weight: a recipe listed twice among four entries is picked half the time.
  data = _unlockedRecipes[static_cast<std::size_t>(index)];
  return true;
}

int GuestFactorySettings::FoodCount() const {
  const float p = Progress();
  const float r = Platform::Random::value();
  // The cast drops the fraction, so a curve value of 2.9 gives 2 dishes.
  return static_cast<int>(_foodCountByProgress.Evaluate(p, r));
}

float GuestFactorySettings::GuestTimeout() const {
  const float p = Progress();
  // The comparison is strict: with a threshold of 0.15, progress of 0.10 means endless patience,
  // while exactly 0.15 already gets a drawn timeout.
  if (p < _requiredProgressForTimeout) return std::numeric_limits<float>::infinity();
  const float r = Platform::Random::value();
  return _guestTimeoutByProgress.Evaluate(p, r);
}

bool GuestFactorySettings::IsVip() const {
  const float p = Progress();
  const float r1 = Platform::Random::value();
  const float r2 = Platform::Random::value();
  // The second draw goes into the curve to settle the chance, and the first is then tested against
  // that chance.
  return r1 < _vipChanceByProgress.Evaluate(p, r2);
}

bool GuestFactorySettings::TryGetRequiredChair(ChairGroup::Data& chairMarker) const {
  chairMarker = ChairGroup::Data{};
  const float p = Progress();
  const float r1 = Platform::Random::value();
  const float r2 = Platform::Random::value();
  // On either false return the marker stays in its default state from the reset above.
  if (r1 >= _requiredChairRateByProgress.Evaluate(p, r2)) return false;
  if (_chairMarkers.empty()) return false;
  const int index = Platform::Random::Range(0, static_cast<int>(_chairMarkers.size()));
  chairMarker = _chairMarkers[static_cast<std::size_t>(index)];
  return true;
}

}  // namespace VelmoraPresenter
