/*
 * Turns two events into the state of a label: an arriving pay rate sets the text or hides the
 * canvas, and a freed slot hides it. Awake resolves the interfaces that OnEnable subscribes to, so
 * it has to run first.
 */
#include "view/PayRateCanvas.h"

#include <string>

#include "services/InterfaceTypeAttribute.h"

namespace VelmoraView {

void PayRateCanvas::Awake() {
  _canvas = GetComponent<Platform::Canvas>();
  _payRateProvider = InterfaceTypeAttribute::Convert<IPayRateProvider>(_payRateProviderInterface.Get());
  _guestEvents = InterfaceTypeAttribute::Convert<IGuestEvents>(_guestEventsInterface.Get());
}

void PayRateCanvas::OnEnable() {
  if (IPayRateProvider* provider = _payRateProvider.Get()) {
    _initialized = provider->Initialized().Connect([this](int payRate) { OnPayRateInitialized(payRate); });
  }
  if (IGuestEvents* events = _guestEvents.Get()) _freeSlot = events->FreeSlot().Connect([this] { OnGuestFreeSlot(); });
}

void PayRateCanvas::OnDisable() {
  // The handlers capture this, so the connections last only while the component is enabled.
  _initialized.Reset();
  _freeSlot.Reset();
}

void PayRateCanvas::OnPayRateInitialized(int payRate) {
  if (payRate == 1) {
    if (_canvas) _canvas->SetEnabled(false);
    return;
  }
  if (_value) _value->SetText("x" + std::to_string(payRate));
}

void PayRateCanvas::OnGuestFreeSlot() {
  if (_canvas) _canvas->SetEnabled(false);
}

}  // namespace VelmoraView
