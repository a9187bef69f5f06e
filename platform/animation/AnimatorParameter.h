#pragma once
// AnimatorParameter: a named value of a controller that transitions test.
#include <string>

namespace Platform {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Trigger;
  float defaultFloat = 0.0f;
  bool defaultBool = false;
};

}  // namespace Platform
