#pragma once
// The navigation area's hook into the frame: the crowd steps after the update step.
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreateNavigationSystem();

}  // namespace Platform
