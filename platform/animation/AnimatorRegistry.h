#pragma once
// AnimatorRegistry: the animators the animation step walks (those enabled on active objects).
// Engine detail: animators add and remove themselves.
#include "platform/core/LiveList.h"

namespace Platform {

class Animator;

class AnimatorRegistry {
public:
  static AnimatorRegistry& Instance();
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances every registered animator; those added during the walk wait for the next frame.
  void AdvanceAll(float deltaTime);
  int count() const { return _animators.count(); }

private:
  LiveList<Animator> _animators;
};

}  // namespace Platform
