#pragma once
// AnimatorState: a state of a controller: the clip it plays and the transitions out of it.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorTransition.h"

namespace Platform {

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: a state that holds still
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
};

}  // namespace Platform
