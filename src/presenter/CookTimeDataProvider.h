#pragma once
// The cooking-time row's data read live from a chef's cooking time.
#include "platform/scene/Ref.h"
#include "presenter/CookingTimePresenter.h"
#include "view/ICookTimeDataProvider.h"

namespace VelmoraPresenter {

class CookTimeDataProvider : public VelmoraView::ICookTimeDataProvider {
public:
  explicit CookTimeDataProvider(CookingTimePresenter& cookingTime) : _cookingTime(&cookingTime) {}

  int CurrentLevelIndex() const override;
  int LevelsCount() const override;
  bool MaxLevelReached() const override;
  // The price of the next level, wrapping to level 0 at the last.
  Platform::BigInteger Price() const override;
  float CurrentTime() const override;
  float NextTime() const override;

private:
  const VelmoraModel::IUpgradableValue<float>& Time() const;

  Platform::Ref<CookingTimePresenter> _cookingTime;
};

}  // namespace VelmoraPresenter
