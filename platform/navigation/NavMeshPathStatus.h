#pragma once
// NavMeshPathStatus: whether an agent's path reaches its destination.
namespace Platform {

enum class NavMeshPathStatus {
  PathComplete,  // ends at the destination
  PathPartial,   // ends as near the destination as the walkable area allows
  PathInvalid,   // no path (no destination, not on the navmesh, or nothing walkable near it)
};

}  // namespace Platform
