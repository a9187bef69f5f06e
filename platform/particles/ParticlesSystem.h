#pragma once
// The particle step of the frame loop: advances every playing burst in FramePhase::AfterLateUpdate.
// Add it once with Engine::AddSystem(CreateParticlesSystem()).
#include <memory>

#include "platform/scene/System.h"

namespace Platform {

std::unique_ptr<System> CreateParticlesSystem();

}  // namespace Platform
