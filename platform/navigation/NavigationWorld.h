#pragma once
// NavigationWorld: the built navmesh, its query object and the crowd of moving agents. The engine's
// own; game code uses NavMesh and NavMeshAgent. The browser has its own, with the same interface,
// driving the navigation module of the page.
#ifdef __EMSCRIPTEN__
#include "platform/navigation/web/NavigationWorld.h"
#else
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshBuildSource.h"
#include "platform/navigation/NavMeshHit.h"

namespace Platform {
class NavMeshAgent;
}

namespace Platform::Detail {

class NavigationWorld {
public:
  // An agent within this distance of its path's end (beyond its stopping distance) has arrived.
  static constexpr float ArrivalSlack = 0.05f;
  // An agent held up within its radius of the end, gaining less than StallProgress for StallSeconds,
  // has arrived too.
  static constexpr float StallProgress = 0.01f;
  static constexpr float StallSeconds = 0.5f;
  static constexpr int MaxCorners = 128;

  static NavigationWorld& Instance();

  bool Build(const NavMeshBuildSource& source);
  void Clear();
  // Drops the mesh, the crowd and every agent without touching the agents (engine shutdown).
  void Shutdown();
  bool IsBuilt() const { return _query != nullptr; }
  int polygonCount() const { return _polygonCount; }
  int crowdCapacity() const { return _crowd ? _crowd->getAgentCount() : 0; }
  bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit) const;

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  bool RequestMove(NavMeshAgent& agent, Vector3 target);
  void Leave(NavMeshAgent& agent);  // out of the crowd, where it stands
  const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const;
  // In the crowd, waiting for its path to be found.
  bool PathPending(const NavMeshAgent& agent) const;
  // In the crowd with a destination taken up (neither just requested nor failed).
  bool PathRequested(const NavMeshAgent& agent) const;
  // In the crowd with a corridor of polygons to walk along.
  bool HasCorridor(const NavMeshAgent& agent) const;
  Vector3 Velocity(const NavMeshAgent& agent) const;
  // The straight path of a moving agent from its position to its path's end.
  int StraightPath(const NavMeshAgent& agent, Vector3* out, int max) const;
  bool PathReachesTarget(const NavMeshAgent& agent) const;
  // The corner count and length of that straight path (0 and 0 without one). Kept per agent while
  // the crowd stays as it is: an agent's walk is asked about several times a frame.
  void PathSummary(const NavMeshAgent& agent, int& count, float& length) const;

  // One crowd step: agents move, their objects follow, arrivals are settled.
  void Step(float dt);
  int movingCount() const { return static_cast<int>(_moving.size()); }

private:
  struct MeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
    void operator()(dtCrowd* p) const { dtFreeCrowd(p); }
  };

  bool InCrowd(const NavMeshAgent& agent) const;
  bool NearestPoly(Vector3 point, Vector3 extents, dtPolyRef& ref, Vector3& nearest) const;
  void PushParameters(NavMeshAgent& agent, bool force);
  void Follow(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent, float dt);
  void Settle(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent, float dt);
  void Arrive(NavMeshAgent& agent, const dtCrowdAgent& crowdAgent);

  std::unique_ptr<dtNavMesh, MeshDeleter> _mesh;
  std::unique_ptr<dtNavMeshQuery, MeshDeleter> _query;
  std::unique_ptr<dtCrowd, MeshDeleter> _crowd;
  dtQueryFilter _filter;
  Vector3 _boundsMin{0.0f};
  Vector3 _boundsMax{0.0f};
  int _polygonCount = 0;
  float _placementDistance = 5.0f;
  // Changes whenever the crowd may have changed (a step, an agent sent, taken out or added, the mesh
  // built or cleared): what was worked out from it before is out of date.
  void Changed() { ++_revision; }
  std::uint64_t _revision = 1;
  std::vector<NavMeshAgent*> _agents;  // enabled agents
  std::vector<NavMeshAgent*> _moving;  // those in the crowd
  mutable float _cornerVerts[MaxCorners * 3];
  mutable unsigned char _cornerFlags[MaxCorners];
  mutable dtPolyRef _cornerPolys[MaxCorners];
};

}  // namespace Platform::Detail

#endif  // __EMSCRIPTEN__
