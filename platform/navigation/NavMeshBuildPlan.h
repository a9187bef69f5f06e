#pragma once
// NavMeshBuildPlan: what Recast is given to build a level's navmesh — the floor as upward-facing
// triangles, the obstacles' footprints, and every setting of the build. Worked out once from a
// NavMeshBuildSource, the same on every platform; the desktop runs Recast on it in C++, the browser
// hands it to the Recast of its navigation module. The engine's own; game code uses NavMesh.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuildSource.h"

namespace Platform::Detail {

// The area of the costly discs' polygons (Recast's walkable area is 63).
inline constexpr unsigned char CostlyArea = 1;

struct NavMeshBuildPlan {
  struct Footprint {
    float corners[12];  // four (x, y, z) corners of the box's outline on the floor
    float hmin = 0.0f;  // the heights it covers
    float hmax = 0.0f;
  };

  std::vector<float> verts;  // (x, y, z) per corner
  std::vector<int> tris;     // corner index triples, facing up
  std::vector<Footprint> obstacles;
  // The costly discs, as Recast's cylinders: centre of the base (x, y, z), radius and height.
  struct Cylinder {
    float base[3];
    float radius = 0.0f;
    float height = 0.0f;
  };
  std::vector<Cylinder> costly;
  float costlyCost = 1.0f;

  // Recast's settings, in its own units (cells) where it counts in cells.
  float bmin[3] = {0.0f, 0.0f, 0.0f};
  float bmax[3] = {0.0f, 0.0f, 0.0f};
  int width = 0;   // cells along x
  int height = 0;  // cells along z
  float cellSize = 0.0f;
  float cellHeight = 0.0f;
  float walkableSlopeAngle = 45.0f;
  int walkableHeight = 0;
  int walkableClimb = 0;
  int walkableRadius = 0;
  int maxEdgeLen = 0;
  float maxSimplificationError = 1.3f;
  int minRegionArea = 4;
  int mergeRegionArea = 400;
  int maxVertsPerPoly = 6;
  float detailSampleDist = 0.0f;
  float detailSampleMaxError = 0.0f;

  // Detour's: the agents the mesh is for, and the crowd.
  float agentHeight = 0.0f;
  float agentRadius = 0.0f;
  float agentClimb = 0.0f;
  int maxAgents = 1;
  float maxAgentRadius = 1.0f;
};

// Fills `plan` and returns true, or returns false with the reason in `error`.
bool PlanNavMeshBuild(const NavMeshBuildSource& source, NavMeshBuildPlan& plan, std::string& error);

// Splits a simple polygon (either winding) into triangles; appends corner index triples.
void TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& triangles);

}  // namespace Platform::Detail
