#pragma once
// Gives a new guest its pay multiplier: with the progress-driven chance it draws a raised rate from
// the designer's table, else the rate stays 1.
#include <vector>

#include "platform/core/Pool.h"
#include "platform/core/Event.h"
#include "platform/math/AnimationCurve.h"
#include "platform/scene/Component.h"
#include "presenter/PayRateSetting.h"
#include "view/IPayRateProvider.h"

namespace VelmoraPresenter {

class GuestPayer : public Platform::Component, public VelmoraView::IPayRateProvider {
public:
  GuestPayer() = default;
  GuestPayer(const std::vector<PayRateSetting>& payRateList, const Platform::AnimationCurve& chanceByProgress);

  void Init(float progress);
  int PayRate() const { return _payRate; }
  Platform::Sink<int> Initialized() override { return _initialized; }

  // A designer edit: chances are limited in list order so that their running sum never passes 1.
  void SetPayRateList(const std::vector<PayRateSetting>& payRateList);
  using PayRates = std::vector<PayRateSetting, Platform::Detail::PoolAllocator<PayRateSetting>>;  // every guest keeps its own
  const PayRates& PayRateList() const { return _payRateList; }

private:
  PayRates _payRateList;
  Platform::AnimationCurve _chanceByProgress;
  Platform::Event<int> _initialized;
  int _payRate = 1;
};

}  // namespace VelmoraPresenter
