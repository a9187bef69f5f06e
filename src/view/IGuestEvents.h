#pragma once
// What a guest tells its figure and its marks: it sat down on a seat, it got up, it left its slot.
#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

namespace VelmoraView {

class IGuestEvents {
public:
  virtual ~IGuestEvents() = default;
  virtual Platform::Sink<Platform::Transform&> SatDown() = 0;
  virtual Platform::Sink<> GetUp() = 0;
  virtual Platform::Sink<> FreeSlot() = 0;
};

}  // namespace VelmoraView
