#pragma once
// NavMeshBuildSource: what the navmesh of a level is built from — the walkable area of the floor as
// polygons on the plane y = floorHeight (x, z corners in either winding; concave ones are fine), boxes
// standing on it that agents walk around, and the agents' size.
#include <vector>

#include "platform/core/Math.h"

namespace Platform {

struct NavMeshObstacleBox {
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  float yawDegrees = 0.0f;  // turn about the vertical axis
};

// A round patch of floor agents may cross but go around where they can (a paths costs `cost` times
// as much there per metre as on open floor).
struct NavMeshCostlyDisc {
  Vector2 centerXZ{0.0f};
  float radius = 0.5f;
};

struct NavMeshBuildSource {
  std::vector<std::vector<Vector2>> walkablePolygons;  // (x, z) corners
  std::vector<NavMeshObstacleBox> obstacles;
  std::vector<NavMeshCostlyDisc> costlyDiscs;
  float costlyDiscCost = 8.0f;
  float floorHeight = 0.0f;

  // The agents the mesh is built for: walkable area keeps agentRadius away from edges and obstacles.
  float agentRadius = 0.3f;
  float agentHeight = 2.0f;
  float agentClimb = 0.4f;
  float cellSize = 0.125f;  // the finer, the closer the mesh follows the outline (and the slower the build)
  // Agents walking at the same time (agents at rest are out of the crowd); one more is refused with
  // "the crowd is full" and stays where it is. A level sizes it from the places its guests walk to.
  int maxAgents = 128;

  // An axis-aligned rectangle of floor centred on (x, z).
  void AddRectangle(Vector2 centerXZ, Vector2 sizeXZ);
  void AddObstacle(Vector3 center, Vector3 size, float yawDegrees = 0.0f);
  void AddCostlyDisc(Vector2 centerXZ, float radius);
};

}  // namespace Platform
