#include "platform/navigation/NavigationWorld.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform::Detail {

namespace {

constexpr unsigned char kBaseFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
constexpr unsigned char kGiveWayFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr unsigned char kAvoidancePreset = 1;  // medium quality, see Build

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

bool Pending(const dtCrowdAgent& a) {
  return a.targetState == DT_CROWDAGENT_TARGET_REQUESTING || a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         a.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavigationWorld& NavigationWorld::Instance() {
  static NavigationWorld world;
  return world;
}

bool NavigationWorld::Build(const NavMeshBuildSource& source) {
  Changed();
  // Agents walking on the old mesh stop where they are.
  while (!_moving.empty()) Leave(*_moving.back());
  _crowd.reset();
  _query.reset();
  _mesh.reset();
  _polygonCount = 0;

  NavMeshData data;
  std::string error;
  if (!BuildNavMeshData(source, data, error)) {
    Log::Error(error);
    return false;
  }
  _mesh.reset(dtAllocNavMesh());
  if (!_mesh || dtStatusFailed(_mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
    dtFree(data.data);
    _mesh.reset();
    Log::Error("navmesh: Detour refused the built data");
    return false;
  }
  _query.reset(dtAllocNavMeshQuery());
  _crowd.reset(dtAllocCrowd());
  const float maxAgentRadius = std::max(1.0f, source.agentRadius * 4.0f);
  if (!_query || dtStatusFailed(_query->init(_mesh.get(), 4096)) || !_crowd ||
      !_crowd->init(std::max(1, source.maxAgents), maxAgentRadius, _mesh.get())) {
    _crowd.reset();
    _query.reset();
    _mesh.reset();
    Log::Error("navmesh: out of memory for the query or the crowd");
    return false;
  }
  _filter.setIncludeFlags(0xffff);
  _filter.setExcludeFlags(0);

  // Avoidance presets as in Detour's examples: 0 low, 1 medium, 2 good, 3 high.
  const struct { unsigned char divs, rings, depth; } presets[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p = *_crowd->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = presets[i].divs;
    p.adaptiveRings = presets[i].rings;
    p.adaptiveDepth = presets[i].depth;
    _crowd->setObstacleAvoidanceParams(i, &p);
  }

  const dtMeshTile* tile = static_cast<const dtNavMesh*>(_mesh.get())->getTile(0);
  _boundsMin = ToVector(tile->header->bmin);
  _boundsMax = ToVector(tile->header->bmax);
  _polygonCount = data.polygonCount;
  _placementDistance = std::max(5.0f, source.agentHeight * 2.0f);
  return true;
}

void NavigationWorld::Clear() {
  Changed();
  while (!_moving.empty()) Leave(*_moving.back());
  _crowd.reset();
  _query.reset();
  _mesh.reset();
  _polygonCount = 0;
}

bool NavigationWorld::NearestPoly(Vector3 point, Vector3 extents, dtPolyRef& ref, Vector3& nearest) const {
  if (!_query) return false;
  float p[3] = {point.x, point.y, point.z};
  float ext[3] = {extents.x, extents.y, extents.z};
  float out[3];
  ref = 0;
  if (dtStatusFailed(_query->findNearestPoly(p, ext, &_filter, &ref, out)) || ref == 0) return false;
  nearest = ToVector(out);
  return true;
}

bool NavigationWorld::SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit) const {
  if (hit) *hit = NavMeshHit{};
  if (!_query || !(maxDistance >= 0.0f)) return false;
  // Search a box that reaches maxDistance, but never further than the whole mesh.
  const Vector3 outside = glm::max(glm::max(_boundsMin - point, point - _boundsMax), Vector3(0.0f));
  const Vector3 reach = outside + (_boundsMax - _boundsMin) + Vector3(1.0f);
  const Vector3 extents = glm::min(reach, Vector3(maxDistance));
  dtPolyRef ref = 0;
  Vector3 nearest(0.0f);
  if (!NearestPoly(point, extents, ref, nearest)) return false;
  const float distance = glm::length(nearest - point);
  if (distance > maxDistance) return false;
  if (hit) *hit = NavMeshHit{nearest, distance, true};
  return true;
}

void NavigationWorld::Shutdown() {
  Changed();
  // The agents may be gone already: they are not touched.
  _moving.clear();
  _agents.clear();
  _crowd.reset();
  _query.reset();
  _mesh.reset();
  _polygonCount = 0;
}

void NavigationWorld::Register(NavMeshAgent& agent) {
  if (agent._registered && std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
  agent._registered = true;
  _agents.push_back(&agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
  if (!agent._registered) return;
  Leave(agent);
  agent._registered = false;
  _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

bool NavigationWorld::RequestMove(NavMeshAgent& agent, Vector3 target) {
  Changed();
  if (!_crowd) {
    Log::Warning("NavMeshAgent: SetDestination without a navmesh");
    return false;
  }
  dtPolyRef targetRef = 0;
  Vector3 targetPoint(0.0f);
  const Vector3 reach(_placementDistance);
  if (!NearestPoly(target, reach, targetRef, targetPoint)) return false;

  if (!InCrowd(agent)) {
    Leave(agent);  // forget a stale place from an earlier crowd
    dtPolyRef startRef = 0;
    Vector3 start(0.0f);
    if (!NearestPoly(agent.transform().position(), reach, startRef, start)) return false;
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.maxSpeed = agent.speed;
    params.collisionQueryRange = agent.radius * 12.0f;
    params.pathOptimizationRange = agent.radius * 30.0f;
    params.updateFlags = kBaseFlags | kGiveWayFlags;
    params.obstacleAvoidanceType = kAvoidancePreset;
    params.separationWeight = 1.0f;
    params.userData = &agent;
    const float pos[3] = {start.x, start.y, start.z};
    const int index = _crowd->addAgent(pos, &params);
    if (index < 0) {
      Log::Warning("NavMeshAgent: the crowd is full");
      return false;
    }
    agent._crowdIndex = index;
    agent._activeSlot = static_cast<int>(_moving.size());
    _moving.push_back(&agent);
    PushParameters(agent, true);
  }
  const float pos[3] = {targetPoint.x, targetPoint.y, targetPoint.z};
  if (!_crowd->requestMoveTarget(agent._crowdIndex, targetRef, pos)) {
    Leave(agent);
    return false;
  }
  agent._target = targetPoint;
  agent._bestRemaining = std::numeric_limits<float>::infinity();
  agent._stallTime = 0.0f;
  return true;
}

bool NavigationWorld::InCrowd(const NavMeshAgent& agent) const {
  const int slot = agent._activeSlot;
  return slot >= 0 && slot < static_cast<int>(_moving.size()) && _moving[static_cast<std::size_t>(slot)] == &agent;
}

void NavigationWorld::Leave(NavMeshAgent& agent) {
  Changed();
  const int slot = agent._activeSlot;
  if (!InCrowd(agent)) {
    agent._crowdIndex = -1;
    agent._activeSlot = -1;
    return;
  }
  if (_crowd) _crowd->removeAgent(agent._crowdIndex);
  agent._crowdIndex = -1;
  NavMeshAgent* last = _moving.back();
  _moving[static_cast<std::size_t>(slot)] = last;
  last->_activeSlot = slot;
  _moving.pop_back();
  agent._activeSlot = -1;
}

const dtCrowdAgent* NavigationWorld::CrowdAgent(const NavMeshAgent& agent) const {
  if (!_crowd || !InCrowd(agent)) return nullptr;
  return _crowd->getAgent(agent._crowdIndex);
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
  const dtCrowdAgent* a = CrowdAgent(agent);
  return a && Pending(*a);
}

bool NavigationWorld::PathRequested(const NavMeshAgent& agent) const {
  const dtCrowdAgent* a = CrowdAgent(agent);
  return a && a->targetState != DT_CROWDAGENT_TARGET_FAILED && a->targetState != DT_CROWDAGENT_TARGET_REQUESTING;
}

bool NavigationWorld::HasCorridor(const NavMeshAgent& agent) const {
  const dtCrowdAgent* a = CrowdAgent(agent);
  return a && a->corridor.getPathCount() > 0;
}

Vector3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
  const dtCrowdAgent* a = CrowdAgent(agent);
  return a ? ToVector(a->vel) : Vector3(0.0f);
}

int NavigationWorld::StraightPath(const NavMeshAgent& agent, Vector3* out, int max) const {
  const dtCrowdAgent* a = CrowdAgent(agent);
  if (!a || a->corridor.getPathCount() == 0 || max <= 0) return 0;
  int count = 0;
  const dtStatus status =
      _query->findStraightPath(a->npos, a->corridor.getTarget(), a->corridor.getPath(), a->corridor.getPathCount(),
                               _cornerVerts, _cornerFlags, _cornerPolys, &count, std::min(max, MaxCorners));
  if (dtStatusFailed(status)) return 0;
  for (int i = 0; i < count; ++i) out[i] = ToVector(&_cornerVerts[i * 3]);
  return count;
}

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
  const dtCrowdAgent* a = CrowdAgent(agent);
  if (!a || a->corridor.getPathCount() == 0) return false;
  return !a->partial && a->corridor.getLastPoly() == a->targetRef;
}

void NavigationWorld::PushParameters(NavMeshAgent& agent, bool force) {
  dtCrowdAgent* a = _crowd->getEditableAgent(agent._crowdIndex);
  const int priority = std::clamp(agent.avoidancePriority, 0, 99);
  // Give way to the agents near us that matter as much or more; walk straight past the others
  // (they give way to us).
  // On the last stretch it walks straight in: avoidance also steers clear of the mesh's edges, and an
  // end point on an edge could otherwise never be reached.
  bool giveWay = false;
  const bool finalApproach = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END) &&
                             dtVdist2D(a->npos, &a->cornerVerts[(a->ncorners - 1) * 3]) <
                                 agent.stoppingDistance + 2.0f * std::max(agent.radius, 0.1f);
  for (int i = 0; i < a->nneis && !giveWay && !finalApproach; ++i) {
    const dtCrowdAgent* other = _crowd->getAgent(a->neis[i].idx);
    const auto* otherAgent = static_cast<const NavMeshAgent*>(other->params.userData);
    if (otherAgent && std::clamp(otherAgent->avoidancePriority, 0, 99) <= priority) giveWay = true;
  }
  const unsigned char flags = giveWay ? (kBaseFlags | kGiveWayFlags) : kBaseFlags;
  const float separation = giveWay ? 1.0f + 2.0f * static_cast<float>(priority) / 99.0f : 0.0f;
  const float speed = std::max(0.0f, agent.speed);
  if (force || agent._pushedSpeed != speed || agent._pushedAcceleration != agent.acceleration ||
      agent._pushedRadius != agent.radius || agent._pushedHeight != agent.height || agent._pushedFlags != flags ||
      agent._pushedSeparation != separation) {
    dtCrowdAgentParams params = a->params;
    params.maxSpeed = speed;
    params.maxAcceleration = std::max(0.0f, agent.acceleration);
    params.radius = std::max(0.0f, agent.radius);
    params.height = std::max(0.01f, agent.height);
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = flags;
    params.separationWeight = separation;
    _crowd->updateAgentParameters(agent._crowdIndex, &params);
    agent._pushedSpeed = speed;
    agent._pushedAcceleration = agent.acceleration;
    agent._pushedRadius = agent.radius;
    agent._pushedHeight = agent.height;
    agent._pushedFlags = flags;
    agent._pushedSeparation = separation;
  }
  // A stopped agent (speed 0, as while the game is paused) stands still at once rather than coasting.
  if (speed == 0.0f) {
    dtVset(a->vel, 0.0f, 0.0f, 0.0f);
    dtVset(a->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(a->dvel, 0.0f, 0.0f, 0.0f);
  }
}

void NavigationWorld::Step(float dt) {
  if (!_crowd || dt <= 0.0f || _moving.empty()) return;
  for (NavMeshAgent* agent : _moving) PushParameters(*agent, false);
  _crowd->update(dt, nullptr);
  Changed();
  // Backwards: settling an agent may take it out of the list (the last one moves into its slot).
  for (int i = static_cast<int>(_moving.size()) - 1; i >= 0; --i) {
    if (i >= static_cast<int>(_moving.size())) continue;
    NavMeshAgent& agent = *_moving[static_cast<std::size_t>(i)];
    const dtCrowdAgent& a = *_crowd->getAgent(agent._crowdIndex);
    Follow(agent, a, dt);
    Settle(agent, a, dt);
  }
}

void NavigationWorld::Follow(NavMeshAgent& agent, const dtCrowdAgent& a, float dt) {
  Transform& t = agent.transform();
  if (agent.updatePosition) t.SetPosition(ToVector(a.npos));
  if (!agent.updateRotation) return;
  const Vector3 flat(a.vel[0], 0.0f, a.vel[2]);
  if (glm::dot(flat, flat) < 1e-6f) return;
  const Quaternion have = t.rotation();
  Quaternion want = glm::quatLookAtLH(glm::normalize(flat), Vector3(0.0f, 1.0f, 0.0f));
  if (glm::dot(have, want) < 0.0f) want = -want;  // the same turn, the short way round
  const float angle = glm::degrees(2.0f * std::acos(std::clamp(glm::dot(have, want), -1.0f, 1.0f)));
  const float step = std::max(0.0f, agent.angularSpeed) * dt;
  if (angle <= step || angle < 1e-3f) {
    t.SetRotation(want);
  } else {
    t.SetRotation(glm::slerp(have, want, step / angle));
  }
}

void NavigationWorld::Settle(NavMeshAgent& agent, const dtCrowdAgent& a, float dt) {
  if (a.state == DT_CROWDAGENT_STATE_INVALID || a.targetState == DT_CROWDAGENT_TARGET_FAILED) {
    agent._state = NavMeshAgent::State::Failed;
    agent._finalStatus = NavMeshPathStatus::PathInvalid;
    Leave(agent);
    return;
  }
  if (a.targetState != DT_CROWDAGENT_TARGET_VALID || Pending(a)) return;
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
  if (!close || agent.speed <= 0.0f || remaining < agent._bestRemaining - StallProgress) {
    agent._bestRemaining = remaining;
    agent._stallTime = 0.0f;
    return;
  }
  agent._stallTime += dt;
  if (agent._stallTime >= StallSeconds) Arrive(agent, a);
}

void NavigationWorld::Arrive(NavMeshAgent& agent, const dtCrowdAgent& a) {
  agent._finalStatus = PathReachesTarget(agent) ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  agent._target = ToVector(a.corridor.getTarget());
  Vector3 at = ToVector(a.npos);
  // Meant to stand on the point itself: the last few centimetres of braking are skipped.
  if (agent.stoppingDistance < ArrivalSlack) at = agent._target;
  if (agent.updatePosition) agent.transform().SetPosition(at);
  agent._arrivedAt = at;
  agent._state = NavMeshAgent::State::Arrived;
  Leave(agent);
}

}  // namespace Platform::Detail
