/*
 * Drives the outlines from two seating events and a repeating coroutine. Awake first resolves both
 * scene objects to their interfaces, which OnEnable then needs for its subscriptions. A selection
 * moves the guest outline and runs a full chair pass, seating clears both, and the coroutine
 * repeats the pass in between. The pass takes the guest from the distributor's SelectedGuest, not
 * from the event argument.
 */
#include "view/DestributeOutlineViewMediator.h"

#include "services/InterfaceTypeAttribute.h"

namespace VelmoraView {

DestributeOutlineViewMediator::DestributeOutlineViewMediator(Platform::Object* destributor, Platform::Object* chairList)
    : _destributorInterface(destributor), _chairListInterface(chairList) {}

void DestributeOutlineViewMediator::Awake() {
  _guestDestributor = InterfaceTypeAttribute::Convert<IGuestDestributor>(_destributorInterface.Get());
  _chairList = InterfaceTypeAttribute::Convert<IChairList>(_chairListInterface.Get());
}

void DestributeOutlineViewMediator::OnEnable() {
  if (IGuestDestributor* destributor = _guestDestributor.Get()) {
    _selected = destributor->Selected().Connect([this](IGuestOutlineObject& guest) { OnGuestSelected(guest); });
    _binded = destributor->Binded().Connect([this](IGuestOutlineObject& guest) { OnGuestBinded(guest); });
  }
  // The refresh runs from creation on; routines can first start once the component is enabled.
  if (!_created) {
    // The flag is not cleared on disable, so enabling the component again does not start a second
    // loop.
    _created = true;
    StartCoroutine(UpdateOutlineWithDelay(RefreshSeconds));
  }
}

void DestributeOutlineViewMediator::OnDisable() {
  _selected.Reset();
  _binded.Reset();
}

void DestributeOutlineViewMediator::OnGuestSelected(IGuestOutlineObject& guest) {
  // The previous guest is switched off before the new one is switched on, so selecting the same
  // guest twice leaves it lit. The Destroyed check keeps the call away from a guest whose scene
  // object is gone.
  if (IGuestOutlineObject* last = _lastGuest.Get(); last && !last->Destroyed()) last->DisableOutline();
  _lastGuest = &guest;
  guest.EnableOutline();
  // The chair pass reads SelectedGuest, so the distributor must already report this guest when it
  // raises Selected.
  UpdateAllOutlines();
}

bool DestributeOutlineViewMediator::Allows(const std::vector<std::string>& allowed, const std::string& guid) {
  for (const std::string& id : allowed) {
    if (id == guid) return true;
  }
  return false;
}

void DestributeOutlineViewMediator::UpdateAllOutlines() {
  if (!_chairList || !_guestDestributor) return;
  IGuestOutlineObject* selected = _guestDestributor->SelectedGuest();
  // No selected guest counts as "any chair" too, so a direct call then lights every chair that can
  // be outlined. A list that is present but empty is different: it allows none, and all chairs go
  // dark.
  const bool anyChair = !selected || !selected->RequiredChairs().has_value();
  // Assigning over the last pass's list reuses its strings' storage: no allocation while the same
  // guest stays selected.
  if (!anyChair) _allowed = *selected->RequiredChairs();
  for (IChairOutlineObject* chair : _chairList->Chairs()) {
    // Availability comes before permission. With "a" and "b" free and only "a" allowed, "a" is lit
    // and "b" is not; once "a" is taken, it goes dark as well.
    if (!chair->CanBeOutlined()) {
      chair->DisableOutline();
    } else if (anyChair || Allows(_allowed, chair->GUID())) {
      chair->EnableOutline();
    } else {
      chair->DisableOutline();
    }
  }
}

void DestributeOutlineViewMediator::OnGuestBinded(IOutlineObject& guest) {
  // _lastGuest keeps pointing at the seated guest, so the next selection disables its outline once
  // more, which changes nothing visible.
  guest.DisableOutline();
  DisableAllChairs();
}

void DestributeOutlineViewMediator::DisableAllChairs() {
  if (!_chairList) return;
  for (IChairOutlineObject* chair : _chairList->Chairs()) chair->DisableOutline();
}

Platform::Coroutine DestributeOutlineViewMediator::UpdateOutlineWithDelay(float seconds) {
  while (true) {
    IGuestOutlineObject* selected = _guestDestributor ? _guestDestributor->SelectedGuest() : nullptr;
    // With no selection, or one that has been destroyed, the loop leaves the outlines as they are.
    // A guest that is still selected but can no longer be outlined has the chairs cleared instead.
    if (selected && !selected->Destroyed()) {
      if (selected->CanBeOutlined()) {
        UpdateAllOutlines();
      } else {
        DisableAllChairs();
      }
    }
    co_await Platform::WaitForSeconds{seconds};
  }
}

}  // namespace VelmoraView
