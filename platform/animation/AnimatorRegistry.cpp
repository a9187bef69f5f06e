/*
 * Keeps one process-wide list of animators and advances them in list order. Each animator holds
 * its own index, so leaving needs no search: its entry is blanked, and gaps are closed at once or
 * when the current walk ends.
 */
#include "platform/animation/AnimatorRegistry.h"

#include "platform/animation/Animator.h"

namespace Platform {

AnimatorRegistry& AnimatorRegistry::Instance() {
  // Never destroyed: components and handles may still reach it while the program's statics go away.
  static AnimatorRegistry* registry = new AnimatorRegistry();
  return *registry;
}

void AnimatorRegistry::Add(Animator& animator) {
  if (animator._slot >= 0) return;
  animator._slot = static_cast<int>(_animators.size());
  _animators.push_back(&animator);
}

void AnimatorRegistry::Remove(Animator& animator) {
  if (animator._slot < 0) return;
  _animators[static_cast<std::size_t>(animator._slot)] = nullptr;
  animator._slot = -1;
  _holes = true;
  if (!_walking) Compact();
}

// Closes gaps in order: from [A, null, B], B moves to index 1 and its _slot follows. No unread
// entry is overwritten, as kept never passes the read position.
void AnimatorRegistry::Compact() {
  std::size_t kept = 0;
  for (Animator* animator : _animators) {
    if (!animator) continue;
    animator->_slot = static_cast<int>(kept);
    _animators[kept++] = animator;
  }
  _animators.resize(kept);
  _holes = false;
}

void AnimatorRegistry::AdvanceAll(float deltaTime) {
  _walking = true;
  // Advancing may append animators and reallocate the vector, hence an index and a count fixed
  // beforehand.
  const std::size_t count = _animators.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* animator = _animators[i];
    if (animator && !animator->IsDestroyed()) animator->Advance(deltaTime);
  }
  _walking = false;
  if (_holes) Compact();
}

int AnimatorRegistry::count() const {
  int live = 0;
  for (Animator* animator : _animators)
    if (animator) ++live;
  return live;
}

}  // namespace Platform
