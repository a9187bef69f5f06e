#pragma once
// AnimatorCondition: one test of a parameter that a transition needs to hold.
#include <string>

namespace Platform {

enum class AnimatorConditionMode {
  If,       // bool or trigger set
  IfNot,    // bool not set
  Greater,  // float > threshold
  Less,     // float < threshold
};

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

}  // namespace Platform
