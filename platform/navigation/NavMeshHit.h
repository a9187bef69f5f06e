#pragma once
// NavMeshHit: the result of sampling the navmesh near a point.
#include "platform/core/Math.h"

namespace Platform {

struct NavMeshHit {
  Vector3 position{0.0f};  // the nearest walkable point
  float distance = 0.0f;   // from the sampled point to position
  bool hit = false;
};

}  // namespace Platform
