#pragma once
// The VIP mark of VIP guests: shown while the guest waits, hidden once it leaves its slot.
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Canvas.h"
#include "view/IGuestEvents.h"

namespace VelmoraView {

class VipCanvas : public Platform::Component {
public:
  VipCanvas() = default;
  explicit VipCanvas(Platform::Object* guestEvents) : _guestEventsInteface(guestEvents) {}

  void OnGuestSatDown();
  bool IsShown() const { return _canvas && _canvas->enabled(); }

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  Platform::Ref<Platform::Object> _guestEventsInteface;
  Platform::Ref<Platform::Canvas> _canvas;
  Platform::Ref<IGuestEvents> _guestEvents;
  Platform::Connection _freeSlot;
};

}  // namespace VelmoraView
