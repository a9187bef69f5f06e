#pragma once
// Turns a build source into Detour navmesh data with Recast (the desktop's; the browser builds in its
// navigation module). The engine's own; game code uses NavMesh.
#include <string>

#include "platform/navigation/NavMeshBuildPlan.h"
#include "platform/navigation/NavMeshBuildSource.h"

namespace Platform::Detail {

struct NavMeshData {
  unsigned char* data = nullptr;  // allocated by Detour; the navmesh takes it over
  int size = 0;
  int polygonCount = 0;
};

// Fills `out` and returns true, or returns false with the reason in `error`.
bool BuildNavMeshData(const NavMeshBuildSource& source, NavMeshData& out, std::string& error);

}  // namespace Platform::Detail
