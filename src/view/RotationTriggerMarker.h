#pragma once
// Marks the object that floor rotation volumes turn.
#include "platform/scene/Component.h"

namespace VelmoraView {

class RotationTriggerMarker : public Platform::Component {};

}  // namespace VelmoraView
