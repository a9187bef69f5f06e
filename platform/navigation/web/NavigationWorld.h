#pragma once
// NavigationWorld in the browser: the same interface as the desktop's, over the navmesh and crowd of
// the page's navigation module (Recast/Detour built for the browser), reached through the bridge in
// navigation-library.js. The crowd's state the engine reads is copied back once a frame, with the
// step; between steps every question is answered from that copy.
#include <cstdint>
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
  bool IsBuilt() const { return _built; }
  int polygonCount() const { return _polygonCount; }
  int crowdCapacity() const { return _built ? _capacity : 0; }
  bool SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit) const;

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  bool RequestMove(NavMeshAgent& agent, Vector3 target);
  void Leave(NavMeshAgent& agent);  // out of the crowd, where it stands
  bool PathPending(const NavMeshAgent& agent) const;
  bool PathRequested(const NavMeshAgent& agent) const;
  bool HasCorridor(const NavMeshAgent& agent) const;
  Vector3 Velocity(const NavMeshAgent& agent) const;
  // The straight path of a moving agent from its position to its path's end.
  int StraightPath(const NavMeshAgent& agent, Vector3* out, int max) const;
  bool PathReachesTarget(const NavMeshAgent& agent) const;
  void PathSummary(const NavMeshAgent& agent, int& count, float& length) const;

  // One crowd step: agents move, their objects follow, arrivals are settled.
  void Step(float dt);
  int movingCount() const { return static_cast<int>(_moving.size()); }

  // Floats per agent handed to the bridge each step, and read back from it (navigation-bridge.js).
  static constexpr int InStride = 7;
  static constexpr int OutStride = 14;

private:
  // What the bridge writes back of one agent after a step, by crowd index.
  struct CrowdState {
    const float* record;  // OutStride floats
    Vector3 position() const { return Vector3(record[0], record[1], record[2]); }
    Vector3 velocity() const { return Vector3(record[3], record[4], record[5]); }
    int state() const { return static_cast<int>(record[6]); }
    int targetState() const { return static_cast<int>(record[7]); }
    int pathCount() const { return static_cast<int>(record[8]); }
    bool reachesTarget() const { return record[9] != 0.0f; }
    Vector3 target() const { return Vector3(record[10], record[11], record[12]); }
    int cornerCount() const { return static_cast<int>(record[13]); }
  };

  bool InCrowd(const NavMeshAgent& agent) const;
  CrowdState State(const NavMeshAgent& agent) const;
  bool NearestPoly(Vector3 point, Vector3 extents, int& ref, Vector3& nearest) const;
  void Follow(NavMeshAgent& agent, const CrowdState& crowdAgent, float dt);
  void Settle(NavMeshAgent& agent, const CrowdState& crowdAgent, float dt);
  void Arrive(NavMeshAgent& agent, const CrowdState& crowdAgent);
  void Drop();

  bool _built = false;
  int _capacity = 0;
  Vector3 _boundsMin{0.0f};
  Vector3 _boundsMax{0.0f};
  int _polygonCount = 0;
  float _placementDistance = 5.0f;
  void Changed() { ++_revision; }
  std::uint64_t _revision = 1;
  std::vector<NavMeshAgent*> _agents;  // enabled agents
  std::vector<NavMeshAgent*> _moving;  // those in the crowd
  // Sized when the mesh is built, so a step allocates nothing.
  std::vector<float> _stepIn;       // InStride per moving agent
  std::vector<float> _crowdStates;  // OutStride per crowd index
  std::vector<float> _corners;      // MaxCorners * 3 per crowd index
};

}  // namespace Platform::Detail
