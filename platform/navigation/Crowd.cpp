/*
 * Keeps one Detour navmesh with the query and the crowd that run on it, and translates between
 * them and the engine's agents. Build must succeed first: State, StraightPath and PushParameters
 * use the crowd without testing for it, and expect an index that AddAgent returned. From there
 * NearestPoly finds the polygon and point that RequestMove takes, Update pushes each agent's
 * settings and steps the crowd, and State and StraightPath read the outcome. Every per-agent call
 * is keyed by the crowd index, which is also the index into _priorities.
 */
#include "platform/navigation/Crowd.h"

#include <DetourCommon.h>

#include <algorithm>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildPlan.h"
#include "platform/navigation/NavMeshBuilder.h"

namespace Platform::Detail {

namespace {

// No shortcuts by sight (DT_CROWD_OPTIMIZE_VIS): Detour's ray takes no account of what an area
// costs, so it would cut across the costly patches the path went around.
constexpr unsigned char kBaseFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
constexpr unsigned char kGiveWayFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
constexpr unsigned char kAvoidancePreset = 1;  // medium quality, see Build

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

}  // namespace

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

bool Crowd::IsBuilt() const { return _query != nullptr; }

int Crowd::capacity() const { return _crowd ? _crowd->getAgentCount() : 0; }

// The crowd and the query both hold pointers to the mesh, so the mesh is released last.
void Crowd::Clear() {
  _crowd.reset();
  _query.reset();
  _mesh.reset();
  _polygonCount = 0;
}

bool Crowd::Build(const NavMeshBuildSource& source, std::string& error) {
  Clear();
  NavMeshData data;
  if (!BuildNavMeshData(source, data, error)) return false;
  _mesh.reset(dtAllocNavMesh());
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds and frees it with the tile.
  // When init fails the ownership stays here, hence the dtFree below.
  if (!_mesh || dtStatusFailed(_mesh->init(data.data, data.size, DT_TILE_FREE_DATA))) {
    dtFree(data.data);
    _mesh.reset();
    error = "navmesh: Detour refused the built data";
    return false;
  }
  _query.reset(dtAllocNavMeshQuery());
  _crowd.reset(dtAllocCrowd());
  // One slot per possible crowd index. The same lower limit of 1 sizes the crowd below, so any
  // index it hands out fits.
  _priorities.assign(static_cast<std::size_t>(std::max(1, source.maxAgents)), 0);
  const float maxAgentRadius = std::max(1.0f, source.agentRadius * 4.0f);
  if (!_query || dtStatusFailed(_query->init(_mesh.get(), 4096)) || !_crowd ||
      !_crowd->init(std::max(1, source.maxAgents), maxAgentRadius, _mesh.get())) {
    Clear();
    error = "navmesh: out of memory for the query or the crowd";
    return false;
  }
  // A polygon passes when it has at least one flag bit set; nothing is excluded.
  _filter.setIncludeFlags(0xffff);
  _filter.setExcludeFlags(0);
  // A cost under 1 would make a costly patch cheaper than plain ground, so it is raised to 1. Both
  // filters need the same value: _filter serves the queries made here, filter 0 the paths the
  // crowd finds for its agents.
  const float costly = std::max(1.0f, source.costlyDiscCost);
  _filter.setAreaCost(CostlyArea, costly);
  _crowd->getEditableFilter(0)->setAreaCost(CostlyArea, costly);

  // Avoidance presets as in Detour's examples: 0 low, 1 medium, 2 good, 3 high.
  const struct { unsigned char divs, rings, depth; } presets[4] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
  // Slot 0 is the template for all four and is itself rewritten in the first pass. That carries
  // nothing over, because each pass sets the same four fields again.
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams p = *_crowd->getObstacleAvoidanceParams(0);
    p.velBias = 0.5f;
    p.adaptiveDivs = presets[i].divs;
    p.adaptiveRings = presets[i].rings;
    p.adaptiveDepth = presets[i].depth;
    _crowd->setObstacleAvoidanceParams(i, &p);
  }

  // The cast picks the const getTile, the public one. The mesh was initialised from a single block
  // of data, so tile 0 is the whole of it.
  const dtMeshTile* tile = static_cast<const dtNavMesh*>(_mesh.get())->getTile(0);
  _boundsMin = ToVector(tile->header->bmin);
  _boundsMax = ToVector(tile->header->bmax);
  _polygonCount = data.polygonCount;
  return true;
}

// On failure ref is 0 and nearest is left as it was.
bool Crowd::NearestPoly(const Vector3& point, const Vector3& extents, std::uint32_t& ref, Vector3& nearest) const {
  ref = 0;
  if (!_query) return false;
  float p[3] = {point.x, point.y, point.z};
  float ext[3] = {extents.x, extents.y, extents.z};
  float out[3];
  dtPolyRef found = 0;
  // Detour reports success even when the box holds no polygon, and then leaves the reference at 0,
  // so both must be checked.
  if (dtStatusFailed(_query->findNearestPoly(p, ext, &_filter, &found, out)) || found == 0) return false;
  ref = found;
  nearest = ToVector(out);
  return true;
}

int Crowd::AddAgent(Vector3 start, NavMeshAgent& agent) {
  if (!_crowd) return -1;
  dtCrowdAgentParams params{};
  params.radius = agent.radius;
  params.height = agent.height;
  params.maxAcceleration = agent.acceleration;
  params.maxSpeed = agent.speed;
  // Both ranges grow with the agent: a radius of 0.3 looks 3.6 units around for neighbours and 9
  // units ahead to optimize its path.
  params.collisionQueryRange = agent.radius * 12.0f;
  params.pathOptimizationRange = agent.radius * 30.0f;
  params.updateFlags = kBaseFlags | kGiveWayFlags;
  params.obstacleAvoidanceType = kAvoidancePreset;
  params.separationWeight = 1.0f;
  params.userData = nullptr;
  const float pos[3] = {start.x, start.y, start.z};
  const int index = _crowd->addAgent(pos, &params);
  // Forced, because the agent's record of pushed values may stem from an earlier stay in the
  // crowd. If it matched, the push would be skipped and the new slot would keep the flags given
  // above.
  if (index >= 0) PushParameters(agent, index, true);
  return index;
}

// Only files the request; the path is worked out during later Update calls, and State shows its
// progress.
bool Crowd::RequestMove(int index, std::uint32_t ref, Vector3 point) {
  const float pos[3] = {point.x, point.y, point.z};
  return _crowd && _crowd->requestMoveTarget(index, ref, pos);
}

void Crowd::RemoveAgent(int index) {
  if (_crowd) _crowd->removeAgent(index);
}

CrowdAgentState Crowd::State(int index) const {
  const dtCrowdAgent& a = *_crowd->getAgent(index);
  CrowdAgentState s;
  s.position = ToVector(a.npos);
  s.velocity = ToVector(a.vel);
  s.target = ToVector(a.corridor.getTarget());
  s.offMesh = a.state == DT_CROWDAGENT_STATE_INVALID;
  s.request = static_cast<MoveRequest>(a.targetState);
  s.pathCount = a.corridor.getPathCount();
  // A partial path stops at the closest polygon Detour could reach. Comparing the last polygon
  // with the requested one also rules out a corridor that still leads somewhere else.
  s.reachesTarget = s.pathCount > 0 && !a.partial && a.corridor.getLastPoly() == a.targetRef;
  return s;
}

// Writes to the shared corner buffers although it is const, so two calls on one Crowd must not
// overlap. A path with more corners than fit is cut short, not refused.
int Crowd::StraightPath(int index, Vector3* out, int max) const {
  const dtCrowdAgent* a = _crowd->getAgent(index);
  if (a->corridor.getPathCount() == 0 || max <= 0) return 0;
  int count = 0;
  const dtStatus status =
      _query->findStraightPath(a->npos, a->corridor.getTarget(), a->corridor.getPath(), a->corridor.getPathCount(),
                               _cornerVerts, _cornerFlags, _cornerPolys, &count, std::min(max, MaxCorners));
  if (dtStatusFailed(status)) return 0;
  for (int i = 0; i < count; ++i) out[i] = ToVector(&_cornerVerts[i * 3]);
  return count;
}

void Crowd::PushParameters(NavMeshAgent& agent, int index, bool force) {
  dtCrowdAgent* a = _crowd->getEditableAgent(index);
  const int priority = std::clamp(agent.avoidancePriority, 0, 99);
  // Stored on every call, even when nothing is pushed below, since the neighbours' own calls read
  // it.
  _priorities[static_cast<std::size_t>(index)] = priority;
  // Give way to the agents near us that matter as much or more; walk straight past the others
  // (they give way to us).
  // On the last stretch it walks straight in: avoidance also steers clear of the mesh's edges, and an
  // end point on an edge could otherwise never be reached.
  bool giveWay = false;
  // The crowd keeps just the next few corners, so the END flag tells whether the path's end is
  // among them. With radius 0.3 and stopping distance 0 the last stretch begins 0.6 from the end.
  const bool finalApproach = a->ncorners > 0 && (a->cornerFlags[a->ncorners - 1] & DT_STRAIGHTPATH_END) &&
                             dtVdist2D(a->npos, &a->cornerVerts[(a->ncorners - 1) * 3]) <
                                 agent.stoppingDistance + 2.0f * std::max(agent.radius, 0.1f);
  for (int i = 0; i < a->nneis && !giveWay && !finalApproach; ++i) {
    // Equal priorities give way to each other. An agent of 50 beside one of 20 gives way, while
    // the one of 20 walks on.
    if (_priorities[static_cast<std::size_t>(a->neis[i].idx)] <= priority) giveWay = true;
  }
  const unsigned char flags = giveWay ? (kBaseFlags | kGiveWayFlags) : kBaseFlags;
  // Less important agents keep more distance: the weight is 1 at priority 0, about 2 at 50 and 3
  // at 99.
  const float separation = giveWay ? 1.0f + 2.0f * static_cast<float>(priority) / 99.0f : 0.0f;
  const float speed = std::max(0.0f, agent.speed);
  if (force || agent._pushedSpeed != speed || agent._pushedAcceleration != agent.acceleration ||
      agent._pushedRadius != agent.radius || agent._pushedHeight != agent.height || agent._pushedFlags != flags ||
      agent._pushedSeparation != separation) {
    // Starting from the current parameters keeps those not set here, such as the avoidance preset.
    dtCrowdAgentParams params = a->params;
    params.maxSpeed = speed;
    params.maxAcceleration = std::max(0.0f, agent.acceleration);
    params.radius = std::max(0.0f, agent.radius);
    params.height = std::max(0.01f, agent.height);
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.updateFlags = flags;
    params.separationWeight = separation;
    _crowd->updateAgentParameters(index, &params);
    agent._pushedSpeed = speed;
    agent._pushedAcceleration = agent.acceleration;
    agent._pushedRadius = agent.radius;
    agent._pushedHeight = agent.height;
    agent._pushedFlags = flags;
    agent._pushedSeparation = separation;
  }
  // A stopped agent (speed 0, as while the game is paused) stands still at once rather than coasting.
  if (speed == 0.0f) {
    // A top speed of 0 alone would let the velocity fall only as fast as the acceleration allows:
    // from 3.5 at 8 per second squared, nearly half a second of sliding.
    dtVset(a->vel, 0.0f, 0.0f, 0.0f);
    dtVset(a->nvel, 0.0f, 0.0f, 0.0f);
    dtVset(a->dvel, 0.0f, 0.0f, 0.0f);
  }
}

void Crowd::Update(float dt, const std::vector<NavMeshAgent*>& moving) {
  // Priorities are stored one agent at a time, so an agent early in the list judges later
  // neighbours by the priority of their previous push.
  for (NavMeshAgent* agent : moving) PushParameters(*agent, agent->_crowdIndex, false);
  _crowd->update(dt, nullptr);
}

}  // namespace Platform::Detail
