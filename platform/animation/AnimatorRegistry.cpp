#include "platform/animation/AnimatorRegistry.h"

#include "platform/core/EngineWorld.h"
#include "platform/animation/Animator.h"

namespace Platform {

// The world's registry: its scene is cleared before the registry goes, so every animator has left it.
AnimatorRegistry& AnimatorRegistry::Instance() { return InWorld<AnimatorRegistry>(); }

void AnimatorRegistry::Add(Animator& animator) { _animators.Add(animator); }

void AnimatorRegistry::Remove(Animator& animator) { _animators.Remove(animator); }

void AnimatorRegistry::AdvanceAll(float deltaTime) {
  _animators.Walk([deltaTime](Animator& animator) {
    if (!animator.IsDestroyed()) animator.Advance(deltaTime);
  });
}

}  // namespace Platform
