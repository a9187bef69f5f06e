#pragma once
#include "platform/core/Math.h"

namespace Platform {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position{0.0f};       // pixels, origin bottom left
  Vector2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Platform
