/*
 * Ties the zone model to the store, the view and the unlockable object. Awake creates the model,
 * OnEnable connects to it and Start loads the price. That order matters, because Load raises
 * Unlocked for a stored 0 and the handler must already be listening. A purchase and a restored
 * unlock thus both end in OnUnlocked.
 */
#include "buyzone/BuyZonePresenter.h"

#include "buyzone/BuyZoneView.h"
#include "buyzone/FreePaySource.h"
#include "buyzone/ZoneStore.h"
#include "platform/core/Exceptions.h"

namespace VelmoraBuyZone {

BuyZonePresenter::BuyZonePresenter(Settings settings)
    : GUIDComponent(std::move(settings.guid)),
      _cost(std::move(settings.cost)),
      _view(settings.view),
      _unlockableObject(settings.unlockableObject),
      _unlockableRoot(settings.unlockableRoot),
      _alwaysUnlocked(settings.alwaysUnlocked) {}

void BuyZonePresenter::Awake() {
  _buyZone = std::make_unique<BuyZone>(_cost.BigInteger(), GUID(), std::make_shared<ZoneStore>());
  if (_alwaysUnlocked && !_buyZone->IsUnlocked()) {
    // Nobody listens yet: the stored "0" makes the zone unlock on its first frame like an old purchase.
    FreePaySource free;
    _buyZone->Buy(free);
    _buyZone->Save();
  }
}

void BuyZonePresenter::OnEnable() {
  _modelUnlocked = Model().Unlocked().Connect([this](bool onLoad) { OnUnlocked(onLoad); });
}

void BuyZonePresenter::OnDisable() { _modelUnlocked.Reset(); }

void BuyZonePresenter::Start() {
  Model().Load();
  if (_view) _view->Render(Cost());
}

BuyZone& BuyZonePresenter::Model() const {
  // The model exists from Awake on; Cost, IsUnlocked and Buy throw before that.
  if (!_buyZone) throw Platform::NullReferenceException("The buy zone " + GUID() + " has not been created");
  return *_buyZone;
}

const Platform::BigInteger& BuyZonePresenter::Cost() const { return Model().Cost(); }

bool BuyZonePresenter::IsUnlocked() const { return Model().IsUnlocked(); }

Platform::Transform* BuyZonePresenter::UnlockableRoot() const {
  return _unlockableRoot ? _unlockableRoot.Get() : &transform();
}

void BuyZonePresenter::Buy(IPaySource& paySource) {
  Model().Buy(paySource);
  // Buy has set the price to 0 by now, and that stored 0 unlocks the zone in the next game.
  Model().Save();
}

void BuyZonePresenter::UpdateView(const Platform::BigInteger& currency) {
  if (IsUnlocked() || !_view) return;
  // A balance equal to the price is enough: at cost 50, 50 affords the zone and 49 does not.
  if (currency >= Cost()) {
    _view->RenderAviable();
  } else {
    _view->RenderLocked();
  }
}

void BuyZonePresenter::OnUnlocked(bool onLoad) {
  if (!_unlockableObject) throw Platform::NullReferenceException("The buy zone " + GUID() + " has nothing behind it");
  Platform::Transform& root = _unlockableRoot ? *_unlockableRoot : transform();
  _unlockableObject->Unlock(root, onLoad, GUID());
  _unlocked.Invoke(*this, onLoad);
  if (_view) _view->RenderUnlocked();
}

}  // namespace VelmoraBuyZone
