#pragma once
// How a collider's local description lands in world space: the object's matrix split into a unit axis
// and a scale per local axis (non-uniform scale stretches boxes along their own axes).
#include "platform/core/Math.h"

namespace Platform::Detail {

struct ColliderPlacement {
  Vector3 origin{0.0f};   // the object's local origin in world space
  glm::mat3 axes{1.0f};   // unit world directions of the local x, y, z axes
  Vector3 scale{1.0f};    // world length of one local unit along each axis

  explicit ColliderPlacement(const Matrix4& localToWorld);
  Vector3 Point(Vector3 local) const { return origin + axes * (local * scale); }
};

}  // namespace Platform::Detail
