#pragma once
// NavigationWorld: the agents walking on the level's navmesh — who is in the crowd, the walk of each
// (its path's corners and length, arrival, giving up) and their objects following them. The engine's
// own; game code uses NavMesh and NavMeshAgent. The mesh and the crowd themselves are the Crowd's.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/Crowd.h"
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
  static constexpr int MaxCorners = Crowd::MaxCorners;

  static NavigationWorld& Instance();

  bool Build(const NavMeshBuildSource& source);
  void Clear();
  // Drops the mesh, the crowd and every agent without touching the agents (engine shutdown).
  void Shutdown();
  bool IsBuilt() const { return _crowd.IsBuilt(); }
  int polygonCount() const { return _crowd.polygonCount(); }
  int crowdCapacity() const { return _crowd.capacity(); }
  // By reference: a by-value struct handed on in a tail call is read from a freed stack frame in the
  // browser build (clang 14 with -mtail-call), and NavMesh::SamplePosition hands its point on so.
  bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit* hit) const;

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  bool RequestMove(NavMeshAgent& agent, Vector3 target);
  void Leave(NavMeshAgent& agent);  // out of the crowd, where it stands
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
  bool InCrowd(const NavMeshAgent& agent) const;
  void Follow(NavMeshAgent& agent, const CrowdAgentState& crowdAgent, float dt);
  void Settle(NavMeshAgent& agent, const CrowdAgentState& crowdAgent, float dt);
  void Arrive(NavMeshAgent& agent, const CrowdAgentState& crowdAgent);

  Crowd _crowd;
  float _placementDistance = 5.0f;
  // Changes whenever the crowd may have changed (a step, an agent sent, taken out or added, the mesh
  // built or cleared): what was worked out from it before is out of date.
  void Changed() { ++_revision; }
  std::uint64_t _revision = 1;
  std::vector<NavMeshAgent*> _agents;  // enabled agents
  std::vector<NavMeshAgent*> _moving;  // those in the crowd
};

}  // namespace Platform::Detail
