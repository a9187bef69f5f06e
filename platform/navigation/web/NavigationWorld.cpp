/*
 * Ties the agents of the scene to the page's navmesh and crowd, from building the mesh to settling
 * arrivals. RequestMove finds a polygon for the target, puts the agent in the crowd if it is not
 * there yet and marks its record as requesting. Step then sends the settings, takes back records
 * and corners, and runs Follow and Settle on the walking agents, with Arrive ending a walk. An
 * agent's place is a crowd index together with a slot in _moving, and InCrowd has to hold before
 * its record is read. Changed raises a revision that outdates cached path lengths.
 */
#include "platform/navigation/NavigationWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildPlan.h"
#include "platform/navigation/web/NavigationBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform::Detail {

namespace {

// Detour's numbers for an agent's state and its move request (the bridge checks them at start-up).
constexpr int kStateInvalid = 0;
constexpr int kStateWalking = 1;
constexpr int kTargetNone = 0;
constexpr int kTargetFailed = 1;
constexpr int kTargetValid = 2;
constexpr int kTargetRequesting = 3;
constexpr int kTargetWaitingForQueue = 4;
constexpr int kTargetWaitingForPath = 5;

// The bridge's build settings, in this order.
constexpr int kSettingCount = 26;

// Gives the text Build logs when the module returns no polygons. Zero and codes without a case
// take the default message.
const char* BuildFailure(int code) {
  switch (code) {
    case -1: return "navmesh: out of memory for the height field";
    case -2: return "navmesh: rasterising the floor failed";
    case -3: return "navmesh: building the compact height field failed";
    case -4: return "navmesh: building regions failed";
    case -5: return "navmesh: building contours failed";
    case -6: return "navmesh: building polygons failed";
    case -7: return "navmesh: building the detail mesh failed";
    case -8: return "navmesh: nothing is walkable (the area is narrower than an agent, or covered by obstacles)";
    case -9: return "navmesh: creating the Detour data failed";
    case -10: return "navmesh: Detour refused the built data";
    case -11: return "navmesh: out of memory for the query or the crowd";
    case -12: return "navmesh: the page's navigation module is not loaded";
    default: return "navmesh: the navigation module failed";
  }
}

}  // namespace

NavigationWorld& NavigationWorld::Instance() {
  static NavigationWorld world;
  return world;
}

// Does not touch the agents, so callers empty _moving first. Otherwise the list would name agents
// of a crowd that is gone.
void NavigationWorld::Drop() {
  if (_built) velmora_nav_clear();
  _built = false;
  _capacity = 0;
  _polygonCount = 0;
}

bool NavigationWorld::Build(const NavMeshBuildSource& source) {
  Changed();
  // Agents walking on the old mesh stop where they are.
  while (!_moving.empty()) Leave(*_moving.back());
  // Follows the loop above because Leave takes an agent out of the module's crowd only while
  // _built is set. From here on a failed build leaves no mesh, not the old one.
  Drop();

  NavMeshBuildPlan plan;
  std::string error;
  if (!PlanNavMeshBuild(source, plan, error)) {
    Log::Error(error);
    return false;
  }
  // Read by position on the bridge's side, so the order here and there must change together. The
  // cast values are whole numbers in the plan, sent as floats to fit one array.
  const float settings[kSettingCount] = {
      plan.cellSize, plan.cellHeight, plan.walkableSlopeAngle, static_cast<float>(plan.walkableHeight),
      static_cast<float>(plan.walkableClimb), static_cast<float>(plan.walkableRadius),
      static_cast<float>(plan.maxEdgeLen), plan.maxSimplificationError, static_cast<float>(plan.minRegionArea),
      static_cast<float>(plan.mergeRegionArea), static_cast<float>(plan.maxVertsPerPoly), plan.detailSampleDist,
      plan.detailSampleMaxError, plan.bmin[0], plan.bmin[1], plan.bmin[2], plan.bmax[0], plan.bmax[1], plan.bmax[2],
      static_cast<float>(plan.width), static_cast<float>(plan.height), plan.agentHeight, plan.agentRadius,
      plan.agentClimb, static_cast<float>(plan.maxAgents), plan.maxAgentRadius};
  std::vector<float> obstacles;
  obstacles.reserve(plan.obstacles.size() * 14);
  for (const NavMeshBuildPlan::Footprint& o : plan.obstacles) {
    // Fourteen floats a footprint: the corners take 12 and the two heights follow, the same 14 as
    // in the reserve above.
    obstacles.insert(obstacles.end(), o.corners, o.corners + 12);
    obstacles.push_back(o.hmin);
    obstacles.push_back(o.hmax);
  }
  float bounds[6] = {0, 0, 0, 0, 0, 0};
  const int result = velmora_nav_build(settings, plan.verts.data(), static_cast<int>(plan.verts.size() / 3),
                                       plan.tris.data(), static_cast<int>(plan.tris.size() / 3), obstacles.data(),
                                       static_cast<int>(plan.obstacles.size()), bounds);
  if (result <= 0) {
    Log::Error(BuildFailure(result));
    return false;
  }
  _built = true;
  _polygonCount = result;
  _capacity = plan.maxAgents;
  _boundsMin = Vector3(bounds[0], bounds[1], bounds[2]);
  _boundsMax = Vector3(bounds[3], bounds[4], bounds[5]);
  // How far RequestMove may look for the mesh around a target or a standing agent: an agent 1.8
  // high gives 3.6 and so gets 5, one 3 high gets 6.
  _placementDistance = std::max(5.0f, source.agentHeight * 2.0f);
  const auto capacity = static_cast<std::size_t>(_capacity);
  _stepIn.assign(capacity * InStride, 0.0f);
  _crowdStates.assign(capacity * OutStride, 0.0f);
  _corners.assign(capacity * MaxCorners * 3, 0.0f);
  return true;
}

void NavigationWorld::Clear() {
  Changed();
  while (!_moving.empty()) Leave(*_moving.back());
  Drop();
}

void NavigationWorld::Shutdown() {
  Changed();
  // The agents may be gone already: they are not touched.
  _moving.clear();
  // The agents keep their _registered flag and old slot, since they are not written to. Register
  // and InCrowd therefore check against the lists and do not rely on the agent's fields alone.
  _agents.clear();
  Drop();
}

bool NavigationWorld::NearestPoly(Vector3 point, Vector3 extents, int& ref, Vector3& nearest) const {
  ref = 0;
  if (!_built) return false;
  float out[3] = {0, 0, 0};
  ref = velmora_nav_nearest(point.x, point.y, point.z, extents.x, extents.y, extents.z, out);
  if (ref == 0) return false;
  nearest = Vector3(out[0], out[1], out[2]);
  return true;
}

// The hit is reset before anything can fail, so a caller that passes one never reads an old
// result.
bool NavigationWorld::SamplePosition(Vector3 point, float maxDistance, NavMeshHit* hit) const {
  if (hit) *hit = NavMeshHit{};
  // Written as a negated comparison so that NaN is refused along with negative distances.
  if (!_built || !(maxDistance >= 0.0f)) return false;
  // Search a box that reaches maxDistance, but never further than the whole mesh.
  const Vector3 outside = glm::max(glm::max(_boundsMin - point, point - _boundsMax), Vector3(0.0f));
  // Enough to cover the whole mesh from the point, axis by axis: with a mesh from 0 to 10 and a
  // point at 15, outside is 5 and reach 5 + 10 + 1 = 16. An infinite maxDistance is thereby cut to
  // a finite box.
  const Vector3 reach = outside + (_boundsMax - _boundsMin) + Vector3(1.0f);
  const Vector3 extents = glm::min(reach, Vector3(maxDistance));
  int ref = 0;
  Vector3 nearest(0.0f);
  if (!NearestPoly(point, extents, ref, nearest)) return false;
  const float distance = glm::length(nearest - point);
  // The search box reaches further at its corners than along its axes: with maxDistance 2, a point
  // off by 2 on two axes lies in the box but about 2.83 away.
  if (distance > maxDistance) return false;
  if (hit) *hit = NavMeshHit{nearest, distance, true};
  return true;
}

void NavigationWorld::Register(NavMeshAgent& agent) {
  // The flag alone is not enough, because Shutdown empties the list and leaves the flag set; such
  // an agent is added again.
  if (agent._registered && std::find(_agents.begin(), _agents.end(), &agent) != _agents.end()) return;
  agent._registered = true;
  _agents.push_back(&agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
  if (!agent._registered) return;
  // Comes before the agent is dropped from _agents, so that _moving keeps no pointer to an agent
  // that may be about to go away.
  Leave(agent);
  agent._registered = false;
  _agents.erase(std::remove(_agents.begin(), _agents.end(), &agent), _agents.end());
}

bool NavigationWorld::RequestMove(NavMeshAgent& agent, Vector3 target) {
  Changed();
  if (!_built) {
    Log::Warning("NavMeshAgent: SetDestination without a navmesh");
    return false;
  }
  int targetRef = 0;
  Vector3 targetPoint(0.0f);
  const Vector3 reach(_placementDistance);
  // The target is looked up before the agent is touched, so a target too far from the mesh leaves
  // a walk in progress as it was.
  if (!NearestPoly(target, reach, targetRef, targetPoint)) return false;

  if (!InCrowd(agent)) {
    Leave(agent);  // forget a stale place from an earlier crowd
    int startRef = 0;
    Vector3 start(0.0f);
    if (!NearestPoly(agent.transform().position(), reach, startRef, start)) return false;
    const int index = velmora_nav_add_agent(start.x, start.y, start.z, std::max(0.0f, agent.speed),
                                            std::max(0.0f, agent.acceleration), std::max(0.0f, agent.radius),
                                            std::max(0.01f, agent.height));
    if (index < 0) {
      Log::Warning("NavMeshAgent: the crowd is full");
      return false;
    }
    agent._crowdIndex = index;
    agent._activeSlot = static_cast<int>(_moving.size());
    _moving.push_back(&agent);
    // As the crowd has it until its next step: standing at the start on a one-polygon corridor.
    float* record = &_crowdStates[static_cast<std::size_t>(index) * OutStride];
    // Fills the whole record, so queries made before the next step see this agent and not whatever
    // the index held before. The closing 0 is the corner count.
    const float fresh[OutStride] = {start.x, start.y, start.z, 0, 0, 0, kStateWalking, kTargetNone, 1, 0,
                                    start.x, start.y, start.z, 0};
    std::copy(fresh, fresh + OutStride, record);
  }
  // A refused request takes the agent out of the crowd, even if it was already walking towards an
  // earlier target.
  if (!velmora_nav_request_move(agent._crowdIndex, targetRef, targetPoint.x, targetPoint.y, targetPoint.z)) {
    Leave(agent);
    return false;
  }
  // Makes PathPending true at once, without waiting for the step to bring the module's own state.
  _crowdStates[static_cast<std::size_t>(agent._crowdIndex) * OutStride + 7] = kTargetRequesting;
  agent._target = targetPoint;
  // Infinity makes the first distance Settle measures count as progress, so the stall clock starts
  // from zero for each new target.
  agent._bestRemaining = std::numeric_limits<float>::infinity();
  agent._stallTime = 0.0f;
  return true;
}

// Comparing the pointer in the slot catches places left over from a cleared list: slot 2 of an
// earlier crowd may now be past the end or belong to another agent.
bool NavigationWorld::InCrowd(const NavMeshAgent& agent) const {
  const int slot = agent._activeSlot;
  return slot >= 0 && slot < static_cast<int>(_moving.size()) && _moving[static_cast<std::size_t>(slot)] == &agent;
}

// Returns a view into _crowdStates, not a copy, and the index is unchecked: call it only when
// InCrowd holds. The view outlives Leave, which does not write the records, but the next step
// overwrites what it shows.
NavigationWorld::CrowdState NavigationWorld::State(const NavMeshAgent& agent) const {
  return CrowdState{&_crowdStates[static_cast<std::size_t>(agent._crowdIndex) * OutStride]};
}

// Removes in constant time by moving the last agent into the freed slot, so the order of _moving
// is not kept. With A, B, C in the list, B leaving gives A, C, and C's slot goes from 2 to 1. An
// agent without a valid place only has its fields reset.
void NavigationWorld::Leave(NavMeshAgent& agent) {
  Changed();
  const int slot = agent._activeSlot;
  if (!InCrowd(agent)) {
    agent._crowdIndex = -1;
    agent._activeSlot = -1;
    return;
  }
  if (_built) velmora_nav_remove_agent(agent._crowdIndex);
  agent._crowdIndex = -1;
  NavMeshAgent* last = _moving.back();
  _moving[static_cast<std::size_t>(slot)] = last;
  last->_activeSlot = slot;
  _moving.pop_back();
  // Has to come last: when the agent is itself the last one, the lines above have just written its
  // old slot back into it.
  agent._activeSlot = -1;
}

bool NavigationWorld::PathPending(const NavMeshAgent& agent) const {
  if (!InCrowd(agent)) return false;
  const int s = State(agent).targetState();
  return s == kTargetRequesting || s == kTargetWaitingForQueue || s == kTargetWaitingForPath;
}

// True for every target state but failed and requesting, so the two waiting states count here as
// well as in PathPending.
bool NavigationWorld::PathRequested(const NavMeshAgent& agent) const {
  if (!InCrowd(agent)) return false;
  const int s = State(agent).targetState();
  return s != kTargetFailed && s != kTargetRequesting;
}

bool NavigationWorld::HasCorridor(const NavMeshAgent& agent) const {
  return InCrowd(agent) && State(agent).pathCount() > 0;
}

Vector3 NavigationWorld::Velocity(const NavMeshAgent& agent) const {
  return InCrowd(agent) ? State(agent).velocity() : Vector3(0.0f);
}

int NavigationWorld::StraightPath(const NavMeshAgent& agent, Vector3* out, int max) const {
  if (!InCrowd(agent) || max <= 0) return 0;
  const CrowdState a = State(agent);
  if (a.pathCount() == 0) return 0;
  // The corners the bridge found along the corridor in the last step: the corridor and the agent's
  // position change only in a step.
  const int count = std::min({a.cornerCount(), max, MaxCorners});
  // Each index owns a block of 128 * 3 = 384 floats, so the corners of index 2 start at 768.
  const float* corners = &_corners[static_cast<std::size_t>(agent._crowdIndex) * MaxCorners * 3];
  for (int i = 0; i < count; ++i) out[i] = Vector3(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  return count;
}

// Keeps the result on the agent until the revision moves on, so repeated questions between changes
// add up the corners once. With fewer than two corners the length is 0, which is why callers also
// get the count.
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
  if (!InCrowd(agent)) return false;
  const CrowdState a = State(agent);
  return a.pathCount() > 0 && a.reachesTarget();
}

void NavigationWorld::Step(float dt) {
  // Without time to pass or anyone walking, the crowd is not stepped and the last answers stand.
  if (!_built || dt <= 0.0f || _moving.empty()) return;
  // Every walking agent's settings in one array, one call, and the crowd's answer in two others.
  const int count = static_cast<int>(_moving.size());
  for (int k = 0; k < count; ++k) {
    const NavMeshAgent& agent = *_moving[static_cast<std::size_t>(k)];
    float* r = &_stepIn[static_cast<std::size_t>(k) * InStride];
    r[0] = static_cast<float>(agent._crowdIndex);
    r[1] = static_cast<float>(std::clamp(agent.avoidancePriority, 0, 99));
    r[2] = agent.speed;
    r[3] = agent.acceleration;
    r[4] = agent.radius;
    r[5] = agent.height;
    r[6] = agent.stoppingDistance;
  }
  velmora_nav_step(dt, count, _stepIn.data(), _crowdStates.data(), _corners.data());
  // Must come before Settle, which reads path lengths through the cache and would otherwise judge
  // arrival by the corners of the step before.
  Changed();
  // Backwards: settling an agent may take it out of the list (the last one moves into its slot).
  for (int i = static_cast<int>(_moving.size()) - 1; i >= 0; --i) {
    // The list can shrink during the walk, so the slot is checked again before use. An agent moved
    // down into a freed slot came from a higher one and has had its turn.
    if (i >= static_cast<int>(_moving.size())) continue;
    NavMeshAgent& agent = *_moving[static_cast<std::size_t>(i)];
    const CrowdState a = State(agent);
    Follow(agent, a, dt);
    Settle(agent, a, dt);
  }
}

void NavigationWorld::Follow(NavMeshAgent& agent, const CrowdState& a, float dt) {
  Transform& t = agent.transform();
  if (agent.updatePosition) t.SetPosition(a.position());
  if (!agent.updateRotation) return;
  const Vector3 velocity = a.velocity();
  const Vector3 flat(velocity.x, 0.0f, velocity.z);
  // Below a speed of 0.001 the heading is mostly noise, and normalising a zero vector would give
  // no direction at all.
  if (glm::dot(flat, flat) < 1e-6f) return;
  const Quaternion have = t.rotation();
  Quaternion want = glm::quatLookAtLH(glm::normalize(flat), Vector3(0.0f, 1.0f, 0.0f));
  if (glm::dot(have, want) < 0.0f) want = -want;  // the same turn, the short way round
  // The dot product is the cosine of half the turn: 0.7071 gives 45 degrees, doubled to 90. The
  // clamp keeps rounding from pushing it past 1, where acos has no answer.
  const float angle = glm::degrees(2.0f * std::acos(std::clamp(glm::dot(have, want), -1.0f, 1.0f)));
  // The turn is limited by angularSpeed in degrees per second: at 120 and dt 0.5 the step is 60,
  // so a turn of 90 is taken two thirds of the way.
  const float step = std::max(0.0f, agent.angularSpeed) * dt;
  if (angle <= step || angle < 1e-3f) {
    t.SetRotation(want);
  } else {
    t.SetRotation(glm::slerp(have, want, step / angle));
  }
}

void NavigationWorld::Settle(NavMeshAgent& agent, const CrowdState& a, float dt) {
  if (a.state() == kStateInvalid || a.targetState() == kTargetFailed) {
    agent._state = NavMeshAgent::State::Failed;
    agent._finalStatus = NavMeshPathStatus::PathInvalid;
    Leave(agent);
    return;
  }
  // While the request is still pending, the corners need not lead to the new target, so arrival is
  // not judged yet.
  if (a.targetState() != kTargetValid) return;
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
  // Gains are measured against the best distance so far, not the last one: from a best of 0.30,
  // reaching 0.295 lets the clock run on, while 0.285 resets it. An agent with no speed is
  // standing by its settings and is never counted as stalled.
  if (!close || agent.speed <= 0.0f || remaining < agent._bestRemaining - StallProgress) {
    agent._bestRemaining = remaining;
    agent._stallTime = 0.0f;
    return;
  }
  agent._stallTime += dt;
  // With dt 0.125 the fourth step in a row without gain reaches 0.5 seconds and ends the walk.
  if (agent._stallTime >= StallSeconds) Arrive(agent, a);
}

void NavigationWorld::Arrive(NavMeshAgent& agent, const CrowdState& a) {
  // Asked before Leave below, because PathReachesTarget is false for an agent outside the crowd
  // and the status would then come out partial.
  agent._finalStatus = PathReachesTarget(agent) ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  agent._target = a.target();
  Vector3 at = a.position();
  // Meant to stand on the point itself: the last few centimetres of braking are skipped.
  if (agent.stoppingDistance < ArrivalSlack) at = agent._target;
  if (agent.updatePosition) agent.transform().SetPosition(at);
  // Recorded even when updatePosition is off and the object itself has not been moved.
  agent._arrivedAt = at;
  agent._state = NavMeshAgent::State::Arrived;
  Leave(agent);
}

}  // namespace Platform::Detail
