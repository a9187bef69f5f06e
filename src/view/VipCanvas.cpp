/*
 * Switches the guest's canvas off when the event source signals a free slot; Awake must resolve
 * both references before OnEnable subscribes, and nothing here switches the canvas on again.
 */
#include "view/VipCanvas.h"

#include "services/InterfaceTypeAttribute.h"

namespace VelmoraView {

void VipCanvas::Awake() {
  _canvas = GetComponent<Platform::Canvas>();
  _guestEvents = InterfaceTypeAttribute::Convert<IGuestEvents>(_guestEventsInteface.Get());
}

void VipCanvas::OnEnable() {
  if (IGuestEvents* events = _guestEvents.Get()) _freeSlot = events->FreeSlot().Connect([this] { OnGuestSatDown(); });
}

void VipCanvas::OnDisable() { _freeSlot.Reset(); }

void VipCanvas::OnGuestSatDown() {
  if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace VelmoraView
