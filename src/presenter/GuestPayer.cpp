/*
 * The rate table is trimmed when it is set, and Init then uses one draw to decide on a raised rate
 * and a second to pick the row, announcing the result either way.
 */
#include "presenter/GuestPayer.h"

#include <utility>

#include "platform/core/Random.h"

namespace VelmoraPresenter {

GuestPayer::GuestPayer(const std::vector<PayRateSetting>& payRateList, const Platform::AnimationCurve& chanceByProgress)
    : _chanceByProgress(chanceByProgress) {
  SetPayRateList(payRateList);
}

void GuestPayer::SetPayRateList(const std::vector<PayRateSetting>& payRateList) {
  _payRateList.assign(payRateList.begin(), payRateList.end());
  float sum = 0.0f;
  for (PayRateSetting& row : _payRateList) {
    // Chances of 0.6, 0.3 and 0.4 would pass 1 at the third row, so it is cut to about 0.1.
    if (sum + row.Chance() > 1.0f) row = PayRateSetting(row.Value(), 1.0f - sum);
    sum += row.Chance();
  }
}

void GuestPayer::Init(float progress) {
  const float chance = _chanceByProgress.Evaluate(progress);
  const float r1 = Platform::Random::value();
  if (r1 > chance) {
    _payRate = 1;
    _initialized.Invoke(1);
    return;
  }
  const float r2 = Platform::Random::value();
  float sum = 0.0f;
  for (const PayRateSetting& row : _payRateList) {
    sum += row.Chance();
    // With chances of 0.6 and 0.3, a draw of 0.7 takes the second row; 0.95 matches none and
    // leaves the rate as it was.
    if (r2 < sum) {
      _payRate = row.Value();
      break;
    }
  }
  _initialized.Invoke(_payRate);
}

}  // namespace VelmoraPresenter
