/*
 * Keeps the agents that are walking in step with the crowd simulation. RequestMove snaps a
 * destination to the mesh and puts the agent in the crowd if needed; Step then advances the crowd,
 * moves the agents' objects and settles who has arrived or failed, and Leave takes them out. An
 * agent holds its index in the crowd and its slot in the moving list, and both must change
 * together. Whatever may alter the crowd raises a shared revision, which makes cached path
 * summaries out of date.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/EngineWorld.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform::Detail {

NavigationWorld& NavigationWorld::Instance() { return InWorld<NavigationWorld>(); }

// The agents leave while the old crowd still exists, since Leave removes them from it by index. On
// failure the error is logged and the placement distance keeps its former value.
bool NavigationWorld::Build(const NavMeshBuildSource& source) {
  Changed();
  // Agents walking on the old mesh stop where they are.
  while (!_moving.empty()) Leave(*_moving.back());
  std::string error;
  if (!_crowd.Build(source, error)) {
    Log::Error(error);
    return false;
  }
  // How far a start or destination may lie from the mesh: an agent 2 high gives max(5, 4) = 5, one
  // 3 high gives 6.
  _placementDistance = std::max(5.0f, source.agentHeight * 2.0f);
  return true;
}

void NavigationWorld::Clear() {
  Changed();
  while (!_moving.empty()) Leave(*_moving.back());
  _crowd.Clear();
}

// Clears a given hit to a miss first, so callers never read an old result; hit may be null when
// only the answer matters.
bool NavigationWorld::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit* hit) const {
  if (hit) *hit = NavMeshHit{};
  // Written as a negation so that a NaN distance is refused as well as a negative one.
  if (!_crowd.IsBuilt() || !(maxDistance >= 0.0f)) return false;
  // Search a box that reaches maxDistance, but never further than the whole mesh.
  const Vector3 boundsMin = _crowd.boundsMin();
  const Vector3 boundsMax = _crowd.boundsMax();
  const Vector3 outside = glm::max(glm::max(boundsMin - point, point - boundsMax), Vector3(0.0f));
  // Far enough to cover the whole mesh from the point. With a mesh from 0 to 10 on x and a point
  // at -4, outside is 4 and reach 4 + 10 + 1 = 15, past the far edge 14 away. An infinite
  // maxDistance thus still gives a finite box.
  const Vector3 reach = outside + (boundsMax - boundsMin) + Vector3(1.0f);
  const Vector3 extents = glm::min(reach, Vector3(maxDistance));
  std::uint32_t ref = 0;
  Vector3 nearest(0.0f);
  if (!_crowd.NearestPoly(point, extents, ref, nearest)) return false;
  const float distance = glm::length(nearest - point);
  // The search box has corners beyond maxDistance: with a limit of 1, a point 0.9 off on both x
  // and z is in the box but about 1.27 away.
  if (distance > maxDistance) return false;
  if (hit) *hit = NavMeshHit{nearest, distance, true};
  return true;
}

void NavigationWorld::Shutdown() {
  Changed();
  // The agents may be gone already: they are not touched.
  _moving.clear();
  _agents.clear();
  _crowd.Clear();
}

void NavigationWorld::Register(NavMeshAgent& agent) {
  // The flag alone is not enough: Shutdown empties the lists without touching the agents, so one
  // may still say it is registered. The search lets such an agent be added again, but not twice.
  if (agent._registered && std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
  agent._registered = true;
  _agents.push_back(&agent);
}

// Leaves the crowd first, so no pointer to the agent stays in the moving list.
void NavigationWorld::Unregister(NavMeshAgent& agent) {
  if (!agent._registered) return;
  Leave(agent);
  agent._registered = false;
  _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

// Returns false when there is no mesh, nothing walkable is near either end, the crowd is full or
// the request is refused. An agent already walking keeps its place in the crowd and is only
// redirected; if its new target is nowhere near the mesh, its old walk goes on.
bool NavigationWorld::RequestMove(NavMeshAgent& agent, Vector3 target) {
  Changed();
  if (!_crowd.IsBuilt()) {
    Log::Warning("NavMeshAgent: SetDestination without a navmesh");
    return false;
  }
  std::uint32_t targetRef = 0;
  Vector3 targetPoint(0.0f);
  const Vector3 reach(_placementDistance);
  if (!_crowd.NearestPoly(target, reach, targetRef, targetPoint)) return false;

  if (!InCrowd(agent)) {
    Leave(agent);  // forget a stale place from an earlier crowd
    std::uint32_t startRef = 0;
    Vector3 start(0.0f);
    if (!_crowd.NearestPoly(agent.transform().position(), reach, startRef, start)) return false;
    const int index = _crowd.AddAgent(start, agent);
    if (index < 0) {
      Log::Warning("NavMeshAgent: the crowd is full");
      return false;
    }
    agent._crowdIndex = index;
    agent._activeSlot = static_cast<int>(_moving.size());
    _moving.push_back(&agent);
  }
  if (!_crowd.RequestMove(agent._crowdIndex, targetRef, targetPoint)) {
    Leave(agent);
    return false;
  }
  agent._target = targetPoint;
  // Infinity makes the first distance measured count as progress, so a stall on an earlier walk
  // does not carry over.
  agent._bestRemaining = std::numeric_limits<float>::infinity();
  agent._stallTime = 0.0f;
  return true;
}

// The slot is believed only if the list holds this very agent there, so a slot left over from
// before a Shutdown does no harm.
bool NavigationWorld::InCrowd(const NavMeshAgent& agent) const {
  const int slot = agent._activeSlot;
  return slot >= 0 && slot < static_cast<int>(_moving.size()) && _moving[static_cast<std::size_t>(slot)] == &agent;
}

// Removes in constant time by moving the last agent into the free slot: with A, B, C, taking out A
// leaves C, B. Safe to call for an agent outside the crowd, whose indices are just reset.
void NavigationWorld::Leave(NavMeshAgent& agent) {
  Changed();
  const int slot = agent._activeSlot;
  if (!InCrowd(agent)) {
    agent._crowdIndex = -1;
    agent._activeSlot = -1;
    return;
  }
  _crowd.RemoveAgent(agent._crowdIndex);
  agent._crowdIndex = -1;
  NavMeshAgent* last = _moving.back();
  _moving[static_cast<std::size_t>(slot)] = last;
  last->_activeSlot = slot;
  _moving.pop_back();
  // Has to come after the last agent's slot is written, because the agent leaving may be that last
  // one.
  agent._activeSlot = -1;
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
  return InCrowd(agent) && _crowd.State(agent._crowdIndex).pending();
}

bool NavigationWorld::PathRequested(const NavMeshAgent& agent) const {
  if (!InCrowd(agent)) return false;
  const MoveRequest request = _crowd.State(agent._crowdIndex).request;
  return request != MoveRequest::Failed && request != MoveRequest::Requesting;
}

bool NavigationWorld::HasCorridor(const NavMeshAgent& agent) const {
  return InCrowd(agent) && _crowd.State(agent._crowdIndex).pathCount > 0;
}

Vector3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
  return InCrowd(agent) ? _crowd.State(agent._crowdIndex).velocity : Vector3(0.0f);
}

int NavigationWorld::StraightPath(const NavMeshAgent& agent, Vector3* out, int max) const {
  if (!InCrowd(agent)) return 0;
  return _crowd.StraightPath(agent._crowdIndex, out, max);
}

// Adds up the gaps between corners: (0,0,0), (3,0,0), (3,0,4) give count 3 and length 7. The
// result is kept on the agent under the current revision and worked out again once that moves on.
void NavigationWorld::PathSummary(const NavMeshAgent& agent, int& count, float& length) const {
  if (agent._pathSummaryRevision != _revision) {
    Vector3 corners[MaxCorners];
    const int n = StraightPath(agent, corners, MaxCorners);
    float total = 0.0f;
    for (int i = 1; i < n; ++i) total += glm::length(corners[i] - corners[i - 1]);
    agent._pathSummaryCount = n;
    agent._pathSummaryLength = total;
    agent._pathSummaryRevision = _revision;
  }
  count = agent._pathSummaryCount;
  length = agent._pathSummaryLength;
}

bool NavigationWorld::PathReachesTarget(const NavMeshAgent& agent) const {
  return InCrowd(agent) && _crowd.State(agent._crowdIndex).reachesTarget;
}

void NavigationWorld::Step(float dt) {
  if (!_crowd.IsBuilt() || dt <= 0.0f || _moving.empty()) return;
  _crowd.Update(dt, _moving);
  // Must come before the loop, or Settle would judge arrival by path lengths from before the step.
  Changed();
  // Backwards: settling an agent may take it out of the list (the last one moves into its slot).
  for (int i = static_cast<int>(_moving.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(_moving.size())) continue;
    NavMeshAgent& agent = *_moving[static_cast<std::size_t>(i)];
    // A copy, since Settle may take the agent out of the crowd while its state is still being
    // read.
    const CrowdAgentState a = _crowd.State(agent._crowdIndex);
    Follow(agent, a, dt);
    Settle(agent, a, dt);
  }
}

void NavigationWorld::Follow(NavMeshAgent& agent, const CrowdAgentState& a, float dt) {
  Transform& t = agent.transform();
  if (agent.updatePosition) t.SetPosition(a.position);
  if (!agent.updateRotation) return;
  const Vector3 flat(a.velocity.x, 0.0f, a.velocity.z);
  // Below about 0.001 units per second the direction means nothing and could not be normalised, so
  // the agent keeps its facing.
  if (glm::dot(flat, flat) < 1e-6f) return;
  const Quaternion have = t.rotation();
  Quaternion want = glm::quatLookAtLH(glm::normalize(flat), Vector3(0.0f, 1.0f, 0.0f));
  if (glm::dot(have, want) < 0.0f) want = -want;  // the same turn, the short way round
  // The dot product of two unit quaternions is the cosine of half the angle between them, hence
  // the doubling. The clamp keeps rounding just past 1 from making acos return NaN.
  const float angle = glm::degrees(2.0f * std::acos(std::clamp(glm::dot(have, want), -1.0f, 1.0f)));
  const float step = std::max(0.0f, agent.angularSpeed) * dt;
  if (angle <= step || angle < 1e-3f) {
    t.SetRotation(want);
  } else {
    // Turns by at most angularSpeed * dt: with 90 degrees to go, 120 degrees per second and a step
    // of 0.05 s, that is 6 degrees, a fraction of 1/15.
    t.SetRotation(glm::slerp(have, want, step / angle));
  }
}

// Ends a walk that failed, reached its end or stalled close to it; otherwise the agent goes on.
// Nothing is judged until the request is valid and has corners, as an empty path also has length 0
// and would pass for an arrival.
void NavigationWorld::Settle(NavMeshAgent& agent, const CrowdAgentState& a, float dt) {
  if (a.offMesh || a.request == MoveRequest::Failed) {
    agent._state = NavMeshAgent::State::Failed;
    agent._finalStatus = NavMeshPathStatus::PathInvalid;
    Leave(agent);
    return;
  }
  if (a.request != MoveRequest::Valid) return;
  int count = 0;
  float remaining = 0.0f;
  PathSummary(agent, count, remaining);
  if (count == 0) return;
  if (remaining <= agent.stoppingDistance + ArrivalSlack) {
    Arrive(agent, a);
    return;
  }
  // Pressed by others at the very end (two agents sent to one spot): once it has come within its own
  // radius and gains nothing for a while, it has arrived as far as it ever will.
  const bool close = remaining <= agent.stoppingDistance + std::max(agent.radius, 0.1f);
  // The best distance moves only on a gain of more than StallProgress, so slow creeping adds up:
  // from a best of 0.200, 0.195 still counts as stalled but 0.189 restarts the clock. An agent
  // with no speed is waiting, not stalled.
  if (!close || agent.speed <= 0.0f || remaining < agent._bestRemaining - StallProgress) {
    agent._bestRemaining = remaining;
    agent._stallTime = 0.0f;
    return;
  }
  agent._stallTime += dt;
  if (agent._stallTime >= StallSeconds) Arrive(agent, a);
}

void NavigationWorld::Arrive(NavMeshAgent& agent, const CrowdAgentState& a) {
  agent._finalStatus = a.reachesTarget ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  agent._target = a.target;
  Vector3 at = a.position;
  // Meant to stand on the point itself: the last few centimetres of braking are skipped.
  if (agent.stoppingDistance < ArrivalSlack) at = agent._target;
  if (agent.updatePosition) agent.transform().SetPosition(at);
  // Recorded even when updatePosition is off and the object itself was not moved.
  agent._arrivedAt = at;
  agent._state = NavMeshAgent::State::Arrived;
  Leave(agent);
}

}  // namespace Platform::Detail
