/*
 * Passes the frame's scaled and unscaled times to the particle registry once per frame, after late
 * update.
 */
#include "platform/particles/ParticlesSystem.h"

#include "platform/particles/ParticleRegistry.h"
#include "platform/scene/Time.h"

namespace Platform {

namespace {

class ParticlesSystem final : public System {
public:
  // A new engine starts the seed sequence over, so systems without their own seed draw the same
  // seeds again.
  ParticlesSystem() { ParticleRegistry::Instance().ResetSeeds(); }

  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::AfterLateUpdate)
      ParticleRegistry::Instance().SimulateAll(Time::deltaTime(), Time::unscaledDeltaTime());
  }
};

}  // namespace

std::unique_ptr<System> CreateParticlesSystem() { return std::make_unique<ParticlesSystem>(); }

}  // namespace Platform
