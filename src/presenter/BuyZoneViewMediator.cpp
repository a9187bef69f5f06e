/*
 * Pushes the wallet balance to the buy zones of the scene so that they can refresh their views.
 * Awake collects the zones once, OnEnable subscribes to balance changes and Start makes the first
 * pass; a zone created after Awake is not in the list.
 */
#include "presenter/BuyZoneViewMediator.h"

#include "buyzone/BuyZonePresenter.h"
#include "currency/CurrencyPresenter.h"
#include "platform/scene/Scene.h"

namespace VelmoraPresenter {

BuyZoneViewMediator::BuyZoneViewMediator(VelmoraCurrency::CurrencyPresenter* currency) : _currency(currency) {}

void BuyZoneViewMediator::Awake() {
  std::vector<VelmoraBuyZone::BuyZonePresenter*> found;
  Platform::FindObjectsOfType<VelmoraBuyZone::BuyZonePresenter>(found, true);
  _buyZones.assign(found.begin(), found.end());
}

void BuyZoneViewMediator::OnEnable() {
  if (!_currency) return;
  _valueChanged = _currency->Model().ValueChanged().Connect([this]() { UpdateZones(); });
}

void BuyZoneViewMediator::OnDisable() { _valueChanged.Reset(); }

void BuyZoneViewMediator::Start() { UpdateZones(); }

void BuyZoneViewMediator::UpdateZones() {
  if (!_currency) return;
  const Platform::BigInteger& balance = _currency->Model().Value();
  for (auto& zone : _buyZones) {
    // A zone destroyed since Awake is skipped.
    if (zone) zone->UpdateView(balance);
  }
}

}  // namespace VelmoraPresenter
