/*
 * Listens to screen raycasts while enabled and tries to buy the zone that was hit. Awake fixes the
 * set of zones this handler answers for, and OnRaycasted drops hits on other zones and on unlocked
 * ones. A payment that fails arrives as an exception and becomes feedback for the player.
 */
#include "presenter/DefaultBuyZoneHandler.h"

#include "buyzone/BuyZonePresenter.h"
#include "buyzone/CurrencyPaySource.h"
#include "buyzone/PaySourceException.h"
#include "currency/CurrencyPresenter.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "services/CrossCanvas.h"
#include "services/ScreenRaycaster.h"

namespace VelmoraPresenter {

using VelmoraBuyZone::BuyZonePresenter;

DefaultBuyZoneHandler::DefaultBuyZoneHandler(VelmoraCurrency::CurrencyPresenter* currency, ScreenRaycaster* raycaster)
    : _currency(currency), _raycaster(raycaster) {}

void DefaultBuyZoneHandler::Awake() {
  std::vector<BuyZonePresenter*> found;
  // The list is filled only here, so zones placed below this object afterwards are not owned.
  GetComponentsInChildren<BuyZonePresenter>(found, true);
  _buyZones.assign(found.begin(), found.end());
}

void DefaultBuyZoneHandler::OnEnable() {
  if (!_raycaster) return;
  _raycasted = _raycaster->Raycasted().Connect([this](const std::vector<Platform::RaycastHit>& hits) { OnRaycasted(hits); });
}

void DefaultBuyZoneHandler::OnDisable() { _raycasted.Reset(); }

bool DefaultBuyZoneHandler::Owns(const BuyZonePresenter& zone) const {
  for (const auto& owned : _buyZones) {
    if (owned.Get() == &zone) return true;
  }
  return false;
}

void DefaultBuyZoneHandler::OnRaycasted(const std::vector<Platform::RaycastHit>& hits) {
  BuyZonePresenter* zone = ScreenRaycaster::FirstHitCarrying<BuyZonePresenter>(hits);
  // Ownership is tested because a hit may carry a zone from outside this object's hierarchy.
  if (!zone || !Owns(*zone) || zone->IsUnlocked() || !_currency) return;
  try {
    CurrencyPaySource paySource(_currency->SharedModel());
    zone->Buy(paySource);
  } catch (const VelmoraBuyZone::PaySourceException& error) {
    _currency->PlayNoMoneyEffect();
    if (CrossCanvas* crosses = CrossCanvas::Instance()) crosses->CreateCross(Platform::Input::mousePosition());
    Platform::Log::Info(std::string("Buy error!\t") + error.what());
  }
}

}  // namespace VelmoraPresenter
