/*
 * Shows a cooking-time row from its data provider, turning seconds per dish into dishes per
 * second. Init must hand over the provider before Render runs, since the provider lookup throws
 * without one. Button events are passed on only while the row is enabled, and missing widgets are
 * skipped.
 */
#include "view/CookTimeUpgradeView.h"

#include <cstdio>

#include "currency/BigIntegerExtention.h"
#include "platform/core/Exceptions.h"

namespace VelmoraView {

CookTimeUpgradeView::CookTimeUpgradeView(const Settings& settings)
    : _timeInfo(settings.timeInfo),
      _price(settings.price),
      _difference(settings.difference),
      _completeGroup(settings.completeGroup),
      _upgradeButton(settings.upgradeButton) {}

const ICookTimeDataProvider& CookTimeUpgradeView::DataProvider() const {
  if (!_dataProvider) throw Platform::NullReferenceException("The cooking-time row has no data provider");
  return *_dataProvider;
}

std::string CookTimeUpgradeView::FormatRate(float perSecond) {
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), "%.2f", static_cast<double>(perSecond));
  return buffer;
}

void CookTimeUpgradeView::Render() {
  const ICookTimeDataProvider& data = DataProvider();
  // The times are divisors, so they must not be zero. With 2 seconds now and 1.25 next, the rates
  // are 0.50 and 0.80 and the gain reads "+0.30/sec".
  const float now = 1.0f / data.CurrentTime();
  const float next = 1.0f / data.NextTime();
  if (_timeInfo) _timeInfo->SetText(FormatRate(now) + PerSecondSuffix);
  if (_price) _price->SetText(VelmoraCurrency::Utils::BigIntegerExtention::FormatWithSuffix(data.Price()));
  if (_difference) _difference->SetText("+" + FormatRate(next - now) + PerSecondSuffix);
  // At the last level there is nothing more to gain: no "+0.00/sec".
  const bool lastLevel = data.CurrentLevelIndex() >= data.LevelsCount() - 1;
  if (_difference) _difference->SetEnabled(!lastLevel);
  // With five levels this starts at index 4. Render has no branch that brings the button back.
  if (lastLevel) {
    if (_upgradeButton) _upgradeButton->gameObject().SetActive(false);
    if (_completeGroup) _completeGroup->SetActive(true);
  }
}

void CookTimeUpgradeView::SetInteractable(bool value) {
  if (_upgradeButton) _upgradeButton->SetInteractable(value);
}

void CookTimeUpgradeView::OnEnable() {
  if (_upgradeButton) _click = _upgradeButton->onClick().Connect([this] { _upgradeButtonClick.Invoke(*this); });
  if (_upgradeButton) _refusedClick = _upgradeButton->onRefusedClick().Connect([this] { _refused.Invoke(); });
}

void CookTimeUpgradeView::OnDisable() {
  // Dropping both connections here lets OnEnable connect afresh without doubling a click.
  _click.Reset();
  _refusedClick.Reset();
}

}  // namespace VelmoraView
