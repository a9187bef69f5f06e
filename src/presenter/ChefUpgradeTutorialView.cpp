/*
 * Shows and removes the hints of a chef-upgrade stage by following the wallet and the upgrade
 * screen between OnStart and OnEnd. A wallet change drives the arrow, an opening screen drives the
 * overlay, and both ask the same affordability test. The derived stages supply the price check,
 * the row to focus and the overlay slot to bind. The chef is tracked separately, from enable to
 * disable, so one announced before the stage starts is already known.
 */
#include "presenter/ChefUpgradeTutorialView.h"

#include "platform/core/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "presenter/CookingTimePresenter.h"

namespace VelmoraPresenter {

ChefUpgradeTutorialView::ChefUpgradeTutorialView(const Settings& settings)
    : _maskCanvasTemplate(settings.maskCanvasTemplate),
      _arrowTemplate(settings.arrowTemplate),
      _arrowRoot(settings.arrowRoot),
      _chefUpgradeMediator(settings.chefUpgradeMediator),
      _currencyPresenter(settings.currencyPresenter),
      _chef(settings.chefInitialization) {}

void ChefUpgradeTutorialView::OnStart() {
  if (!_currencyPresenter || !_chefUpgradeMediator) {
    throw Platform::NullReferenceException("The chef-upgrade hint has no wallet or upgrade screen to follow");
  }
  _valueChanged = _currencyPresenter->Model().ValueChanged().Connect([this] { OnCurrencyValueChanged(); });
  _opened = _chefUpgradeMediator->Opened().Connect([this] { OnUpgradeOpened(); });
  _closed = _chefUpgradeMediator->Closed().Connect([this] { OnUpgradeClosed(); });
  // The stage before may have ended with its purchase on this very screen: it is this stage's now.
  if (_chefUpgradeMediator->IsOpen()) OnUpgradeOpened();
}

bool ChefUpgradeTutorialView::Affordable() const {
  // A stage that reacts before any chef was announced shows nothing.
  ChefPresenter* chef = _chef.Chef();
  return chef && CanBuyUpgrade(*chef, _currencyPresenter->Model().Value());
}

void ChefUpgradeTutorialView::OnCurrencyValueChanged() {
  if (Affordable()) {
    // The live arrow is reused, so a run of wallet changes while the upgrade stays affordable
    // creates just one.
    if (!_arrowInstance && _arrowTemplate) {
      const Platform::Vector3 at = _arrowRoot ? _arrowRoot->position() : transform().position();
      _arrowInstance = Platform::Instantiate(*_arrowTemplate, nullptr, at, Platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    return;
  }
  // Losing affordability takes both hints away; the references are cleared too, so a later change
  // can create the arrow again.
  DestroyArrow();
  DestroyOverlay();
}

void ChefUpgradeTutorialView::OnUpgradeOpened() {
  VelmoraView::ChefUpgradeCanvas* screen = _chefUpgradeMediator->Canvas();
  // The focus is set before the affordability test, so purchases are limited to the stage's row
  // even when no overlay appears.
  if (screen) screen->FocusOn(StageRow(*screen));
  if (!Affordable() || !_maskCanvasTemplate || _maskCanvasInstance) return;
  auto* overlay = Platform::InstantiateAs<VelmoraView::ChefTutorialCanvas>(*_maskCanvasTemplate);
  if (!overlay) throw Platform::NullReferenceException("The tutorial overlay template carries no ChefTutorialCanvas");
  _maskCanvasInstance = overlay;
  // The overlay takes its slots from the open screen before the derived stage binds the one it
  // highlights.
  if (screen) overlay->TakeSlots(*screen);
  OnInstantialte(*overlay);
}

void ChefUpgradeTutorialView::OnUpgradeClosed() { DestroyOverlay(); }

void ChefUpgradeTutorialView::OnEnd() {
  _valueChanged.Reset();
  _opened.Reset();
  _closed.Reset();
  // The handler may be absent here, as when OnStart threw. On a screen that outlives the stage,
  // clearing the focus lifts the limit to one row.
  if (VelmoraView::ChefUpgradeCanvas* screen = _chefUpgradeMediator ? _chefUpgradeMediator->Canvas() : nullptr) {
    screen->FocusOn(nullptr);
  }
  DestroyOverlay();
  DestroyArrow();
}

void ChefUpgradeTutorialView::DestroyArrow() {
  if (_arrowInstance) Platform::Destroy(_arrowInstance.Get());
  _arrowInstance = nullptr;
}

void ChefUpgradeTutorialView::DestroyOverlay() {
  // The reference is to a component, so its game object is destroyed; destroying the component
  // alone would leave the overlay in the scene.
  if (_maskCanvasInstance) Platform::Destroy(&_maskCanvasInstance->gameObject());
  _maskCanvasInstance = nullptr;
}

bool ChefFoodUpgradeTutorialView::CanBuyUpgrade(ChefPresenter& chef, const Platform::BigInteger& currencyValue) const {
  const auto& recipes = chef.Recipes().AllItems();
  if (recipes.empty()) return false;
  const std::vector<Platform::BigInteger>& prices =
      static_cast<const IRecipesPriceProvider&>(chef).GetUpgradePrices(recipes.front()->ItemID());
  // Entry 1 is the price of going from level 0 to 1. With prices 0, 50 and 120 a balance of 50
  // passes and 49 does not; a list of one entry has no upgrade to hint.
  return prices.size() > 1 && prices[1] <= currencyValue;
}

bool ChefCookTimeTotorialUpgradeView::CanBuyUpgrade(ChefPresenter& chef, const Platform::BigInteger& currencyValue) const {
  CookingTimePresenter& cookingTime = chef.CookingTime();
  // The count is tested first, so price 1 is requested only when it exists.
  return cookingTime.UpgradeCount() > 1 && cookingTime.GetPrice(1) <= currencyValue;
}

}  // namespace VelmoraPresenter
