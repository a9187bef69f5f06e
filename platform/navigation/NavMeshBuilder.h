#pragma once
// Turns a build source into Detour navmesh data with Recast. The engine's own; game code uses NavMesh.
#include <string>

#include "platform/navigation/NavMeshBuildSource.h"

namespace Platform::Detail {

struct NavMeshData {
  unsigned char* data = nullptr;  // allocated by Detour; the navmesh takes it over
  int size = 0;
  int polygonCount = 0;
};

// Fills `out` and returns true, or returns false with the reason in `error`.
bool BuildNavMeshData(const NavMeshBuildSource& source, NavMeshData& out, std::string& error);

// Splits a simple polygon (either winding) into triangles; appends corner index triples.
void TriangulatePolygon(const std::vector<Vector2>& polygon, std::vector<int>& triangles);

}  // namespace Platform::Detail
