#pragma once
// Ray: a half line from an origin along a direction (kept normalised).
#include "platform/core/Math.h"

namespace Platform {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  Ray() = default;
  Ray(Vector3 from, Vector3 dir) : origin(from), direction(glm::normalize(dir)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Platform
