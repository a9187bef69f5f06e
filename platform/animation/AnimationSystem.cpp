/*
 * Hooks animation into the frame loop: it ignores other phases, and after late update hands the
 * frame's delta time to the shared animator registry.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/AnimatorRegistry.h"
#include "platform/scene/Time.h"

namespace Platform {

namespace {

class AnimationSystem final : public System {
public:
  void OnFrame(FramePhase phase) override {
    if (phase == FramePhase::AfterLateUpdate) AnimatorRegistry::Instance().AdvanceAll(Time::deltaTime());
  }
};

}  // namespace

std::unique_ptr<System> CreateAnimationSystem() { return std::make_unique<AnimationSystem>(); }

}  // namespace Platform
