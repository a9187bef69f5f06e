#pragma once
// The tween step of the frame loop: advances every tween in FramePhase::AfterLateUpdate by the frame's
// unscaled seconds. Add it once with Engine::AddSystem(CreateTweenSystem()).
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreateTweenSystem();

}  // namespace Platform
