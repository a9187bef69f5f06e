/*
 * Appends floor outlines, obstacle boxes and costly patches to the lists a navmesh build reads,
 * unmerged and unchecked.
 */
#include "platform/navigation/NavMeshBuildSource.h"

namespace Platform {

void NavMeshBuildSource::AddRectangle(Vector2 centerXZ, Vector2 sizeXZ) {
  // Half the size: 4 by 2 around (1, 1) gives corners from (-1, 0) to (3, 2).
  const Vector2 h = sizeXZ * 0.5f;
  walkablePolygons.push_back({centerXZ + Vector2(-h.x, -h.y), centerXZ + Vector2(h.x, -h.y),
                              centerXZ + Vector2(h.x, h.y), centerXZ + Vector2(-h.x, h.y)});
}

void NavMeshBuildSource::AddObstacle(Vector3 center, Vector3 size, float yaw) {
  obstacles.push_back(NavMeshObstacleBox{center, size, yaw});
}

void NavMeshBuildSource::AddCostlyDisc(Vector2 centerXZ, float radius) {
  costlyDiscs.push_back(NavMeshCostlyDisc{centerXZ, radius});
}

}  // namespace Platform
