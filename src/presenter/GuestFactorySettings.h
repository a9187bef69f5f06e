#pragma once
// What a new guest asks for, drawn from designer curves over the level's progress: the delay between
// spawn attempts, one particular dish or a number of dishes, patience, VIP, a chair group.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "presenter/ChairGroup.h"
#include "presenter/RangeCurve.h"
#include "presenter/RecipeItemMetadata.h"

namespace VelmoraPresenter {

class LevelProgress;

class GuestFactorySettings : public Platform::Component {
public:
  struct Settings {
    LevelProgress* progress = nullptr;
    float requiredFoodRate = 0.25f;
    float requiredProgressForTimeout = 0.15f;
    RangeCurve spawnDelayByProgress;
    RangeCurve foodCountByProgress;
    RangeCurve guestTimeoutByProgress;
    RangeCurve vipChanceByProgress;
    RangeCurve requiredChairRateByProgress;
  };

  GuestFactorySettings() = default;
  explicit GuestFactorySettings(Settings settings);

  float Progress() const;
  void AddUnlockedFood(const RecipeItemMetadata& metaData);
  void AddMarkedChair(const ChairGroup::Data& marker);

  float SpawnDelay() const;
  // One random draw; true with a dish picked uniformly among the unlocked ones.
  bool GetRecipes(RecipeItemMetadata& data) const;
  int FoodCount() const;
  // +infinity below the progress for timeouts (no draw then).
  float GuestTimeout() const;
  bool IsVip() const;
  bool TryGetRequiredChair(ChairGroup::Data& chairMarker) const;

  const std::vector<RecipeItemMetadata>& UnlockedRecipes() const { return _unlockedRecipes; }
  const std::vector<ChairGroup::Data>& ChairMarkers() const { return _chairMarkers; }

private:
  Platform::Ref<LevelProgress> _progress;
  float _requiredFoodRate = 0.25f;
  float _requiredProgressForTimeout = 0.15f;
  RangeCurve _spawnDelayByProgress;
  RangeCurve _foodCountByProgress;
  RangeCurve _guestTimeoutByProgress;
  RangeCurve _vipChanceByProgress;
  RangeCurve _requiredChairRateByProgress;
  std::vector<RecipeItemMetadata> _unlockedRecipes;
  std::vector<ChairGroup::Data> _chairMarkers;
};

}  // namespace VelmoraPresenter
