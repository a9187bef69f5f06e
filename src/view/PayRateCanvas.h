/*
 * Declares a label driven by events rather than by polling: one source announces the rate, another
 * that the guest has left its slot. Both handlers are public, so they can also be called directly.
 */
#pragma once
// The pay multiplier over a waiting guest, "x" and the number; nothing for the ordinary rate of 1.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "view/IGuestEvents.h"
#include "view/IPayRateProvider.h"

namespace VelmoraView {

class PayRateCanvas : public Platform::Component {
public:
  PayRateCanvas() = default;
  PayRateCanvas(Platform::Text* value, Platform::Object* payRateProvider, Platform::Object* guestEvents)
      : _value(value), _payRateProviderInterface(payRateProvider), _guestEventsInterface(guestEvents) {}

  // Each rate except 1 is written as it is: 3 gives "x3" and 0 gives "x0".
  void OnPayRateInitialized(int payRate);
  void OnGuestFreeSlot();
  // False until Awake has found the canvas.
  bool IsShown() const { return _canvas && _canvas->enabled(); }
  Platform::Text* Value() const { return _value.Get(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<Platform::Text> _value;
  // The sources arrive as plain objects; Awake converts them into the two interface references
  // below.
  Platform::Ref<Platform::Object> _payRateProviderInterface;
  Platform::Ref<Platform::Object> _guestEventsInterface;
  Platform::Ref<Platform::Canvas> _canvas;
  Platform::Ref<IPayRateProvider> _payRateProvider;
  Platform::Ref<IGuestEvents> _guestEvents;
  Platform::Connection _initialized;
  Platform::Connection _freeSlot;
};

}  // namespace VelmoraView
