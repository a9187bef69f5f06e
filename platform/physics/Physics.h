#pragma once
// Physics: ray queries against the colliders in the scene, and the trigger step of the frame.
#include <limits>
#include <vector>

#include "platform/physics/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace Platform {

class Physics {
public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Every enabled collider on an active object that the ray enters within maxDistance, in no particular
  // order (trigger volumes included; objects on the layer "Ignore Raycast" are skipped). The vector is
  // reused: its contents stay valid until the next RaycastAll.
  static const std::vector<RaycastHit>& RaycastAll(const Ray& ray, float maxDistance = Infinity);
  // The nearest such collider.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity);

  // Reports trigger enter, stay and exit for this frame. The physics system calls it after the update
  // step of every frame.
  static void UpdateTriggers();

  static int colliderCount();
};

}  // namespace Platform
