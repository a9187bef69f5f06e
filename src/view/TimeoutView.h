#pragma once
// The patience countdown over a waiting guest: a radial fill that turns from green to red, over a
// background shown only while the countdown runs.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace VelmoraView {

class TimeoutView : public Platform::Component {
public:
  TimeoutView() = default;
  TimeoutView(Platform::Image* background, Platform::Image* timeout);

  // normalizedValue in 0..1: the share of the patience used up.
  void SetTimeout(float normalizedValue);

private:
  Platform::Ref<Platform::Image> _background;
  Platform::Ref<Platform::Image> _timeout;
};

}  // namespace VelmoraView
