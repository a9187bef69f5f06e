#pragma once
// AnimatorTransition: a way from one state to another, on conditions and clip progress.
#include <vector>

#include "platform/animation/AnimatorCondition.h"

namespace Platform {

struct AnimatorTransition {
  int destination = -1;  // state index
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // share of the clip's length (1 = its end; more than 1 for loops counted)
  bool canTransitionToSelf = false;  // for transitions from any state only
};

}  // namespace Platform
