#pragma once
// The physics area's hook into the frame: trigger volumes are updated after the update step.
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreatePhysicsSystem();

}  // namespace Platform
