#pragma once
// NavMesh: the walkable surface of the loaded level, built once at level load. Agents path on it.
#include <limits>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuildSource.h"
#include "platform/navigation/NavMeshHit.h"

namespace Platform {

class NavMesh {
public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // Builds the navmesh (replacing any earlier one). Agents moving at that moment stop and keep their
  // place. Returns false, and logs why, when the source gives no walkable surface.
  static bool Build(const NavMeshBuildSource& source);
  static void Clear();
  static bool IsBuilt();

  // The walkable point nearest to `point` within maxDistance (Infinity: anywhere on the mesh).
  static bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit);

  // Number of polygons of the built mesh (0 when none).
  static int polygonCount();
  // How many agents can walk at the same time on the built mesh (0 when none): the source's maxAgents.
  static int crowdCapacity();
};

}  // namespace Platform
