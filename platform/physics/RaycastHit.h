#pragma once
// RaycastHit: one collider met by a ray, where, and how far along the ray.
#include "platform/core/Math.h"

namespace Platform {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for the frame the query ran in
  Vector3 point{0.0f};           // where the ray enters the collider (world)
  Vector3 normal{0.0f};          // surface normal there (world, unit length)
  float distance = 0.0f;         // from the ray's origin to point
};

}  // namespace Platform
