#pragma once
// The animation step of the frame loop: advances every active animator in FramePhase::AfterLateUpdate
// by the frame's game time. Add it once with Engine::AddSystem(CreateAnimationSystem()).
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreateAnimationSystem();

}  // namespace Platform
