#include "platform/animation/AnimatorRegistry.h"

#include "platform/animation/Animator.h"

namespace Platform {

AnimatorRegistry& AnimatorRegistry::Instance() {
  // Never destroyed: components and handles may still reach it while the program's statics go away.
  static AnimatorRegistry* registry = new AnimatorRegistry();
  return *registry;
}

void AnimatorRegistry::Add(Animator& animator) { _animators.Add(animator); }

void AnimatorRegistry::Remove(Animator& animator) { _animators.Remove(animator); }

void AnimatorRegistry::AdvanceAll(float deltaTime) {
  _animators.Walk([deltaTime](Animator& animator) {
    if (!animator.IsDestroyed()) animator.Advance(deltaTime);
  });
}

}  // namespace Platform
