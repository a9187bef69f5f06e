#include "platform/physics/ColliderPlacement.h"

#include <cmath>

namespace Platform::Detail {

ColliderPlacement::ColliderPlacement(const Matrix4& m) : origin(m[3]) {
  const Vector3 fallback[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i) {
    const Vector3 column(m[i]);
    const float length = glm::length(column);
    scale[i] = length;
    axes[i] = length > 0.0f ? column / length : fallback[i];
  }
  // A mirrored object (negative scale) gives a left-handed frame; boxes, balls and capsules are
  // symmetric, so every test here works on it unchanged.
}

}  // namespace Platform::Detail
