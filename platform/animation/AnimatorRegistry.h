#pragma once
// AnimatorRegistry: the animators the animation step walks (those enabled on active objects).
// Engine detail: animators add and remove themselves.
#include <vector>

namespace Platform {

class Animator;

class AnimatorRegistry {
public:
  static AnimatorRegistry& Instance();
  void Add(Animator& animator);
  void Remove(Animator& animator);
  // Advances every registered animator; those added during the walk wait for the next frame.
  void AdvanceAll(float deltaTime);
  int count() const;

private:
  void Compact();
  std::vector<Animator*> _animators;  // null where one left during a walk
  bool _walking = false;
  bool _holes = false;
};

}  // namespace Platform
