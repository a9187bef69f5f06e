#pragma once
// What a guest's patience countdown tells the effects on the guest: it ran out.
#include "platform/core/Event.h"

namespace VelmoraView {

class ITimeoutEvents {
public:
  virtual ~ITimeoutEvents() = default;
  virtual Platform::Sink<> TimeoutCompleted() = 0;
};

}  // namespace VelmoraView
