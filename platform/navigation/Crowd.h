#pragma once
// Crowd: the level's navmesh, its query and the crowd of walking agents, as NavigationWorld uses
// them. One interface, two forms: on the desktop over Recast/Detour linked in (Crowd.cpp), in the
// browser over the page's navigation module, the same library built for the browser (web/Crowd.cpp).
// The engine's own; game code uses NavMesh and NavMeshAgent.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#endif

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuildSource.h"

namespace Platform {
class NavMeshAgent;
}

namespace Platform::Detail {

// Where an agent's move request stands (Detour's states, by Detour's numbers).
enum class MoveRequest {
  None = 0,
  Failed = 1,
  Valid = 2,
  Requesting = 3,
  WaitingForQueue = 4,
  WaitingForPath = 5,
  Velocity = 6,
};

// An agent of the crowd as the world reads it.
struct CrowdAgentState {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  Vector3 target{0.0f};  // the end of its corridor
  bool offMesh = false;  // Detour lost it (invalid state)
  MoveRequest request = MoveRequest::None;
  int pathCount = 0;           // polygons in its corridor
  bool reachesTarget = false;  // the corridor ends on the target's polygon, not short of it

  bool pending() const {
    return request == MoveRequest::Requesting || request == MoveRequest::WaitingForQueue ||
           request == MoveRequest::WaitingForPath;
  }
};

class Crowd {
public:
  static constexpr int MaxCorners = 128;

  Crowd();
  ~Crowd();
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Builds the mesh and a crowd for source.maxAgents walkers (replacing what was there); false with
  // the reason in `error`.
  bool Build(const NavMeshBuildSource& source, std::string& error);
  void Clear();
  bool IsBuilt() const;
  int polygonCount() const { return _polygonCount; }
  int capacity() const;
  Vector3 boundsMin() const { return _boundsMin; }
  Vector3 boundsMax() const { return _boundsMax; }

  // The walkable point nearest `point` within the box of half size `extents`, and its polygon.
  bool NearestPoly(const Vector3& point, const Vector3& extents, std::uint32_t& ref, Vector3& nearest) const;
  // A new walker standing at `start` with the agent's settings; its index, or -1 when the crowd is full.
  int AddAgent(Vector3 start, NavMeshAgent& agent);
  bool RequestMove(int index, std::uint32_t ref, Vector3 point);
  void RemoveAgent(int index);
  // One step: every agent of `moving` gets its settings for the frame, then the crowd moves.
  void Update(float dt, const std::vector<NavMeshAgent*>& moving);

  CrowdAgentState State(int index) const;
  // The straight path of agent `index` from its position along its corridor to the corridor's end.
  int StraightPath(int index, Vector3* out, int max) const;

private:
  Vector3 _boundsMin{0.0f};
  Vector3 _boundsMax{0.0f};
  int _polygonCount = 0;

#ifdef __EMSCRIPTEN__
  // Floats per agent handed to the bridge each step, and read back from it (navigation-bridge.js).
  static constexpr int InStride = 7;
  static constexpr int OutStride = 14;
  const float* Record(int index) const;

  bool _built = false;
  int _capacity = 0;
  // Sized when the mesh is built, so a step allocates nothing.
  std::vector<float> _stepIn;       // InStride per walking agent
  std::vector<float> _records;      // OutStride per crowd index
  std::vector<float> _corners;      // MaxCorners * 3 per crowd index
#else
  struct MeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
  };
  void PushParameters(NavMeshAgent& agent, int index, bool force);

  std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
  std::unique_ptr<dtNavMeshQuery, MeshDeleter> _query;
  std::unique_ptr<dtCrowd, MeshDeleter> _crowd;
  dtQueryFilter _filter;
  mutable float _cornerVerts[MaxCorners * 3];
  mutable unsigned char _cornerFlags[MaxCorners];
  mutable dtPolyRef _cornerPolys[MaxCorners];
  // Each crowd index's avoidance priority as last pushed. A neighbour is judged by it, never through
  // its agent: an agent that left the crowd this frame may be gone, while Detour's neighbour lists
  // still name it until the next step.
  std::vector<int> _priorities;
#endif
};

}  // namespace Platform::Detail
