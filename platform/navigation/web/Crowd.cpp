// The browser's Crowd: the navmesh and crowd live in the page's navigation module, reached through
// the bridge of navigation-library.js. A step is one call: every walking agent's settings go in one
// array, and each agent's state and straight path come back in two others, kept here by crowd index
// until the next step; between steps every question is answered from them.
#include "platform/navigation/Crowd.h"

#include <algorithm>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuildPlan.h"
#include "platform/navigation/web/NavigationBridge.h"

namespace Platform::Detail {

namespace {

// The bridge's build settings, in this order (navigation-bridge.js).
constexpr int kSettingCount = 26;
// Four corners of x, y, z make 12 floats, then hmin and hmax.
constexpr int kObstacleStride = 14;
// The disc's base point (x, y, z), its radius and its height.
constexpr int kCostlyStride = 5;

// Turns the bridge's result code into the text Build reports; 0 and codes not listed get the
// general message.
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
    case -13: return "navmesh: the navigation module's crowd agents are laid out otherwise than this bridge reads them";
    default: return "navmesh: the navigation module failed";
  }
}

}  // namespace

Crowd::Crowd() = default;
Crowd::~Crowd() = default;

bool Crowd::IsBuilt() const { return _built; }

// Gives 0 without a mesh.
int Crowd::capacity() const { return _built ? _capacity : 0; }

// The bridge is called only if a mesh was built, so clearing twice is harmless. The step arrays
// keep their old contents until the next successful Build resizes and zeroes them.
void Crowd::Clear() {
  if (_built) velmora_nav_clear();
  _built = false;
  _capacity = 0;
  _polygonCount = 0;
}

// Drops the old mesh before planning, so after a failure at any point there is no mesh rather than
// the earlier one. The plan is flattened into plain float and int arrays because the bridge takes
// only pointers and counts.
bool Crowd::Build(const NavMeshBuildSource& source, std::string& error) {
  Clear();
  NavMeshBuildPlan plan;
  if (!PlanNavMeshBuild(source, plan, error)) return false;
  // The bridge reads these by position, so an entry added or moved here has to change there too,
  // along with kSettingCount. With too few entries C++ would fill the rest with 0 without
  // complaint.
  const float settings[kSettingCount] = {
      plan.cellSize, plan.cellHeight, plan.walkableSlopeAngle, static_cast<float>(plan.walkableHeight),
      static_cast<float>(plan.walkableClimb), static_cast<float>(plan.walkableRadius),
      static_cast<float>(plan.maxEdgeLen), plan.maxSimplificationError, static_cast<float>(plan.minRegionArea),
      static_cast<float>(plan.mergeRegionArea), static_cast<float>(plan.maxVertsPerPoly), plan.detailSampleDist,
      plan.detailSampleMaxError, plan.bmin[0], plan.bmin[1], plan.bmin[2], plan.bmax[0], plan.bmax[1], plan.bmax[2],
      static_cast<float>(plan.width), static_cast<float>(plan.height), plan.agentHeight, plan.agentRadius,
      plan.agentClimb, static_cast<float>(plan.maxAgents), plan.maxAgentRadius};
  std::vector<float> obstacles;
  obstacles.reserve(plan.obstacles.size() * kObstacleStride);
  for (const NavMeshBuildPlan::Footprint& o : plan.obstacles) {
    obstacles.insert(obstacles.end(), o.corners, o.corners + 12);
    obstacles.push_back(o.hmin);
    obstacles.push_back(o.hmax);
  }
  std::vector<float> costly;
  costly.reserve(plan.costly.size() * kCostlyStride);
  for (const NavMeshBuildPlan::Cylinder& c : plan.costly) {
    costly.insert(costly.end(), {c.base[0], c.base[1], c.base[2], c.radius, c.height});
  }
  float bounds[6] = {0, 0, 0, 0, 0, 0};
  const int result = velmora_nav_build(settings, plan.verts.data(), static_cast<int>(plan.verts.size() / 3),
                                       plan.tris.data(), static_cast<int>(plan.tris.size() / 3), obstacles.data(),
                                       static_cast<int>(plan.obstacles.size()), costly.data(),
                                       static_cast<int>(plan.costly.size()), plan.costlyCost, bounds);
  // A successful build returns its polygon count, so 0 is a failure as well.
  if (result <= 0) {
    error = BuildFailure(result);
    return false;
  }
  _built = true;
  _polygonCount = result;
  _capacity = plan.maxAgents;
  _boundsMin = Vector3(bounds[0], bounds[1], bounds[2]);
  _boundsMax = Vector3(bounds[3], bounds[4], bounds[5]);
  const auto capacity = static_cast<std::size_t>(_capacity);
  // Sized once for a full crowd, so every crowd index has its own row in the records and corners
  // and a step needs no allocation. The vectors may move here, which is why their pointers are
  // fetched anew at each use.
  _stepIn.assign(capacity * InStride, 0.0f);
  _records.assign(capacity * OutStride, 0.0f);
  _corners.assign(capacity * MaxCorners * 3, 0.0f);
  return true;
}

// On a miss ref is 0 and nearest keeps the caller's value. The extents are half sizes of the
// search box, so a point found may be further off than any one of them.
bool Crowd::NearestPoly(const Vector3& point, const Vector3& extents, std::uint32_t& ref, Vector3& nearest) const {
  ref = 0;
  if (!_built) return false;
  float out[3] = {0, 0, 0};
  // The reference crosses the bridge as a signed int; this cast and the opposite one in
  // RequestMove carry the same bits both ways, so it must not be tested for being negative.
  ref = static_cast<std::uint32_t>(velmora_nav_nearest(point.x, point.y, point.z, extents.x, extents.y, extents.z, out));
  if (ref == 0) return false;
  nearest = Vector3(out[0], out[1], out[2]);
  return true;
}

// Returns the crowd index, or -1 without a mesh or a free place. Negative speed, acceleration and
// radius are raised to 0 and the height to at least 0.01.
int Crowd::AddAgent(Vector3 start, NavMeshAgent& agent) {
  if (!_built) return -1;
  const int index = velmora_nav_add_agent(start.x, start.y, start.z, std::max(0.0f, agent.speed),
                                          std::max(0.0f, agent.acceleration), std::max(0.0f, agent.radius),
                                          std::max(0.01f, agent.height));
  if (index < 0) return -1;
  // As the crowd has it until its next step: standing at the start, its corridor the start's polygon.
  float* record = &_records[static_cast<std::size_t>(index) * OutStride];
  // In order: position, velocity, on the mesh, request, corridor length, reaches target, target
  // and corner count. The row may still hold an earlier agent's state, so all of it is
  // overwritten. With a corner count of 0, StraightPath returns nothing until a step has found
  // corners.
  const float fresh[OutStride] = {start.x, start.y, start.z, 0, 0, 0, 1, static_cast<float>(MoveRequest::None), 1, 0,
                                  start.x, start.y, start.z, 0};
  std::copy(fresh, fresh + OutStride, record);
  return index;
}

bool Crowd::RequestMove(int index, std::uint32_t ref, Vector3 point) {
  if (!_built || !velmora_nav_request_move(index, static_cast<int>(ref), point.x, point.y, point.z)) return false;
  // Field 7 is the request state. Writing it here makes State report the new request at once
  // instead of the previous one; position, corridor and corners stay as the last step left them.
  _records[static_cast<std::size_t>(index) * OutStride + 7] = static_cast<float>(MoveRequest::Requesting);
  return true;
}

// The agent's row is left as it is: NavigationWorld forgets the index on leaving, and AddAgent
// rewrites the row before it is used again.
void Crowd::RemoveAgent(int index) {
  if (_built) velmora_nav_remove_agent(index);
}

// The index is not checked: it must come from AddAgent on the current mesh. NavigationWorld tests
// InCrowd before asking, since the -1 of an agent outside would point before the array.
const float* Crowd::Record(int index) const { return &_records[static_cast<std::size_t>(index) * OutStride]; }

// Unpacks a row in the same field order as AddAgent writes it, so the two and the bridge must
// change together. Flags and enums travel as floats; field 6 says the agent is on the mesh, so
// offMesh is its opposite.
CrowdAgentState Crowd::State(int index) const {
  const float* r = Record(index);
  CrowdAgentState s;
  s.position = Vector3(r[0], r[1], r[2]);
  s.velocity = Vector3(r[3], r[4], r[5]);
  s.offMesh = r[6] == 0.0f;
  s.request = static_cast<MoveRequest>(static_cast<int>(r[7]));
  s.pathCount = static_cast<int>(r[8]);
  s.reachesTarget = r[9] != 0.0f;
  s.target = Vector3(r[10], r[11], r[12]);
  return s;
}

// Copies at most max corners into out, which must have room for them, and returns how many were
// written.
int Crowd::StraightPath(int index, Vector3* out, int max) const {
  const float* r = Record(index);
  if (r[8] == 0.0f || max <= 0) return 0;
  // The corners the bridge found along the corridor in the last step: an agent's corridor and
  // position change only in a step.
  const int count = std::min({static_cast<int>(r[13]), max, MaxCorners});
  // Each agent owns MaxCorners triples, used or not: corner 1 of agent 2 starts at float (2 *
  // MaxCorners + 1) * 3.
  const float* corners = &_corners[static_cast<std::size_t>(index) * MaxCorners * 3];
  for (int i = 0; i < count; ++i) out[i] = Vector3(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
  return count;
}

// Sends the settings of all moving agents afresh, so a speed or radius changed on an agent takes
// effect at the next step without a call of its own.
void Crowd::Update(float dt, const std::vector<NavMeshAgent*>& moving) {
  if (!_built) return;
  const int count = static_cast<int>(moving.size());
  for (int k = 0; k < count; ++k) {
    const NavMeshAgent& agent = *moving[static_cast<std::size_t>(k)];
    // Input rows are packed by place in the moving list, while results come back by crowd index:
    // an agent first in the list with crowd index 5 fills input row 0 and is answered in record 5.
    // Field 0 carries that index across.
    float* r = &_stepIn[static_cast<std::size_t>(k) * InStride];
    r[0] = static_cast<float>(agent._crowdIndex);
    r[1] = static_cast<float>(std::clamp(agent.avoidancePriority, 0, 99));
    r[2] = agent.speed;
    r[3] = agent.acceleration;
    r[4] = agent.radius;
    r[5] = agent.height;
    r[6] = agent.stoppingDistance;
  }
  // Overwrites records and corners in place, so pointers from Record show the new state
  // afterwards, while a CrowdAgentState taken earlier keeps the old one.
  velmora_nav_step(dt, count, _stepIn.data(), _records.data(), _corners.data());
}

}  // namespace Platform::Detail
